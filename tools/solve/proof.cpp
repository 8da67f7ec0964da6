/*
 * Proves a level by playing it: `begin` enters it and waits for the hero, `find_way` searches from
 * there, and `prove` plays the moves found once more to note the harm and write the script.
 * `find_traps` uses the same search the other way, setting the hero down on many floors and
 * keeping the places from which no way on is found. The searches work on copies, so the world they
 * start from stays as it was.
 */
#include "tools/solve/proof.hpp"

#include <fmt/core.h>

#include "game/game.hpp"
#include "game/level/heroes.hpp"
#include "game/level/run_controller.hpp"
#include "runtime/time.hpp"
#include "tools/solve/census.hpp"
#include "tools/solve/search.hpp"

namespace vusk {
namespace {

constexpr int proof_patience = 40000;

constexpr int escape_patience = 4000;
constexpr double escape_px = 400;
constexpr double sample_spacing_px = 320;
constexpr int settling_moves = 15;

// Heroes count from 1 and characters from 0, so hero 4 is character 3. A bonus level takes 0,
// whatever the hero's number.
int character_of(const Attempt& attempt) {
  return attempt.course.is_bonus() ? 0 : attempt.hero - 1;
}

}  // namespace

World entered(const Catalog& catalog, const Attempt& attempt) {
  World world = start_game(catalog, {});
  world.global.character = character_of(attempt);
  world.global.checkpoint = attempt.from_checkpoint ? 1 : 0;
  attempt.course.enter(world);
  return world;
}

World begin(const Catalog& catalog, const Attempt& attempt, std::vector<Move>& moves) {
  World world = entered(catalog, attempt);
  // A soul ends the wait too, or a hero who dies while rising would keep it going for ever. The
  // wait holds no key, which is the state `find_way` takes its start to be in.
  while (world.find<Hero>() == nullptr && world.find<Soul>() == nullptr) {
    play(world, {}, moves.emplace_back());
  }
  if (world.find<Hero>() == nullptr) {
    throw std::runtime_error(attempt.file_name() + ": the hero dies as he rises");
  }
  return world;
}

bool has_reached_end(const World& world) { return world.find<RunController>() == nullptr; }

namespace {

/// Lets go of the keys and waits for the level to close. Returns whether the hero lived to see it.
bool wait_for_closing(World& world, Move last, std::vector<Move>& moves) {
  // `last` is cleared after the first move, which lets go of the keys. The hero is looked for only
  // while the room is still the level's, as the next room need not have one.
  for (const Room level = world.room(); world.room() == level; last = {}) {
    if (world.find<Hero>() == nullptr) return false;
    play(world, last, moves.emplace_back());
  }
  return at_least(world.global.health_left, fatal_health);
}

// The goal of a proof. Reaching the end is not enough, as the hero may still die before the level
// closes, so the closing is played on a copy and its moves thrown away.
bool wins(const World& world, const Hero& /*hero*/, Move last) {
  if (!has_reached_end(world)) return false;
  World closing = world;
  std::vector<Move> wait;
  return wait_for_closing(closing, last, wait);
}

/// Points on every floor, wherever the hero fits.
std::vector<Point> standing_places(const World& world, const Hero& hero) {
  // Moved back by the hero's position, the mask becomes an offset that can be tried at any place.
  const Box mask = world.mask_of(hero).moved(hero.position() * -1);
  const double margin = mask.right + Hero::skin_px;
  std::vector<Point> places;
  for (const Box& wall : world.map().walls) {
    // Keeps neighbouring places less than 320 px apart: a wall 1000 px wide gets 4 gaps and so 5
    // places.
    const int gaps = whole_part(wall.width() / sample_spacing_px) + 1;
    for (int i = 0; i <= gaps; ++i) {
      const Point place{std::round(wall.left + margin + (wall.width() - 2 * margin) * i / gaps),
                        wall.top};
      if (world.map().box().contains(place) && !world.is_walled(mask.moved(place))) {
        places.push_back(place);
      }
    }
  }
  return places;
}

// Sets the hero down in a copy and lets him settle for 15 moves, or 90 steps. A place where he
// dies, is hurt or does not come to stand is no trap.
bool is_trap(const World& start, Point place) {
  World world = start;
  world.find<Hero>()->move_to(place);
  world.camera.jump_to(place);
  for (int i = 0; i < settling_moves; ++i) play(world, {}, {});
  const Hero* hero = world.find<Hero>();
  if (hero == nullptr || !hero->grounded || world.global.health_left < start.global.health_left) {
    return false;
  }
  // Running on, the bonus hero may have come too close to a hazard; he is only trapped if stopped.
  if (!equal(hero->hsp, 0)) return false;
  const double free_at = hero->x + escape_px;
  const auto escapes = [&](const World& later, const Hero& moved, Move /*last*/) {
    return has_reached_end(later) || (moved.grounded && moved.x >= free_at);
  };
  // Finding nothing within 4000 leads is what counts as a trap.
  return !find_way(world, escapes, escape_patience).found;
}

}  // namespace

// Hero 4 plays an ordinary level both from the start and from the checkpoint; the folder keeps the
// two names apart.
std::string Attempt::file_name() const {
  return fmt::format("{}{}_hero{}.replay", from_checkpoint ? "from_checkpoint/" : "", course.name(),
                     hero);
}

std::vector<Attempt> attempts_at(const Course& course) {
  if (course.is_bonus()) return {{course, bonus_hero}, {course, bonus_hero, true}};
  return {{course, 1}, {course, 2}, {course, 3},
          {course, 4}, {course, 5}, {course, weakest_hero, true}};
}

Verdict prove(const Catalog& catalog, const Attempt& attempt) {
  std::vector<Move> moves;
  World world = begin(catalog, attempt, moves);
  const Way way = find_way(world, wins, proof_patience);
  if (!way.found) {
    return {.summary = fmt::format("NO WAY past x {}, y {}", way.furthest.x, way.furthest.y)};
  }
  std::string harm;
  for (const Move move : way.moves) {
    const double health = world.global.health_left;
    play(world, moves.back(), move);
    moves.push_back(move);
    if (world.global.health_left >= health) continue;
    // The hero is still there, since the search drops moves that he does not survive.
    harm += fmt::format(", -{} at x {}", health - world.global.health_left, world.find<Hero>()->x);
  }
  // The result is not needed: `wins` has already played this closing on a copy. Here it is
  // recorded for the script.
  wait_for_closing(world, moves.back(), moves);
  // The settings come before "goto", just as `entered` makes them before entering. The expected
  // values are read from the finished world.
  return {fmt::format("# Written by vusk-solve.\nset character {}\n{}goto {}\n{}"
                      "expect room {}\nexpect health_left {}\nexpect lives_left {}\n",
                      character_of(attempt), attempt.from_checkpoint ? "set checkpoint 1\n" : "",
                      attempt.course.entry(), script_of(moves), world.room().name,
                      world.global.health_left, world.global.lives_left),
          fmt::format("won in {} s{}", world.steps_run() / steps_per_second, harm)};
}

std::vector<Point> find_traps(const Catalog& catalog, const Course& course) {
  std::vector<Move> wait;
  const World world = begin(catalog, {course, course.is_bonus() ? bonus_hero : weakest_hero}, wait);
  const double end = x_of_level_end(world.map());
  std::vector<Point> places = standing_places(world, *world.find<Hero>());
  // The cheap test of x comes first and spares a search for places past the level end.
  std::erase_if(places, [&](Point place) { return place.x >= end || !is_trap(world, place); });
  return places;
}

}  // namespace vusk
