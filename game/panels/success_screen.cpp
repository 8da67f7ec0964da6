/*
 * Books a finished level as it opens, then offers the ways on. Opening moves `curlevel` to the
 * next level, so from then on `finished_` stands for the level just played and `current_level` for
 * the one to come. Each step scatters sparkles and runs the delayed buttons, which lead home, to
 * the hero choice, back into the finished level or onward.
 */
#include "game/panels/success_screen.hpp"

#include "game/level/hero.hpp"
#include "game/level/readouts.hpp"
#include "game/state/saved.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/room_tutorial6.hpp"
#include "names/rooms/start.hpp"

namespace vusk {
namespace {

constexpr int steps_between_sparkles = 5;

/// The hero index on which the carousel opens after each of the first three chapters.
constexpr std::array hero_after_chapter{1, 3, 2};

void store_carry_over(World& world) {
  // He may have died during the closing wait, and must not start the next level dead.
  if (less(world.global.health_left, fatal_health)) {
    store_lost_life(world);
  } else {
    store(world, saved::carry_over);
  }
}

void go_to_next_level(World& world) {
  const auto next = current_level(world.global);
  // After the last level `curlevel` points past the end, and the way on is home.
  if (!next) {
    world.go_to(rooms::start);
  } else if (next->is_bonus() && next->chapter == 1 && is_set(world, saved::bonus_tutorial)) {
    world.global.ulkacheck = 1;
    world.go_to(rooms::room_tutorial6);
  } else {
    world.go_to(next->room());
  }
}

}  // namespace

void SuccessScreen::create(World& world) {
  Global& global = world.global;
  buttons_.add_zones(world, Key::enter);
  panel_.tempscore = shown_score(global);
  // Read before `curlevel` moves: after level 5 it keeps 5 for restart and the score key, while
  // `curlevel` becomes 6.
  finished_ = current_level(global);
  global.curlevel += 1;
  // Replaying an old level closes nothing: with 12 open, finishing 5 leaves 12.
  global.level = std::max(global.level, global.curlevel);
  store_progress(world, global.curlevel);
  store_carry_over(world);
  keep_best_score(world);
}

void SuccessScreen::step(World& world) {
  scatter_sparkles(world);
  if (buttons_.home.acts(world.input)) world.go_to(rooms::start);
  const bool changes_hero = buttons_.change_hero.acts(world.input) && change_hero(world);
  if (buttons_.restart.acts(world.input) && finished_) world.go_to(finished_->room());
  if (next_.acts(world.input)) go_to_next_level(world);
  PanelButtons::click_if_pressed(world, changes_hero || world.input.pressed(Key::enter));
}

void SuccessScreen::keep_best_score(World& world) {
  if (!finished_) return;
  const std::string key = finished_->highscore_key();
  // Compared before the save is raised; a score equal to the stored one is no record.
  panel_.if_highscore = greater(panel_.tempscore, world.save.read(key, 0));
  if (panel_.if_highscore) world.save.raise(key, panel_.tempscore);
}

void SuccessScreen::scatter_sparkles(World& world) {
  // Counts 1, 2, 3, 4, 0, so a sparkle comes in every fifth step.
  steps_to_sparkle_ = (steps_to_sparkle_ + 1) % steps_between_sparkles;
  if (steps_to_sparkle_ != 0) return;
  world.create(obj_sparkle,
               {world.random.below(world.global.ww), world.random.below(world.global.hh)});
}

/// Returns whether it was allowed.
bool SuccessScreen::change_hero(World& world) const {
  if (!finished_ || finished_->is_last()) return false;
  if (finished_->is_bonus()) {
    // After chapter 2, entry 1 gives hero 3.
    world.save.write(saved::character_temp, hero_after_chapter.at(finished_->chapter - 1));
    world.save.write(saved::chapter_temp, finished_->chapter);  // Items count from 0: the next.
  } else if (!finished_->is_in_completed_chapter(world.global)) {
    return false;
  }
  world.go_to(rooms::character_choose);
  return true;
}

void Sparkle::step(World& world) {
  if (showed_last_frame_) remove();
  // Set after the check above, so the object lasts one step beyond reaching its last frame.
  showed_last_frame_ = at_least(frame, world.frame_count(*this) - 1);
}

}  // namespace vusk
