#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/state/world.hpp"

namespace vusk {

/// A person's reflexes: the keys change at most once in this many steps.
inline constexpr int steps_per_move = 6;

/// The keys that are down for one move. No weapon is fired, so a proof holds without ammunition.
struct Move {
  std::int8_t run = 0;  ///< 1 right, -1 left.
  bool jump = false;
};

/// Changes the keys from those of `last`, and runs the move's steps.
void play(World& world, Move last, Move move);

/// The same moves as lines of a replay script.
std::string script_of(std::span<const Move> moves);

}  // namespace vusk
