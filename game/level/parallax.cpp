/*
 * Chooses a fixed row of factors by the level's number and hands them to the world, one for each
 * layer from 0 up.
 */
#include "game/level/parallax.hpp"

#include <array>

namespace vusk {
namespace {

constexpr std::array open_air{1.0, 0.85, 0.75};
constexpr std::array tomb{0.85, 0.65};
constexpr std::array rooftops{1.0, 0.85, 0.75, 0.65};
constexpr std::array under_a_planet{0.85, 0.99, 0.75};

}  // namespace

// Levels 12 and 18 must be tested before the last range, which would claim them too. Levels 26,
// 28, 35 and those above 36 get an empty span, so `scroll_background` sets nothing for them. The
// span points into the constants above and stays valid.
std::span<const double> parallax_factors(double level_number) {
  const int level = whole_part(level_number);
  if (level == 12 || level == 18) return tomb;
  if (level == 27) return rooftops;
  if (level >= 29 && level <= 36 && level != 35) return under_a_planet;
  if (level <= 25) return open_air;
  return {};
}

void scroll_background(World& world) {
  std::size_t layer = 0;
  for (const double factor : parallax_factors(world.global.curlevel)) {
    world.set_parallax(layer++, factor);
  }
}

}  // namespace vusk
