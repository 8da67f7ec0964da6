// What the player sees of a level along its proofs: where the view holds the hero, and what hides
// under the heads-up display.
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

/// A drop deeper than this must show its landing before the take-off...
inline constexpr double deep_drop_px = 290;
/// ...at least this far above the view's bottom, or it is blind.
inline constexpr double landing_margin_px = 60;
/// Grounded feet higher than this share of the view stand too high: the room's edge or the
/// look down after a fall holds the view below them.
inline constexpr double high_feet_share = 0.4;

/// A blind drop, from where he took off.
struct BlindDrop {
  Point from;
  double depth_px = 0;
};

struct Drops {
  int deep = 0;   ///< Deeper than `deep_drop_px`, along all the proofs.
  int blind = 0;  ///< Of those.
  std::vector<BlindDrop> blind_ones;
};

struct Framing {
  double feet_share = 0;   ///< The median height of grounded feet above the view's bottom.
  double ahead_share = 0;  ///< The median share of the view's width before a running hero.
  Hiding threats;          ///< Enemies, creatures, their shots and hazards.
  Hiding pickups;
  Drops drops;
  double high_feet_share = 0;  ///< Of the ground time, in the worst proof.
  int proofs = 0;              ///< Played; a missing proof is skipped.
};

/// Of each level, along each of its proofs in `proofs`, at the display of a desktop.
std::vector<Framing> framing_of(const Catalog& catalog, std::span<const Level> levels,
                                const std::filesystem::path& proofs);

}  // namespace vusk
