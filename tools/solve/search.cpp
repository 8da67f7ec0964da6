/*
 * A best-first search over copies of the world. `expand` tries the possible keys from one
 * position, and `try_move` plays each on a copy, drops what is dead or no healthier than an
 * earlier visit to the same cell, and files the rest as leads scored by x less cost. `run` takes
 * the best lead, plays it again and expands from there, until the goal is met, the leads run out
 * or the patience is spent.
 */
#include "tools/solve/search.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace vusk {
namespace {

// What a position is worth, in pixels to the right.
constexpr double px_per_health = 60;
constexpr double px_per_move = 5;
constexpr double px_per_jump = 8;

constexpr std::size_t most_leads = 20000;

// Positions within one cell count as the same. The time is part of a cell, so that waiting for a
// moving hazard is tried.
constexpr double cell_px = 32;
constexpr double cell_px_per_step = 7;
constexpr std::uint64_t steps_per_phase = 24;
constexpr std::uint64_t phase_count = 6;

using Cell = std::array<int, 6>;

// The phase comes round every 24 * 6 = 144 steps, so waiting in one spot opens at most six cells.
Cell cell_of(const World& world, const Hero& hero, Move last) {
  return {whole_part(hero.x / cell_px),
          whole_part(hero.y / cell_px),
          whole_part(hero.vsp / cell_px_per_step),
          hero.air_jump_used ? 1 : 0,
          last.jump ? 1 : 0,
          static_cast<int>(world.steps_run() / steps_per_phase % phase_count)};
}

class Search {
 public:
  Search(const World& start, const Goal& goal) : goal_(goal) {
    way_.furthest = start.find<Hero>()->position();
    trail_.push_back({});
    expand(std::make_shared<const World>(start), 0);
  }

  Way run(int patience) {
    while (!way_.found && !leads_.empty() && patience-- > 0) {
      const Lead lead = std::move(leads_.extract(std::prev(leads_.end())).mapped());
      // A lead is played again rather than kept, which takes a sixth of the memory.
      auto world = std::make_shared<World>(*lead.before);
      const Footstep step = trail_[lead.footstep];
      play(*world, trail_[step.previous].move, step.move);
      expand(world, lead.footstep);
    }
    return way_;
  }

 private:
  // A step points back by index, as the growing vector moves its elements. Index 0 is the start,
  // without a move, where `retrace` stops.
  struct Footstep {
    std::size_t previous = 0;
    Move move;
    double cost = 0;
  };

  struct Lead {
    std::shared_ptr<const World> before;
    std::size_t footstep = 0;
  };

  void expand(const std::shared_ptr<const World>& world, std::size_t footstep) {
    const Hero& hero = *world->find<Hero>();
    // Jump is never held for two moves running; it has to be let go before the next press.
    const bool may_jump = !trail_[footstep].move.jump;
    for (const int run : {1, 0, -1}) {
      if (hero.kind.runs_by_itself && run != 0) continue;
      try_move(world, footstep, {static_cast<std::int8_t>(run), false});
      if (may_jump) try_move(world, footstep, {static_cast<std::int8_t>(run), true});
    }
  }

  void try_move(const std::shared_ptr<const World>& before, std::size_t previous, Move move) {
    if (way_.found) return;
    World world = *before;
    play(world, trail_[previous].move, move);
    const Hero* hero = world.find<Hero>();
    const double health = world.global.health_left;
    if (hero == nullptr || less(health, fatal_health) || is_below_room(world, *hero)) return;
    if (hero->grounded && hero->x > way_.furthest.x) way_.furthest = hero->position();

    double& best_health = best_health_[cell_of(world, *hero, move)];
    // A new cell starts at 0, so the first living visit passes. Later ones must bring more health,
    // not the same.
    if (health <= best_health) return;
    best_health = health;

    const double harm = std::max(before->global.health_left - health, 0.0);
    // A jump that loses 2 health adds 5 + 2 * 60 + 8 = 133. Health gained lowers no cost.
    const double cost =
        trail_[previous].cost + px_per_move + harm * px_per_health + (move.jump ? px_per_jump : 0);
    trail_.push_back({previous, move, cost});
    // `retrace` starts from the last footstep, so this has to follow the push directly.
    if (goal_(world, *hero, move)) retrace();
    leads_.emplace(hero->x - cost, Lead{before, trail_.size() - 1});
    // The multimap is sorted by score, so its first lead is the least promising.
    if (leads_.size() > most_leads) leads_.erase(leads_.begin());
  }

  void retrace() {
    way_.found = true;
    for (std::size_t at = trail_.size() - 1; at != 0; at = trail_[at].previous) {
      way_.moves.push_back(trail_[at].move);
    }
    std::ranges::reverse(way_.moves);
  }

  // Held by reference, so the goal must outlive the search, as it does in `find_way`.
  const Goal& goal_;
  std::vector<Footstep> trail_;
  std::multimap<double, Lead> leads_;  ///< The most promising last.
  std::map<Cell, double> best_health_;
  Way way_;
};

}  // namespace

Way find_way(const World& start, const Goal& goal, int patience) {
  return Search(start, goal).run(patience);
}

}  // namespace vusk
