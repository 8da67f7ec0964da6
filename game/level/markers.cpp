/*
 * Marks the checkpoint as reached and ends the level, once the hero's x is less than `reach_px`
 * from the marker's. The checkpoint's mark is `global.checkpoint`: the run controller reads it to
 * choose where the hero rises, and the level end clears it. The level end closes the level once,
 * counts `wait_` down and then changes the room. Both markers leave their frames and banner to
 * `animate_marker`.
 */
#include "game/level/markers.hpp"

#include <utility>

#include "game/level/hero_rise.hpp"
#include "game/level/level_room.hpp"
#include "game/level/notices.hpp"
#include "game/level/run_controller.hpp"
#include "game/state/saved.hpp"
#include "names/art/level/markers.hpp"
#include "names/music/sound_checkpoint.hpp"
#include "names/music/sound_congratulations.hpp"
#include "names/music/sound_level_ends.hpp"
#include "names/rooms/level_success.hpp"
#include "names/rooms/room_congratulations.hpp"
#include "runtime/time.hpp"

namespace vusk {
namespace {

constexpr double reach_px = 10;
constexpr int banner_frame = 2;
constexpr int raised_frame = 3;
constexpr Point banner_offset{100, -150};

template <class T>
T* find_beside(const World& world, const Instance& marker) {
  return world.find<T>([&](const T& it) { return less(distance_in_x(marker, it), reach_px); });
}

/// A marker rests on frame 0; once raised it runs to its last frame, showing its banner on the way.
void animate_marker(World& world, Instance& marker, bool raised, const NoticeKind& banner) {
  if (!raised) marker.frame = 0;
  // The pace stays 1 up to frame 3 and is 0 there, so the marker passes frame 2 without resting on
  // it. The banner hangs on that: a marker that rested on frame 2 would create one in every step.
  marker.animation_speed = raised && !equal(marker.frame, raised_frame) ? 1 : 0;
  if (equal(marker.frame, banner_frame)) world.create(banner, marker.position() + banner_offset);
}

// Asked for the sound as the level closes and again for the room after the wait, so `curlevel`
// must not change in between.
bool ends_game(const World& world) { return equal(world.global.curlevel, level_count); }

void take_away_controls(World& world) {
  if (auto* controller = world.find<RunController>()) controller->deactivate();
  const Hero* hero = world.find<Hero>();
  if (hero != nullptr && hero->kind.weapon != nullptr) {
    // `add_touch_zones` lays this zone out in any room that is not a bonus room, whatever the hero
    // carries. It is taken away only if he has a weapon to use it with.
    world.input.remove_zone(whole_part(world.global.button_space));
  }
  world.input.remove_zone(whole_part(world.global.button_enter));
}

}  // namespace

void Checkpoint::create(World& /*world*/) {
  sprite = sprite_checkpoint;
  animation_speed = 0;
}

void Checkpoint::step(World& world) {
  const bool reached = find_beside<Hero>(world, *this) != nullptr;
  if (reached) world.global.checkpoint = 1;
  // Looked for before the sound is played, so that a hero who rises at this checkpoint does not
  // set it off again.
  if (find_beside<Rise>(world, *this) != nullptr) silenced_ = true;
  animate_marker(world, *this, !equal(world.global.checkpoint, 0), object_checkpoint_text);
  // The exchange runs only if he has reached it, and silences the checkpoint in the same step in
  // which it sounds.
  if (reached && !std::exchange(silenced_, true)) world.play_effect(sound_checkpoint);
}

void LevelEnd::create(World& /*world*/) {
  sprite = sprite_level_end;
  animation_speed = 0;
}

void LevelEnd::step(World& world) {
  if (world.paused()) return;
  if (Hero* hero = find_beside<Hero>(world, *this)) {
    world.global.checkpoint = 0;
    hero->movespeed = 0;
    // The hero may stand here for the whole wait, but the level must be closed and stored only
    // once.
    if (!level_ends_) close_level(world);
  }
  animate_marker(world, *this, level_ends_, object_levelends_text);
  if (!level_ends_) return;
  // The wait starts in the step that closes the level, and stands still during a pause because of
  // the return above.
  if (greater(wait_, 0)) {
    wait_ -= seconds_per_step;
  } else {
    world.go_to(ends_game(world) ? rooms::room_congratulations : rooms::level_success);
  }
}

void LevelEnd::close_level(World& world) {
  level_ends_ = true;
  take_away_controls(world);
  stop_level_music(world);
  world.play_effect(ends_game(world) ? sound_congratulations : sound_level_ends);
  // The level after this one: finishing level 7 passes on 8, whereas `RunController::create`
  // passes the level that begins.
  store_progress(world, world.global.curlevel + 1);
  // `RunController::create` loads the same set, so this must be stored before the room changes.
  store(world, saved::carry_over);
}

}  // namespace vusk
