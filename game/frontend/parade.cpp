/*
 * Sends the heroes across the title screen in a repeating line. Parade counts steps to release
 * runners and to press a simulated up key, and each Runner reads that key and moves by the figures
 * of its model. The two share the saved voice flags: release_next plays a voice while its flag is
 * set, and the runner's create clears it.
 */
#include "game/frontend/parade.hpp"

#include "game/state/saved.hpp"

namespace vusk {
namespace {

/// The empty place leaves a gap before the parade starts again.
constexpr std::array<const RunnerKind*, 7> line_up{&object_player1_home,
                                                   &object_player2_home,
                                                   &object_player3_home,
                                                   &object_player4_home,
                                                   &object_player5_home,
                                                   &object_player6_home,
                                                   nullptr};

constexpr Point release_point{-20, 400};
constexpr int steps_between_runners = 100;
constexpr int last_count = 520;
constexpr int jump_period_steps = 120;
constexpr int jump_step = 80;

}  // namespace

void Runner::create(World& world) {
  sprite = kind_.looks->poses.jumps;
  animation_speed = kind_.moves_like->gait.walk_speed;
  const Saved& voice = saved::parade_voices.at(kind_.looks->number - 1);
  if (is_set(world, voice)) assign(world, voice, 0);
}

void Runner::step(World& world) {
  if (has_left_title(world)) remove();
  const HeroKind& model = *kind_.moves_like;
  const bool jumps = world.input.pressed(Key::up);
  hsp = kind_.movespeed;
  fall(vsp, grav);
  probe_ground(world);
  jump_from_ground(jumps, model.jumpspeed);
  // Some heroes choose their sprite from the state before the move, others from the state after
  // it; one of the two calls runs in each step.
  if (model.gait.chosen_before_moving) model.gait.choose_sprite(*this, kind_.looks->poses);
  jump_in_air(jumps, model.air_jumpspeed);
  move(world);
  if (!model.gait.chosen_before_moving) model.gait.choose_sprite(*this, kind_.looks->poses);
}

void Parade::step(World& world) {
  if (++hero_creator_ % steps_between_runners == 0) release_next(world);
  // Multiples of 100 release a runner, 500 being the last before the count starts again at 520.
  if (hero_creator_ == last_count) hero_creator_ = first_count;

  jump_count_ = (jump_count_ + 1) % jump_period_steps;
  if (jump_count_ == jump_step) {
    world.input.simulate_press(Key::up);
  } else {
    // Up is let go on the other 119 steps of the period, so each cycle brings one fresh press,
    // which all runners on the ground or in the air read alike.
    world.input.simulate_release(Key::up);
  }
}

void Parade::release_next(World& world) {
  if (const RunnerKind* runner = line_up.at(hero_order_)) {
    // The flag is read before the runner is created, because Runner::create clears it. Both use
    // the same flag as long as a runner's place in line_up is its looks' number less 1.
    if (is_set(world, saved::parade_voices.at(hero_order_))) {
      world.play_effect(hero_voices.at(hero_order_));
    }
    world.create(*runner, release_point);
  }
  hero_order_ = (hero_order_ + 1) % line_up.size();
}

}  // namespace vusk
