// Searches the real game for a way through each level, and writes it down as a replay.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "runtime/parallel.hpp"
#include "runtime/program.hpp"
#include "tools/replay/current_build.hpp"
#include "tools/solve/census.hpp"
#include "tools/solve/difficulty.hpp"
#include "tools/solve/framing.hpp"
#include "tools/solve/proof.hpp"

namespace vusk {
namespace {

// Turns the room names of the command line into levels. A name that is no level throws before
// anything is played or written.
std::vector<Level> levels_named(const std::vector<std::string>& rooms) {
  std::vector<Level> levels;
  for (const std::string& room : rooms) {
    const auto level = Level::in_room({room});
    if (!level) throw std::runtime_error(room + " is not a level");
    levels.push_back(*level);
  }
  // With no names the loop above never ran, so an empty request means the whole game.
  return rooms.empty() ? all_levels() : levels;
}

// Searches each attempt by itself and writes the script it finds. An attempt without a script
// prints its summary and opens no file, so a proof that an earlier run left under that name stays
// as it was.
bool write_proofs(const Catalog& catalog, const std::vector<Level>& levels,
                  const std::filesystem::path& folder) {
  std::vector<Attempt> attempts;
  // The attempts of the levels go into one list first, so that the work is shared out by attempt
  // and not by level: an ordinary level adds six, a bonus level two.
  for (const Level level : levels) std::ranges::copy(attempts_at(level), back_inserter(attempts));
  // Atomic, as the bodies may run at the same time. It goes from true to false and never back, so
  // the order in which they finish does not matter.
  std::atomic<bool> all_won = true;
  parallel_for(attempts.size(), [&](std::size_t i) {
    const Verdict verdict = prove(catalog, attempts[i]);
    const std::filesystem::path file = folder / attempts[i].file_name();
    fmt::print("{}: {}\n", attempts[i].file_name(), verdict.summary);
    // The flush pushes the buffered text out while the stream can still be asked about it. Left to
    // the destructor, a full disk would go unnoticed.
    if (!verdict.script) {
      all_won = false;
    } else if (!(std::ofstream(file) << *verdict.script).flush()) {
      throw std::runtime_error(file.string() + ": cannot be written");
    }
  });
  return all_won;
}

// Prints a line for each trap and returns true if there was none.
bool report_traps(const Catalog& catalog, const std::vector<Level>& levels) {
  std::atomic<bool> none = true;
  parallel_for(levels.size(), [&](std::size_t i) {
    for (const Point trap : find_traps(catalog, levels[i])) {
      fmt::print("{}: NO WAY ON from x {}, y {}\n", levels[i].room().name, trap.x, trap.y);
      none = false;
    }
  });
  return none;
}

// Joins the meetings that had company as kind and distance, such as "a 120, b 300".
std::string crowded_meetings(const Census& census) {
  std::string text;
  for (const Meeting& meeting : census.meetings) {
    // A lone meeting has no neighbour to measure, and the line below reads `nearest_px` without
    // asking whether it is set.
    if (meeting.alone()) continue;
    text += fmt::format("{}{} {:.0f}", text.empty() ? "" : ", ", meeting.kind, *meeting.nearest_px);
  }
  return text;
}

// Gives the x, then how many players stopped there out of the careless ones, such as "5230 12/60";
// empty if there is no such spot, which leaves the column blank.
std::string worst_spot(const Difficulty& difficulty) {
  if (!difficulty.worst_spot) return "";
  return fmt::format("{:.0f} {}/{}", difficulty.worst_spot->x, difficulty.worst_spot->players,
                     difficulty.careless_players);
}

/// A row for each level asked about; the first meetings are those of the whole game.
void print_measures(const Catalog& catalog, const std::vector<Level>& levels,
                    const std::filesystem::path& proofs) {
  // The census covers the whole game even if one level was asked about, since what is met first
  // depends on the levels before it.
  const std::vector<Census> censuses = census_of(catalog, all_levels());
  const std::vector<Difficulty> difficulties = difficulty_of(catalog, levels, proofs);
  // The widths here go with those of the row below. Where a row adds a percent sign its number is
  // one narrower: 10 for "careless" is 9 and the sign.
  fmt::print("{:<6}{:>8}{:>9}{:>8}{:>9}{:>10}{:>13}{:>8}{:>6}  {}\n", "level", "screens", "threats",
             "busiest", "pickups", "careless", "worst spot", "sloppy", "hard",
             "first met beside another enemy, px");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The two lists are indexed differently: censuses by level number from 1, difficulties by
    // place in `levels`. Level number 11, asked about alone, reads `censuses[10]` and
    // `difficulties[0]`.
    const Census& census = censuses[levels[i].number() - 1];
    const Difficulty& difficulty = difficulties[i];
    // `substr(6)` cuts "level_" off, so level_11 shows as 11; it would throw on a room name
    // shorter than six characters. Shares are fractions, so 0.42 prints as 42%.
    fmt::print("{:<6}{:>8.1f}{:>9.1f}{:>8}{:>9.1f}{:>9.0f}%{:>13}{:>8}{:>6.0f}  {}\n",
               levels[i].room().name.substr(6), census.screens, census.threats_per_screen(),
               census.busiest_screen(), census.pickups_per_screen(), 100 * difficulty.careless,
               worst_spot(difficulty),
               difficulty.proof_wins ? fmt::format("{:.0f}%", 100 * difficulty.sloppy) : "stale",
               difficulty.score(), crowded_meetings(census));
  }
}

// One cell of the table, the count and then the longest stay, such as "3 1.2 s".
std::string hiding(const Hiding& hiding) {
  return fmt::format("{} {:.1f} s", hiding.times, hiding.longest_s);
}

// Each thing becomes its kind, x and y, with commas between, for `where_hidden` to put after a
// group's name.
std::string hidden_things(const Hiding& hiding) {
  std::string text;
  for (const Hidden& thing : hiding.things) {
    text += fmt::format("{}{} {:.0f} {:.0f}", text.empty() ? "" : ", ", thing.kind, thing.at.x,
                        thing.at.y);
  }
  return text;
}

// Builds the last column, such as "threats: a 100 200; pickups: b 300 400".
std::string where_hidden(const Framing& framing) {
  std::string text;
  // The first entry spells out `std::pair` and so fixes the type that the other two braces take.
  // The pairs hold copies of the lists, which live until the loop ends.
  for (const auto& [what, hiding] : {std::pair{"threats", framing.threats},
                                     {"pickups", framing.pickups},
                                     {"behind buttons", framing.behind_buttons}}) {
    // A group with nothing in it is left out, name and all.
    if (hiding.things.empty()) continue;
    text += fmt::format("{}{}: {}", text.empty() ? "" : "; ", what, hidden_things(hiding));
  }
  return text;
}

/// A row for each level asked about, along all of its proofs.
void print_framings(const Catalog& catalog, const std::vector<Level>& levels,
                    const std::filesystem::path& proofs) {
  // One framing for each level, in the order of `levels`, so one index serves both below.
  const std::vector<Framing> framings = framing_of(catalog, levels, proofs);
  fmt::print("{:<6}{:>7}{:>7}{:>16}{:>16}{:>16}{:>8}  {}\n", "level", "feet", "ahead",
             "threats hidden", "pickups hidden", "behind buttons", "proofs",
             "where hidden things began to be");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Framing& framing = framings[i];
    fmt::print("{:<6}{:>6.0f}%{:>6.0f}%{:>16}{:>16}{:>16}{:>8}  {}\n",
               levels[i].room().name.substr(6), 100 * framing.feet_share, 100 * framing.ahead_share,
               hiding(framing.threats), hiding(framing.pickups), hiding(framing.behind_buttons),
               framing.proofs, where_hidden(framing));
  }
}

