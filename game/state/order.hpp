#pragma once

/// Who steps first. A hero chooses his sprite, then whatever hurts him swaps it for its hurt twin,
/// then the run controller hears of it.
namespace vusk::ranks {
inline constexpr int hero = -1;
inline constexpr int run_controller = 1;
inline constexpr int pause = 2;
}  // namespace vusk::ranks

/// Who is drawn first, from back to front. Enemies and all that is not named here lie at 0.
namespace vusk::depths {
inline constexpr int furniture = 3;
inline constexpr int hazard = 2;
inline constexpr int pickup = 1;
inline constexpr int hero = -1;
inline constexpr int effect = -2;
inline constexpr int notice = -3;
inline constexpr int panel = -4;
}  // namespace vusk::depths
