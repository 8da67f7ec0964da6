#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/world.hpp"
#include "tools/solve/course.hpp"
#include "tools/solve/move.hpp"

namespace vusk {

inline constexpr int weakest_hero = 4;
inline constexpr int bonus_hero = 6;  ///< The only one of the bonus levels.

/// One way to play a level, from a fresh carry-over.
struct Attempt {
  Course course;
  int hero = 1;
  bool from_checkpoint = false;

  /// Of its proof, in the folder of the proofs.
  std::string file_name() const;
};

/// With every hero who can play the level from its start, and with the weakest from its checkpoint.
std::vector<Attempt> attempts_at(const Course& course);

/// Whether the hero has reached the level end, which stops the run controller.
bool has_reached_end(const World& world);

/// The level as the attempt enters it, before its first step.
World entered(const Catalog& catalog, const Attempt& attempt);
/// The level in the step after the hero has risen; `moves` gets the wait.
World begin(const Catalog& catalog, const Attempt& attempt, std::vector<Move>& moves);

struct Verdict {
  std::optional<std::string> script;  ///< A replay that wins, if one was found.
  std::string summary;
};

Verdict prove(const Catalog& catalog, const Attempt& attempt);

/// Places where the weakest hero can stand unharmed, but from which he cannot get on.
std::vector<Point> find_traps(const Catalog& catalog, const Course& course);

}  // namespace vusk
