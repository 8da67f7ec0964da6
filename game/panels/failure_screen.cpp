/*
 * Ends a run: opening the screen stores a fresh one and fixes the score to show, and each step
 * then turns the panel's buttons into room changes.
 */
#include "game/panels/failure_screen.hpp"

#include "game/level/readouts.hpp"
#include "game/state/saved.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/start.hpp"
#include "names/sounds/sound_click_locked.hpp"

namespace vusk {

void FailureScreen::create(World& world) {
  store_fresh_run(world);
  world.global.checkpoint = 0;
  panel_.tempscore = shown_score(world.global) + whole_part(world.global.timecount);
  buttons_.add_zones(world, Key::enter);
}

void FailureScreen::step(World& world) {
  // `acts` stands first so that its countdown runs in every step, even while the hero may not be
  // changed; the press then leads nowhere.
  const bool changes_hero = buttons_.change_hero.acts(world.input) && may_change_hero(world.global);
  if (buttons_.home.acts(world.input)) world.go_to(rooms::start);
  if (changes_hero) world.go_to(rooms::character_choose);
  if (buttons_.restart.acts(world.input)) go_to_level_start(world);
  PanelButtons::click_if_pressed(world, changes_hero);
  if (world.input.pressed(Key::enter)) world.play_effect(sound_click_locked);
}

}  // namespace vusk
