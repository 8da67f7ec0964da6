#pragma once

#include <span>

#include "game/state/world.hpp"

namespace vusk {

/// For each background layer of a level, how much of the camera's movement it shares: 1 stays on
/// the display, 0 in the room. A level that is all indoors has none.
std::span<const double> parallax_factors(double level_number);

void scroll_background(World& world);

}  // namespace vusk
