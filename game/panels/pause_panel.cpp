/*
 * Holds the level's sounds from opening to closing and draws the result panel meanwhile. Resuming
 * passes through `global.pause`: the button only clears it, and the step that finds it 0 closes
 * the panel.
 */
#include "game/panels/pause_panel.hpp"

#include "game/level/level_room.hpp"
#include "game/level/readouts.hpp"
#include "game/panels/result_panel.hpp"
#include "names/music/sound_paused.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/start.hpp"

namespace vusk {

void PausePanel::create(World& world) {
  // Comes first, or the effect played next would be held along with the level's sounds.
  world.audio.pause_all();
  world.play_effect(sound_paused);
  buttons_.add_zones(world, keys::resume);
}

void PausePanel::step(World& world) {
  if (equal(world.global.pause, 0)) close(world);
  // The three countdowns are polled before any is acted on, so that each advances in every step
  // and the music stops ahead of a room change.
  const bool goes_home = buttons_.home.acts(world.input);
  const bool changes_hero = buttons_.change_hero.acts(world.input) && may_change_hero(world.global);
  const bool restarts = buttons_.restart.acts(world.input);
  const bool resumes = world.input.pressed(keys::resume);

  if (goes_home || changes_hero || restarts) stop_level_music(world);
  if (goes_home) world.go_to(rooms::start);
  if (changes_hero) world.go_to(rooms::character_choose);
  if (restarts) go_to_level_start(world);
  if (resumes) world.global.pause = 0;
  PanelButtons::click_if_pressed(world, changes_hero || resumes);
}

void PausePanel::draw_gui(const World& world, Canvas& canvas) const {
  if (!world.paused()) return;
  draw_result_panel(canvas, world.global, {ResultPanel::Form::pause, shown_score(world.global)});
}

void PausePanel::close(World& world) {
  world.global.ava = 0;
  world.audio.resume_all();
  buttons_.remove_zones(world);
  remove();
}

}  // namespace vusk
