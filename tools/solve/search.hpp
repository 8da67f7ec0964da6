#pragma once

#include <functional>
#include <vector>

#include "game/level/hero.hpp"
#include "tools/solve/move.hpp"

namespace vusk {

struct Way {
  bool found = false;
  std::vector<Move> moves;
  Point furthest;  ///< The furthest point at which the hero stood: where to look if none was found.
};

/// Asked after each move that the hero survives; `last` is the keys that are still down.
using Goal = std::function<bool(const World& world, const Hero& hero, Move last)>;

/// Looks for moves that bring the hero to the goal alive, by playing copies of the game. It tries
/// first what has got furthest to the right, soonest and with the least harm, and gives up after
/// `patience` positions.
Way find_way(const World& start, const Goal& goal, int patience);

}  // namespace vusk
