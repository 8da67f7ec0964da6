/*
 * Sets the game's fixed rate, 60 steps in a second.
 */
#pragma once

namespace vusk {

inline constexpr int steps_per_second = 60;
inline constexpr double seconds_per_step = 1.0 / steps_per_second;

}  // namespace vusk
