/*
 * Lets a pickup bob along its path until it overlaps the hero, then pays out its kind's gain,
 * points, sound and popup at once.
 */
#include "game/level/pickups.hpp"

#include "game/level/hero.hpp"
#include "names/paths.hpp"

namespace vusk {
namespace {

constexpr double bob_px_per_step = 0.25;

}  // namespace

void Pickup::create(World& world) {
  sprite = kind_.sprite;
  animation_speed = kind_.animation_speed;
  path = PathFollower(world.catalog()[path_items], position(), bob_px_per_step);
}

void Pickup::step(World& world) {
  const Hero* hero = world.find<Hero>();
  if (hero == nullptr) return;
  if (kind_.needs_weapon && hero->kind.weapon == nullptr) {
    remove();
  } else if (world.overlaps(*this, *hero)) {
    collect(world);
  }
}

void Pickup::collect(World& world) {
  if (kind_.cuts_its_sound) world.audio.stop(kind_.sound);
  world.play_effect(kind_.sound);
  // The kind and the position are still read below, so this must not destroy the pickup on the
  // spot.
  remove();
  // At a health of 90, `object_health` makes it 140; at 100 it adds nothing, but its 50 points
  // still count.
  kind_.give(world.global);
  world.global.tscore += kind_.points;
  world.create(*kind_.popup, position() + kind_.popup_offset);
}

}  // namespace vusk
