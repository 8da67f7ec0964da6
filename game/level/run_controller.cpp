/*
 * Sets a level going and keeps its books. `create` resets the score and the timer, loads what is
 * carried over, brings in the hero and lays out the touch zones. Each unpaused step then refreshes
 * the HUD's state, follows the hero, and settles the timer, the counters and the hurt music. The
 * controller takes over the hero's position and facing, so `hero_facing` still has an answer when
 * he is gone.
 */
#include "game/level/run_controller.hpp"

#include "game/level/heroes.hpp"
#include "game/level/level_room.hpp"
#include "game/level/markers.hpp"
#include "game/level/notices.hpp"
#include "game/level/readouts.hpp"
#include "game/state/saved.hpp"

namespace vusk {
namespace {

constexpr double timer_per_step = 0.0125;
constexpr double timer_warning = 5;
constexpr double flesh_per_life = 100;
constexpr double counter_cap = 99;
constexpr double bonus_lead_px = 200;  // The bonus hero cannot stop, so he must see further.
constexpr Point rise_from_start{0, -5};
constexpr Point rise_from_checkpoint{5, 50};

void add_touch_zones(World& world) {
  Global& global = world.global;
  // In sixteenths of the display's width and twelfths of its height.
  const auto add = [&](Key key, double left, double top, double width, double height) {
    return world.input.add_zone(Box::sized(left * global.ww / 16, top * global.hh / 12,
                                           width * global.ww / 16, height * global.hh / 12),
                                key);
  };
  // The bonus hero runs by himself, so his room has only the zones for up and back.
  if (!is_bonus_room(world)) {
    // On a display of 1600 by 1200 this zone starts at 250, 200 and measures 250 by 1000. The left
    // zone fills the same width beside it, from x 0.
    global.button_right = add(Key::right, 2.5, 2, 2.5, 10);
    global.button_left = add(Key::left, 0, 2, 2.5, 10);
    global.button_space = add(Key::space, 11, 5, 5, 3.5);
  }
  global.button_up = add(Key::up, 9, 8.5, 7, 3.5);
  global.button_enter = add(Key::back, 0, 0, 16, 3);
}

// The last remainder becomes 0 in one step, and only the next step takes the health. From 200 at
// 0.0125 a step, that is about 16000 steps.
void count_timer_down(Global& global) {
  if (greater(global.timecount, timer_per_step)) {
    global.timecount -= timer_per_step;
  } else if (greater(global.timecount, 0)) {
    global.timecount = 0;
  } else {
    global.health_left = 0;
  }
}

void settle_counters(World& world) {
  Global& global = world.global;
  // The hundredth piece buys a life: 103 become one life and 3 pieces. A step trades only once, so
  // 250 would take two steps.
  if (greater(global.flesh, counter_cap)) {
    global.lives_left += 1;
    global.flesh -= flesh_per_life;
    world.play_effect(sound_100_flesh);
  }
  global.fire = std::min(global.fire, counter_cap);
  // Capped after the trade above, so that a life just bought cannot push the counter past 99.
  global.lives_left = std::min(global.lives_left, counter_cap);
}

}  // namespace

void RunController::create(World& world) {
  world.audio.stop(sound_prev_game);
  world.global.tscore = 0;
  world.global.timecount = full_timer;
  load(world, saved::carry_over);
  store_progress(world, world.global.curlevel);
  bring_in_hero(world);
  add_touch_zones(world);
}

void RunController::step(World& world) {
  if (world.paused()) return;
  const Input& input = world.input;
  hud_.tempscore = shown_score(world.global);
  hud_.press_left = input.held(Key::left);
  hud_.press_right = input.held(Key::right);
  hud_.press_up = input.held(Key::up);
  hud_.press_fire = input.held(Key::space);
  fade_buttons(world, hud_);
  follow_hero(world);
  count_timer_down(world.global);
  settle_counters(world);
  if (world.sound_on()) play_hurt_music(world);
  // The timer has to land on 5 for this to sound. It does so after 195 / 0.0125 = 15600 steps, but
  // another start or pace could step over it.
  if (equal(world.global.timecount, timer_warning)) world.play_effect(sound_time);
}

void RunController::bring_in_hero(World& world) {
  const bool bonus = is_bonus_room(world);
  Point spot = position() + rise_from_start;
  if (const Checkpoint* checkpoint = world.find<Checkpoint>()) {
    // The level's name is shown at every start, whether or not the checkpoint was reached, but
    // only in a room that has a checkpoint.
    world.create(object_chapter_text, checkpoint->position() + rise_from_checkpoint);
    if (!equal(world.global.checkpoint, 0)) {
      spot = checkpoint->position() + rise_from_checkpoint;
      // Moves the controller itself, so that the camera's jump below starts at the checkpoint and
      // not at the level's start.
      x = checkpoint->x + (bonus ? bonus_lead_px : 0);
    }
  }
  // A character without an entry brings in no hero, though the camera is still placed. The two
  // stars below open the optional and then the pointer in it.
  const auto rise = bonus ? &object_player6_rise : pick(chosen_rises, world.global.character);
  if (rise) world.create(**rise, spot);
  world.camera.jump_to({x, spot.y});
}

void RunController::follow_hero(World& world) {
  const Hero* hero = world.find<Hero>();
  // Without a hero the controller stays where it last was and keeps its `image_dir`.
  if (hero == nullptr) return;
  image_dir = hero->facing;
  move_to(hero->position() + Point{hero->kind.runs_by_itself ? bonus_lead_px : 0, 0});
  // In the step in which he takes off he still counts as grounded.
  world.camera.follow(position(), hero->grounded && at_least(hero->vsp, 0));
}

void RunController::play_hurt_music(World& world) {
  const Hero* hero = world.find<Hero>();
  damage_ = hero != nullptr && hero->looks_hurt() ? damage_ + 1 : 0;
  // Only the first hurt step pauses the tracks and starts the loop; at 2 and above the music is
  // left alone. The count returns to 0 when he recovers or is gone, which ends the loop and
  // resumes the tracks.
  if (damage_ == 1) {
    for (const Sound track : level_tracks) world.audio.pause(track);
    world.audio.loop(sound_damage);
  } else if (damage_ == 0) {
    world.audio.stop(sound_damage);
    for (const Sound track : level_tracks) world.audio.resume(track);
  }
}

double hero_facing(const World& world) {
  const RunController* controller = world.find<RunController>();
  // The controller's copy comes first, and 0 means that it has followed no hero yet. With no hero
  // either, the answer is 1, to the right.
  if (controller != nullptr && controller->image_dir != 0) return controller->image_dir;
  const Hero* hero = world.find<Hero>();
  return hero != nullptr ? hero->facing : 1;
}

}  // namespace vusk
