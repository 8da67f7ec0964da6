/*
 * Rates levels by playing many trials of each and averaging how they end. difficulty_of lists the
 * trials of each level and hero and reads the proofs' keys, then plays the trials in parallel and
 * sums them up per level. A trial with a rhythm goes through reach_of, which chooses the moves as
 * it plays; the others go through keys_win, with the proof's keys as read or as shaken has moved
 * them. Both take their World by value, so a play leaves the caller's world as it was.
 */
#include "tools/solve/difficulty.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "game/level/hero.hpp"
#include "runtime/parallel.hpp"
#include "runtime/random.hpp"
#include "runtime/time.hpp"
#include "tools/replay/script_line.hpp"
#include "tools/solve/census.hpp"
#include "tools/solve/proof.hpp"

namespace vusk {
namespace {

/// A careless player gives up when he has got no further than this for `patience_moves`.
constexpr double progress_px = 32;
// Ten seconds of play, counted in moves.
constexpr int patience_moves = 10 * steps_per_second / steps_per_move;

/// After its last key, a proof waits for the level to close.
constexpr int closing_steps = 10 * steps_per_second;

/// A proof is played with its keys moved by up to each of these many steps, each time by fresh
/// chance: a hand a little early or late.
constexpr std::array shakes{1, 2, 3};
// For each size of shake, so a hero gets 3 * 32 = 96 shaken trials.
constexpr unsigned shaken_proofs = 32;

// Short hops, long runs between jumps, and jumps with an air jump near the top, each begun at
// three points of its beat.
std::vector<Rhythm> careless_players() {
  // Ten rhythms at three offsets make 30 players. The offsets are whole moves, rounded down: a
  // beat of 8 starts at 0, 2 and 5.
  std::vector<Rhythm> players;
  for (const Rhythm rhythm : {Rhythm{3}, Rhythm{4}, Rhythm{5}, Rhythm{6}, Rhythm{8}, Rhythm{10},
                              Rhythm{6, 3}, Rhythm{8, 3}, Rhythm{10, 3}, Rhythm{12, 4}}) {
    for (int third = 0; third < 3; ++third) {
      players.push_back({rhythm.beat_moves, rhythm.air_jump_after, rhythm.beat_moves * third / 3});
    }
  }
  return players;
}

Move beat(const Hero& hero, Rhythm rhythm, int move) {
  // Adding a whole beat keeps the left side of % from going negative while move is below the
  // offset. With a beat of 8, an air jump after 3 and an offset of 2, move 0 gives 6, move 2 gives
  // 0 and jumps, and move 5 gives 3 and jumps again.
  const int in_beat = (move + rhythm.beat_moves - rhythm.offset) % rhythm.beat_moves;
  return {.run = static_cast<std::int8_t>(hero.kind.runs_by_itself ? 0 : 1),
          .jump = in_beat == 0 || (rhythm.air_jump_after > 0 && in_beat == rhythm.air_jump_after)};
}

std::vector<int> heroes_of(const Course& course) {
  return course.is_bonus() ? std::vector{bonus_hero} : std::vector{1, weakest_hero};
}

/// One play of a level: by a careless player, or to a proof, shaken or not.
struct Trial {
  Course course;
  int hero = 0;
  std::optional<Rhythm> rhythm;
  int shake = 0;  ///< Of a proof's keys; 0 plays them as they are.
  unsigned seed = 0;
  double result = 0;  ///< The share of the way; or, of a proof, 1 if it wins.
  double x = 0;       ///< Where a careless player stopped.
};

std::vector<Trial> trials_of(const Course& course, int hero) {
  std::vector<Trial> trials;
  for (const Rhythm rhythm : careless_players()) trials.push_back({course, hero, rhythm});
  // No rhythm and a shake of 0 mark the unshaken proof; run and summary_of tell the trials apart
  // by these two fields.
  trials.push_back({course, hero});
  for (const int shake : shakes) {
    for (unsigned seed = 1; seed <= shaken_proofs; ++seed) {
      trials.push_back({.course = course, .hero = hero, .shake = shake, .seed = seed});
    }
  }
  return trials;
}

void run(const Catalog& catalog, Trial& trial, std::span<const KeyChange> proof) {
  const Attempt attempt{trial.course, trial.hero};
  if (trial.rhythm) {
    std::vector<Move> wait;
    const Reach reach = reach_of(begin(catalog, attempt, wait), *trial.rhythm);
    trial.result = reach.share;
    trial.x = reach.x;
    return;
  }
  const std::vector<KeyChange> keys = trial.shake == 0 ? std::vector(proof.begin(), proof.end())
                                                       : shaken(proof, trial.shake, trial.seed);
  trial.result = keys_win(entered(catalog, attempt), keys) ? 1 : 0;
}

// Tries each stop as the centre and counts the stops within spot_px of it, itself included. Stops
// at 1000, 1200 and 1400 give 1200 with 3 players. On a tie the earlier stop in the list stays; an
// empty list gives none.
std::optional<Spot> worst_spot(const std::vector<double>& stops) {
  std::optional<Spot> worst;
  for (const double x : stops) {
    const auto near = [&](double other) { return std::abs(other - x) <= spot_px; };
    const int players = static_cast<int>(std::ranges::count_if(stops, near));
    if (!worst || players > worst->players) worst = Spot{x, players};
  }
  return worst;
}

// The trials of all heroes of a level are pooled here. They must include at least one careless and
// one shaken trial, since both counts are divided by; trials_of supplies both.
Difficulty summary_of(std::span<const Trial> trials) {
  Difficulty difficulty{.proof_wins = true};
  std::vector<double> stops;
  int shaken_runs = 0;
  for (const Trial& trial : trials) {
    if (trial.rhythm) {
      difficulty.careless += trial.result;
      ++difficulty.careless_players;
      if (trial.result < 1) stops.push_back(trial.x);
    } else if (trial.shake == 0) {
      difficulty.proof_wins = difficulty.proof_wins && trial.result > 0;
    } else {
      difficulty.sloppy += trial.result;
      ++shaken_runs;
    }
  }
  difficulty.careless /= difficulty.careless_players;
  difficulty.worst_spot = worst_spot(stops);
  difficulty.sloppy /= shaken_runs;
  return difficulty;
}

}  // namespace

std::string text_of(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The world must already hold a hero, whose place at the call is where the way begins. He is
// looked up again after each move, because a pointer from before it may no longer hold.
Reach reach_of(World world, Rhythm rhythm) {
  const double start = world.find<Hero>()->x;
  const double end = x_of_level_end(world.map());
  double furthest = start;
  Move last;
  for (int move = 0, stalled = 0; stalled < patience_moves; ++move, ++stalled) {
    const Hero* hero = world.find<Hero>();
    if (hero == nullptr) break;
    const Move next = beat(*hero, rhythm, move);
    play(world, last, next);
    last = next;
    if (has_reached_end(world)) return {1, end};
    hero = world.find<Hero>();
    if (hero == nullptr) break;
    // Measured from the last mark, not the last move, so slow progress adds up: with the mark at
    // 1000, he must pass 1032 to renew the patience.
    if (hero->x > furthest + progress_px) {
      furthest = hero->x;
      stalled = 0;
    }
  }
  // From a start at 200 to an end at 5200, a mark of 2700 gives 0.5.
  return {std::clamp((furthest - start) / (end - start), 0.0, 1.0), furthest};
}

std::vector<KeyChange> key_changes_of(std::string_view script) {
  // Without a line break before a `goto`, find gives npos, and npos + 1 wraps to 0: the script is
  // then read from its beginning.
  std::istringstream lines{std::string(script.substr(script.find("\ngoto ") + 1))};
  std::vector<KeyChange> keys;
  int step = 0;
  for (std::string text; std::getline(lines, text);) {
    ScriptLine line(text);
    if (!line.has_more()) continue;
    const std::string command = line.word();
    // Steps add up to a running clock that stamps the key changes: step 5, press, step 3, release
    // gives changes at 5 and 8.
    if (command == "step") step += static_cast<int>(line.whole(0, 1'000'000));
    if (command == "press" || command == "release") {
      keys.push_back({step, line.key(), command == "press"});
    }
  }
  return keys;
}

void play_keys(World& world, std::span<const KeyChange> keys, int steps,
               const std::function<bool(const World&)>& after_step) {
  const Room room = world.room();
  auto next = keys.begin();
  for (int step = 0; world.room() == room && step < steps; ++step) {
    // Changes must come in ascending order of step, from 0 on. One whose step has already passed
    // would never match, and would hold back all those after it.
    for (; next != keys.end() && next->step == step; ++next) {
      next->down ? world.input.press(next->key) : world.input.release(next->key);
    }
    world.step();
    // Also asked after the step that leaves the room, so keys_win still sees a life lost on that
    // step.
    if (!after_step(world)) return;
  }
}

bool keys_win(World world, std::span<const KeyChange> keys) {
  const Room level = world.room();
  const double lives = world.global.lives_left;
  const int last_step = keys.empty() ? 0 : keys.back().step;
  bool lost_a_life = false;
  play_keys(world, keys, last_step + closing_steps, [&](const World& played) {
    lost_a_life = played.global.lives_left < lives;
    return !lost_a_life;
  });
  // Leaving the room is not enough, as the play may also have ended with a life lost or the health
  // gone.
  return !lost_a_life && world.room() != level && at_least(world.global.health_left, fatal_health);
}

std::vector<KeyChange> shaken(std::span<const KeyChange> keys, int most_steps, unsigned seed) {
  Random random(seed);
  std::vector<KeyChange> moved(keys.begin(), keys.end());
  std::map<Key, int> last_of_key;
  int last = 0;
  for (KeyChange& change : moved) {
    const int shift = static_cast<int>(random.below(2 * most_steps + 1)) - most_steps;
    // A key comes up only after it went down, and the order of the changes stays.
    const auto same_key = last_of_key.find(change.key);
    // `last` starts at 0 and never falls, which keeps the ascending order that play_keys needs.
    // The extra step for the same key keeps a press and its release from falling together: a press
    // moved from 10 to 12 holds a release due at 9 back to 13.
    const int earliest =
        same_key == last_of_key.end() ? last : std::max(last, same_key->second + 1);
    change.step = std::max(change.step + shift, earliest);
    last = last_of_key[change.key] = change.step;
  }
  return moved;
}

std::vector<Difficulty> difficulty_of(const Catalog& catalog, std::span<const Course> levels,
                                      const std::filesystem::path& proofs) {
  std::vector<std::vector<Trial>> trials(levels.size());  // By level.
  std::vector<Trial*> all;
  std::map<std::pair<std::string, int>, std::vector<KeyChange>> proof_keys;  // By level and hero.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    for (const int hero : heroes_of(levels[i])) {
      std::ranges::copy(trials_of(levels[i], hero), std::back_inserter(trials[i]));
      const Attempt attempt{levels[i], hero};
      proof_keys[{levels[i].name(), hero}] = key_changes_of(text_of(proofs / attempt.file_name()));
    }
    // Pointers are taken only once this level's list is complete, as a growing vector would move
    // its trials.
    for (Trial& trial : trials[i]) all.push_back(&trial);
  }
  parallel_for(all.size(), [&](std::size_t i) {
    Trial& trial = *all[i];
    // Many threads read the map at once; at() only looks up, where operator[] could insert.
    run(catalog, trial, proof_keys.at({trial.course.name(), trial.hero}));
  });
  std::vector<Difficulty> difficulties(levels.size());
  std::ranges::transform(trials, difficulties.begin(), summary_of);
  return difficulties;
}

}  // namespace vusk
