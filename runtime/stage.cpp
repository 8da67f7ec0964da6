/*
 * Runs a room of instances one step at a time. A step first carries out a pending room change or,
 * without one, advances the animations; then it latches the input, raises the events in a fixed
 * order around alarms, motion and the camera, and stores the changed saves. A new room drops the
 * old instances, places those of its map and raises their Create events before its room code runs.
 */
#include "runtime/stage.hpp"

#include <utility>

namespace vusk {

// Members are initialised in the order in which the class declares them, so the seed is read
// before the device is moved from.
Stage::Stage(const Catalog& catalog, const Rulebook& rules, Device device, const Services& services)
    : audio(catalog),
      save(services.save->load()),
      random(device.seed),
      catalog_(&catalog),
      rules_(&rules),
      device_(std::move(device)),
      link_(services) {}

void Stage::step() {
  audio.begin_step();
  if (next_room_) {
    // Passed by value, so that `change_room` can clear `next_room_` without losing its argument.
    change_room(*next_room_);
  } else {
    animate();
  }
  instances_.begin_step();
  const Input::KeyEvents keys = input.latch();

  raise_in_turn(Event::begin_step);
  count_down_alarms();
  raise_key_events(keys.presses, &Behaviour::key_press);
  raise_key_events(keys.releases, &Behaviour::key_release);
  raise_in_turn(Event::step);
  move_by_motion();
  raise_in_turn(Event::end_step);
  // Moves before the two tests below, so that the first of them uses this step's view.
  camera.move();
  raise_if_outside(Event::outside_view, camera.view());
  raise_if_outside(Event::outside_room, map_->box());

  instances_.end_step();
  save.flush(*services().save);
  ++steps_run_;
}

void Stage::enter(Room room) {
  change_room(room);
  // Create handlers and room code may have changed values, and no step may follow to store them.
  save.flush(*services().save);
}

void Stage::enter_map(const std::filesystem::path& file) {
  load_map(file);
  // An equal `room_` keeps `change_room` from loading a catalog map over this one.
  room_ = {};
  enter(room_);
}

void Stage::set_parallax(std::size_t layer, double factor) {
  if (layer < parallax_.size()) parallax_[layer] = factor;
}

Instance& Stage::create(const Placement& placement) {
  Instance& instance = add(placement);
  run_create(instance, placement);
  return instance;
}

Instance& Stage::add(std::unique_ptr<Instance> instance, Point at) {
  instance->move_to(at);
  return instances_.add(std::move(instance));
}

Instance& Stage::add(const Placement& placement) {
  Instance& instance = add(placement.object->make(), placement.at);
  if (placement.mirrored) instance.facing = -1;
  return instance;
}

void Stage::run_create(Instance& instance, const Placement& placement) {
  raise(Event::create, instance);
  // Set after Create, so that the map's choice wins over a sprite that the handler sets.
  if (placement.look != Sprite::none) instance.sprite = placement.look;
}

void Stage::load_map(const std::filesystem::path& file) {
  map_ = std::make_shared<const RoomMap>(load_room_map(file, *catalog_, *rules_, device_.display));
}

void Stage::change_room(Room room) {
  if (room != room_) load_map(catalog_->map_file(room.name));
  room_ = room;
  // Cleared before the handlers below run, so that a `go_to` from one of them lasts until the next
  // step.
  next_room_.reset();
  ++rooms_entered_;
  instances_.clear();
  input.leave_room();
  audio.stop_paused();
  camera = Camera(device_.display, map_->size,
                  map_->open_above ? Camera::headroom_share * device_.display.height : 0);
  parallax_.assign(map_->layers.size(), 0);

  // All exist before the first Create, which may look for any of them.
  std::vector<Instance*> placed;
  for (const Placement& placement : map_->placements) placed.push_back(&add(placement));
  for (std::size_t i = 0; i < placed.size(); ++i) run_create(*placed[i], map_->placements[i]);
  rules_->room_code(*this);
}

void Stage::raise_in_turn(Event event) {
  if (!instances_.anyone_handles(event)) return;
  instances_.for_each_in_turn([&](Instance& instance) { raise(event, instance); });
}

void Stage::raise_key_events(const KeySet& keys, Behaviour::KeyHandler Behaviour::*handler) {
  if (keys.none()) return;
  for (std::size_t code = 0; code < key_count; ++code) {
    if (!keys[code]) continue;
    instances_.for_each_in_turn([&](Instance& instance) {
      if (const auto handle = instance.record.behaviour->*handler) {
        handle(instance, *this, static_cast<Key>(code));
      }
    });
  }
}

void Stage::raise_if_outside(Event event, const Box& box) {
  if (!instances_.anyone_handles(event)) return;
  instances_.for_each([&](Instance& instance) {
    const bool handles = instance.record.behaviour->on(event) != nullptr;
    if (handles && !mask_of(instance).overlaps(box)) raise(event, instance);
  });
}

void Stage::animate() {
  instances_.for_each([&](Instance& instance) {
    if (instance.sprite == Sprite::none || !instances_.was_drawn(instance)) return;
    const double count = frame_count(instance);
    // With 4 frames, 3.75 plus a speed of 0.5 gives 4.25 and wraps to 0.25.
    instance.frame += instance.animation_speed;
    while (at_least(instance.frame, count)) instance.frame -= count;
  });
}

void Stage::count_down_alarms() {
  if (!instances_.anyone_handles(Event::alarm)) return;
  instances_.for_each_in_turn([&](Instance& instance) {
    // An alarm of 1 rings in this step. It is already 0 when its handler runs, which may therefore
    // set it again.
    if (instance.alarm > 0 && --instance.alarm == 0) raise(Event::alarm, instance);
  });
}

void Stage::move_by_motion() {
  instances_.for_each_in_turn([](Instance& instance) {
    if (instance.path.is_following()) {
      instance.move_to(instance.path.advance());
    } else if (instance.motion.speed != 0) {
      instance.move_to(instance.position() + instance.motion.velocity());
    }
  });
}

}  // namespace vusk
