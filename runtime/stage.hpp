#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/audio.hpp"
#include "runtime/camera.hpp"
#include "runtime/catalog.hpp"
#include "runtime/ini_store.hpp"
#include "runtime/input.hpp"
#include "runtime/instance_list.hpp"
#include "runtime/random.hpp"
#include "runtime/room_map.hpp"
#include "runtime/rulebook.hpp"
#include "runtime/services.hpp"

namespace vusk {

/// A running game: a room with its instances, and the step that moves them. It is a value: a copy
/// goes on by itself, cut off from the services. The catalog and the rulebook must outlive it, and
/// it must be put in a room before anything else.
class Stage {
 public:
  Stage(const Catalog& catalog, const Rulebook& rules, Device device, const Services& services);

  void step();
  std::uint64_t steps_run() const { return steps_run_; }

  void end_game() { ended_ = true; }
  bool has_ended() const { return ended_; }

  // Rooms.

  /// The change comes with the next step; a later call takes the place of an earlier one.
  void go_to(Room room) { next_room_ = room; }
  void restart_room() { next_room_ = room_; }
  /// Changes the room at once, between two steps.
  void enter(Room room);
  void enter_map(const std::filesystem::path& file);

  /// A map that is not one of the game's own is no room that has a constant.
  Room room() const { return room_; }
  std::optional<Room> next_room() const { return next_room_; }
  const RoomMap& map() const { return *map_; }
  std::uint64_t rooms_entered() const { return rooms_entered_; }

  /// Keeps a background layer, if the room has it, at this share of the view's left edge. It is
  /// worked out when the frame is drawn, so that the layer never lags behind the camera.
  void set_parallax(std::size_t layer, double factor);
  double layer_x(std::size_t layer) const { return parallax_[layer] * camera.view().left; }

  // Instances.

  template <class Kind>
  typename Kind::Type& create(const Kind& kind, Point at) {
    Instance& instance = add(make_instance(kind), at);
    raise(Event::create, instance);
    return static_cast<typename Kind::Type&>(instance);
  }
  Instance& create(const Placement& placement);

  /// The first active instance of a class that `accept`s, or null.
  template <class T, class Accept>
  T* find(const Accept& accept) const {
    return find_any<T>([&](const T& found) { return found.is_active() && accept(found); });
  }
  template <class T>
  T* find() const {
    return find<T>([](const T&) { return true; });
  }
  template <class T>
  T* find_even_deactivated() const {
    return find_any<T>([](const T&) { return true; });
  }

  template <class Kind>
  void remove_all(const Kind& kind) {
    static_assert(Kind::Type::findable);
    for (Instance* instance : instances_.findable()) {
      if (instance->is(kind)) instance->remove();
    }
  }

  const InstanceList& instances() const { return instances_; }

  // Bodies.

  /// Where an instance's mask lies in the room; an instance with no sprite is a point.
  Box mask_of(const Instance& instance) const {
    const Box mask = instance.sprite == Sprite::none ? Box{} : catalog()[instance.sprite].mask;
    return mask.scaled(instance.facing, instance.vertical_scale).moved(instance.position());
  }
  bool overlaps(const Instance& a, const Instance& b) const {
    return mask_of(a).overlaps(mask_of(b));
  }
  bool is_walled(const Box& box) const { return map_->wall_index.overlaps(box); }

  int frame_count(const Instance& instance) const { return catalog()[instance.sprite].frame_count; }

  // The rest of the machine.

  const Catalog& catalog() const { return *catalog_; }
  const Rulebook& rules() const { return *rules_; }
  const Device& device() const { return device_; }
  const Services& services() const { return link_.services; }

  Input input;
  Audio audio;
  IniStore save;
  Camera camera;
  Random random;

 private:
  template <class T, class Accept>
  T* find_any(const Accept& accept) const {
    static_assert(T::findable);
    for (Instance* instance : instances_.findable()) {
      if (instance->record.behaviour != &behaviour_of<T>) continue;
      if (T* found = static_cast<T*>(instance); accept(*found)) return found;
    }
    return nullptr;
  }

  Instance& add(std::unique_ptr<Instance> instance, Point at);
  Instance& add(const Placement& placement);
  void run_create(Instance& instance, const Placement& placement);
  void load_map(const std::filesystem::path& file);
  void change_room(Room room);

  void raise(Event event, Instance& instance) {
    if (const auto handler = instance.record.behaviour->on(event)) handler(instance, *this);
  }
  void raise_in_turn(Event event);
  void raise_key_events(const KeySet& keys, Behaviour::KeyHandler Behaviour::*handler);
  void raise_if_outside(Event event, const Box& box);
  void animate();
  void count_down_alarms();
  void move_by_motion();

  const Catalog* catalog_;
  const Rulebook* rules_;
  Device device_;
  ServiceLink link_;
  InstanceList instances_;
  std::shared_ptr<const RoomMap> map_;
  std::vector<double> parallax_;
  Room room_;
  std::optional<Room> next_room_;
  std::uint64_t steps_run_ = 0;
  std::uint64_t rooms_entered_ = 0;
  bool ended_ = false;
};

}  // namespace vusk