// Parses the arguments, then does one of three jobs: measures, framings, or the search for proofs
// and traps. The first two return 0 whatever they find.
int run(int argc, char** argv) {
  std::vector<std::string> rooms;
  // Relative to the working directory. The search writes here, and the two tables read from here,
  // so they need the proofs of an earlier run.
  std::filesystem::path folder = "tests/proofs";
  bool measure = false;
  bool framing = false;
  CLI::App app{"Proves that Vusk's levels can be won, and that they hold no trap."};
  app.add_option("rooms", rooms, "Such as level_11; all levels if none is named");
  app.add_option("--out", folder,
                 "Where the proofs go, and where --measure and --framing read them")
      ->capture_default_str();
  app.add_flag("--measure", measure,
               "Instead, prints a row for each level: how long and how busy it is, and how hard");
  app.add_flag("--framing", framing,
               "Instead, prints a row for each level: how the view frames the hero along the "
               "proofs, and what hides under the HUD");
  // A raw string, printed line by line as it stands. It repeats figures that live in the code,
  // such as the 6 steps of a move and the half second of `hidden_seconds`, so a change there needs
  // one here.
  app.footer(R"(Without --measure, a line for each proof:
  level_11_hero4.replay: won in 92 s, -12 at x 5230
              the proof is written; it wins in 92 s of play, and on the way the hero loses
              12 health about x 5230 (a mark for each move of 6 steps that hurts him)
  level_11_hero4.replay: NO WAY past x 5230, y 1120
              none was found; the search got no further than standing there, so look there
  level_11: NO WAY ON from x 5230, y 1120
              a trap: the weakest hero can stand there unharmed, but cannot get on
It exits with 1 if any proof was not found or any trap was.

The columns of --measure, along the way from the start to the level end:
  screens     its length, in screens of 1,920 px
  threats     enemies (or bonus creatures) and hazards (bomb droppers too) a screen; hazard
              pieces less than 200 px apart count as one
  busiest     the most threats within any 1,920 px
  pickups     flesh, fire and health a screen
  careless    how far, on average, heroes 1 and 4 get before they first die or stick, holding
              right and jumping on a beat (one of ten rhythms, each begun at three points)
  worst spot  the x where most of the careless players who fail stop, give or take 250 px,
              and how many of them stop there
  sloppy      the share of the proofs of heroes 1 and 4 that still win with every key moved
              by up to 1, 2 or 3 steps at random ("stale" if a proof is missing or loses)
  hard        0 to 100: 100 less the average of careless (counted twice) and sloppy; or of
              careless alone if a proof is stale
and the kinds of enemy met for the first time in the game with another enemy within 960 px
in x, with the distance. A bonus level is played by its own hero.

The columns of --framing, along every proof of the level at 1920 x 1080:
  feet        the median height of the hero's feet above the bottom of the view, on the ground
  ahead       the median share of the view's width that lies before him while he runs
  threats hidden
              enemies, creatures, their shots and hazards in the view with a quarter or more
              of their body under the hearts, counters or score: how many times one stayed there
              for over half a second, in the worst proof, and the longest any one stayed
  pickups hidden
              the same of flesh, fire and health
  behind buttons
              threats and pickups with a quarter or more of their body behind an on-screen
              button drawn above 30% opacity, along the proofs played as if by touch (one touch
              away from the buttons at the start): how many stayed there for over 6 steps of
              their first half-second on screen, in the worst proof, and the longest any one did
and where each thing that stayed hidden began to be, by its picture and place.)");
  // The macro returns from `run` by itself on --help or a bad argument, so nothing below happens
  // then.
  CLI11_PARSE(app, argc, argv);

  require_current_build("vusk-solve");
  const Catalog catalog(data_folder(), named_assets);
  const std::vector<Level> levels = levels_named(rooms);
  // Asked first, so with both flags given only the measures are printed.
  if (measure) {
    print_measures(catalog, levels, folder);
    return 0;
  }
  if (framing) {
    print_framings(catalog, levels, folder);
    return 0;
  }
  // Opening a file does not create its folder, and the names of checkpoint attempts begin with
  // "from_checkpoint/". This one call makes both levels of folder.
  std::filesystem::create_directories(folder / "from_checkpoint");
  const bool won = write_proofs(catalog, levels, folder);
  // `report_traps` stands on the left so that it runs even if a proof was not found; the other way
  // round, `&&` would skip it.
  return report_traps(catalog, levels) && won ? 0 : 1;
}

}  // namespace
}  // namespace vusk

// An exception that leaves `run`, such as the one for an unknown room, arrives in `run_program`.
int main(int argc, char** argv) {
  return vusk::run_program("vusk-solve", 2, [&] { return vusk::run(argc, argv); });
}
