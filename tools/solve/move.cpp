/*
 * Turns moves into key changes, pressed in a world by `play` or written as text by `script_of`;
 * both share `for_each_change`, so a script changes the keys in the same order as the search did.
 */
#include "tools/solve/move.hpp"

#include <fmt/core.h>

namespace vusk {
namespace {

// A run of 0 matches neither 1 nor -1, so both side keys are up.
bool holds(Move move, Key key) {
  return key == Key::up ? move.jump : move.run == (key == Key::right ? 1 : -1);
}

void for_each_change(Move last, Move move, const auto& change) {
  for (const Key key : {Key::left, Key::right, Key::up}) {
    if (holds(move, key) != holds(last, key)) change(key, holds(move, key));
  }
}

}  // namespace

void play(World& world, Move last, Move move) {
  for_each_change(last, move, [&](Key key, bool down) {
    down ? world.input.press(key) : world.input.release(key);
  });
  for (int i = 0; i < steps_per_move; ++i) world.step();
}

std::string script_of(std::span<const Move> moves) {
  std::string script;
  int steps = 0;
  const auto end_stretch = [&] {
    // Equal moves in a row change no key and merge: two of them give "step 12".
    if (steps > 0) script += fmt::format("step {}\n", steps);
    steps = 0;
  };
  Move last;
  for (const Move move : moves) {
    for_each_change(last, move, [&](Key key, bool down) {
      end_stretch();
      script += fmt::format("{} {}\n", down ? "press" : "release", code_of(key));
    });
    steps += steps_per_move;
    last = move;
  }
  end_stretch();
  return script;
}

}  // namespace vusk
