// How hard a level is, found by playing copies of the real game as careless and as sloppy players.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/world.hpp"
#include "runtime/key.hpp"
#include "tools/solve/course.hpp"

namespace vusk {

/// A careless player: he holds right and presses jump on a beat, whatever comes.
struct Rhythm {
  int beat_moves = 4;      ///< From one jump to the next.
  int air_jump_after = 0;  ///< Moves from a jump to its air jump; 0 for none.
  int offset = 0;          ///< Moves before the first jump.
};

struct Reach {
  double share = 0;  ///< Of the way from where the hero stood to the level end.
  double x = 0;      ///< The furthest that he got.
};

/// How far the rhythm brings the hero before he first dies, or stops getting on.
Reach reach_of(World world, Rhythm rhythm);

/// A key that goes down or up before a step, counted from the level's entry.
struct KeyChange {
  int step = 0;
  Key key{};
  bool down = false;
};

/// A proof's script; empty if there is no such file, which is a proof that does not win.
std::string text_of(const std::filesystem::path& file);

/// The keys of a replay script, from its `goto`.
std::vector<KeyChange> key_changes_of(std::string_view script);

/// Plays the keys into the world a step at a time, for `steps` steps at most, while it stays in its
/// room and `after_step` says to go on.
void play_keys(World& world, std::span<const KeyChange> keys, int steps,
               const std::function<bool(const World&)>& after_step);

/// Whether the keys bring the hero to the level end without his losing a life. `world` has just
/// entered the level.
bool keys_win(World world, std::span<const KeyChange> keys);

/// The same keys, each moved by up to `most_steps` either way, as a hurried or a slow hand moves
/// them. The order of the changes stays.
std::vector<KeyChange> shaken(std::span<const KeyChange> keys, int most_steps, unsigned seed);

/// Where many careless players come to grief.
struct Spot {
  double x = 0;
  int players = 0;  ///< Of those who do not win, those who stop within `spot_px` of `x`.
};

inline constexpr double spot_px = 250;

struct Difficulty {
  double careless = 0;             ///< The average share of the way that the careless players get.
  std::optional<Spot> worst_spot;  ///< None if they all win.
  int careless_players = 0;
  double sloppy = 0;        ///< The share of shaken proofs that still win.
  bool proof_wins = false;  ///< Unshaken, and of every hero; without it `sloppy` means nothing.

  /// From 0, a level that no player can fail, to 100. The careless players weigh more: they are
  /// many ways of playing, where the shaken proofs follow one way, as closely as it was found.
  double score() const { return 100 * (1 - (proof_wins ? (2 * careless + sloppy) / 3 : careless)); }
};

/// Of each level, played by heroes 1 and 4 (the bonus hero in a bonus level) to the proofs in
/// `proofs`.
std::vector<Difficulty> difficulty_of(const Catalog& catalog, std::span<const Course> levels,
                                      const std::filesystem::path& proofs);

}  // namespace vusk
