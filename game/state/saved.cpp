/*
 * Moves values between the save file and the fields of Global that the Saved entries pair with
 * keys. Bounds are checked on loading only; storing writes a field as it stands.
 */
#include "game/state/saved.hpp"

namespace vusk {

void load(World& world, const Saved& saved) {
  const double value = world.save.read(saved.key, saved.fallback);
  // NaN fails both comparisons and so gives the fallback, as does a flesh of 10000, above its
  // bound of 9999.
  const bool usable = value >= saved.lowest && value <= saved.highest;
  world.global.*saved.field = usable ? value : saved.fallback;
}

void load(World& world, std::span<const Saved> all) {
  for (const Saved& saved : all) load(world, saved);
}

void store(World& world, const Saved& saved) {
  world.save.write(saved.key, world.global.*saved.field);
}

void store(World& world, std::span<const Saved> all) {
  for (const Saved& saved : all) store(world, saved);
}

void assign(World& world, const Saved& saved, double value) {
  world.global.*saved.field = value;
  store(world, saved);
}

void store_progress(World& world, double level_number) {
  // Changes the key alone; global.level stays as it is.
  world.save.raise(saved::level.key, level_number);
}

void store_fresh_run(World& world) {
  for (const Saved& saved : saved::carry_over) world.save.write(saved.key, saved.fallback);
}

void store_lost_life(World& world) {
  // Comes first so that health keeps its fresh 120 when the other three keys are overwritten
  // below.
  store_fresh_run(world);
  if (less(world.global.lives_left, 1)) return;
  store(world, std::array{saved::lives, saved::flesh, saved::fire});
}

}  // namespace vusk
