/*
 * Runs the hero in play. Each step turns the keys into speed, then lets him fall, shoot, jump and
 * move, and only then tests whether he still has the health to live. Others hurt him through
 * `hurt`, which only lowers the shared health; the death itself waits for that test.
 */
#include "game/level/hero.hpp"

#include "game/level/effects.hpp"
#include "game/state/saved.hpp"

namespace vusk {

void Hero::create(World& world) {
  sprite = kind.poses.idle;
  const Saved& voice = saved::level_voices.at(kind.number - 1);
  // `Rise` has already read this mark to decide on his voice. Clearing it here keeps his next
  // entrance silent.
  if (is_set(world, voice)) assign(world, voice, 0);
}

void Hero::step(World& world) {
  if (world.paused()) return;
  if (has_left_title(world)) remove();
  steer(world.input);
  fall(vsp, grav);
  shoot(world);
  // Comes before the health test, so that a fall out of the room kills him in the same step.
  if (is_below_room(world, *this, out_of_sight_px)) world.global.health_left = 0;
  jump(world);
  move(world);
  if (!kind.gait.chosen_before_moving) choose_sprite();
  if (less(world.global.health_left, fatal_health)) die(world);
  turn(world.input);
  // The count is 1 only in his first step in the jump pose, so the sound plays once for each time
  // off the ground.
  if (jump_sound_ == 1 && world.room() != rooms::start) world.play_effect(sound_jump, 1);
}

void Hero::hurt(World& world, double damage) {
  world.global.health_left -= damage;
  look_hurt();
}

void Hero::look_hurt() {
  const Poses& usual = kind.poses;
  const Poses& hurt = kind.hurt;
  for (const auto& [pose, hurt_pose] : {std::pair<Sprite, Sprite>{usual.idle, hurt.idle},
                                        {usual.jumps, hurt.jumps},
                                        {usual.walks, hurt.walks}}) {
    // A sprite that is already hurt matches no usual pose, so repeated hits leave it alone.
    if (sprite == pose) sprite = hurt_pose;
  }
}

bool Hero::looks_hurt() const {
  return sprite == kind.hurt.idle || sprite == kind.hurt.jumps || sprite == kind.hurt.walks;
}

void Hero::steer(const Input& input) {
  const bool right = kind.runs_by_itself || input.held(Key::right);
  const bool left = !kind.runs_by_itself && input.held(Key::left);
  // Both keys together count as neither, and he slides.
  if (right != left) {
    move_dir_ = right ? 1 : -1;
    hsp = move_dir_ * movespeed;
  } else if (!equal(hsp, 0)) {
    // From a speed of 10 he slides for ten steps. Only a whole number comes down to exactly 0,
    // where the slide ends.
    hsp -= move_dir_;
  }
}

void Hero::shoot(World& world) {
  if (kind.weapon == nullptr || !world.input.pressed(Key::space)) return;
  if (equal(world.global.fire, 0)) return;
  const Point offset = kind.weapon->appears_at;
  world.create(*kind.weapon, position() + Point{offset.x * facing, offset.y});
  world.global.fire -= 1;
}

void Hero::jump(World& world) {
  const bool wanted = world.input.pressed(Key::up);
  probe_ground(world);
  if (grounded) jump_sound_ = 0;
  jump_from_ground(wanted, kind.jumpspeed);
  if (kind.gait.chosen_before_moving) choose_sprite();
  if (jump_in_air(wanted, kind.air_jumpspeed)) world.create(object_doublejump, position());
}

void Hero::choose_sprite() {
  if (kind.gait.choose_sprite(*this, kind.poses)) ++jump_sound_;
}

void Hero::die(World& world) {
  deactivate();
  world.create(*kind.corpse, position());
  world.create(*kind.soul, position());
}

void Hero::turn(const Input& input) {
  if (kind.runs_by_itself) return;
  if (input.held(Key::left)) facing = -1;
  // Tested last, so right wins when both keys are held.
  if (input.held(Key::right)) facing = 1;
}

}  // namespace vusk
