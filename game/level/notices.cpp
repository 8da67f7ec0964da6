/*
 * Gives a notice its frame for the current language, removes it after its steps, and writes the
 * level's name for the banner without a picture.
 */
#include "game/level/notices.hpp"

#include "game/level/readouts.hpp"
#include "game/state/level.hpp"
#include "names/art/hud/readouts.hpp"

namespace vusk {

void Notice::create(World& world) {
  sprite = kind_.label.sprite;
  // Frame 0 stands in when there is no frame for the language.
  frame = pick(kind_.label.frames, world.global.language).value_or(0);
  animation_speed = 0;
}

void Notice::step(World& world) {
  // Lowered before it is tested: a wait of 30 lasts through 30 unpaused steps, and the 31st
  // removes the notice.
  if (!world.paused() && --wait_ < 0) remove();
}

void LevelBanner::draw_gui(const World& world, Canvas& canvas) const {
  if (const auto level = current_level(world.global)) {
    draw_level_name(canvas, sprite_number_small, *level, world.global.display_centre(),
                    {-30, 20, 65});
  }
}

}  // namespace vusk
