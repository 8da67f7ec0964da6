/*
 * Turns a tutorial's pages on Enter and, after the last, goes to the chosen level or its chapter's
 * bonus room.
 */
#include "game/frontend/tutorial.hpp"

#include "game/state/level.hpp"
#include "game/state/screen.hpp"

namespace vusk {

void Tutorial::create(World& world) {
  add_whole_display_zone(world, Key::enter);
  // Cleared on opening, so leaving halfway still counts as shown.
  assign(world, kind_.flag, 0);
}

void Tutorial::key_press(World& world, Key key) {
  if (key != Key::enter) return;
  click(world);
  if (page_ + 1 < kind_.pages.size()) {
    ++page_;
  } else if (const auto level = Level::coded(world.global.selectlevel)) {
    // Reached only if the chosen level's code is valid; otherwise the last page stays up.
    world.go_to(kind_.leads_to_bonus ? level->chapter_bonus().room() : level->room());
  }
}

void Tutorial::draw_gui(const World& world, Canvas& canvas) const {
  const TutorialPage& page = kind_.pages[page_];
  canvas.stretch(kind_.pictures, page.picture);
  if (const auto words = pick(kind_.words, world.global.language)) {
    canvas.stretch(*words, page.words);
  }
}

}  // namespace vusk
