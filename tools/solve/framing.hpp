// What the player sees of a level along its proofs: where the view holds the hero, and what hides
// under the heads-up display or behind its buttons.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "game/state/level.hpp"
#include "runtime/catalog.hpp"

namespace vusk {

/// A thing that stays under the top of the HUD this long is hidden from the player.
inline constexpr double hidden_seconds = 0.5;

/// A thing that stayed hidden, where it began to.
struct Hidden {
  std::string kind;
  Point at;
};

struct Hiding {
  int times = 0;         ///< That a thing stayed under the HUD for over `hidden_seconds`.
  double longest_s = 0;  ///< The longest that one thing stayed there.
  std::vector<Hidden> things;
};

struct Framing {
  double feet_share = 0;   ///< The median height of grounded feet above the view's bottom.
  double ahead_share = 0;  ///< The median share of the view's width before a running hero.
  Hiding threats;          ///< Enemies, creatures, their shots and hazards.
  Hiding pickups;
  /// Threats and pickups that stood behind an on-screen button drawn above 30% opacity for
  /// more than 6 steps of their first half-second on screen, along the proofs played by touch.
  Hiding behind_buttons;
  int proofs = 0;  ///< Played; a missing proof is skipped.
};

/// Of each level, along each of its proofs in `proofs`, at the display of a desktop.
std::vector<Framing> framing_of(const Catalog& catalog, std::span<const Level> levels,
                                const std::filesystem::path& proofs);

}  // namespace vusk
