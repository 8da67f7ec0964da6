/*
 * Shows the credits as pages, one sprite frame each: step turns presses of the page keys into a
 * new page_, and draw_gui draws that frame last, over the window, arrows and back button.
 */
#include "game/frontend/credits.hpp"

#include "game/frontend/menu_parts.hpp"
#include "game/state/keys.hpp"
#include "names/art/menus/credits.hpp"
#include "names/art/menus/settings.hpp"
#include "names/rooms/room_stngs.hpp"

namespace vusk {

void Credits::create(World& world) {
  const Global& global = world.global;
  add_page_zones(world);
  add_back_zone(world);
  // A tap on the middle half of the display also turns to the next page.
  world.input.add_zone(Box::sized(global.ww / 4, 75, global.ww / 2, global.hh - 100),
                       keys::next_page);
}

void Credits::key_press(World& world, Key key) {
  if (key != Key::back) return;
  click(world);
  world.go_to(rooms::room_stngs);
}

void Credits::step(World& world) {
  // Wraps both ways: going back from page 0 shows the last frame.
  page_ = wrapped(page_ + page_turn(world), world.catalog()[sprite_credits].frame_count);
}

void Credits::draw_gui(const World& world, Canvas& canvas) const {
  const Global& global = world.global;
  canvas.draw(sprite_settings_windows, 1, global.display_centre());
  draw_arrows(canvas, world, keys::previous_page, keys::next_page, global.has_large_display());
  draw_back_button(canvas, global);
  canvas.draw(sprite_credits, page_, global.display_centre());
}

}  // namespace vusk
