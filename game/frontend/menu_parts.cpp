/*
 * Gives menus their common touch zones, buttons and delayed start. Zones raise keys, and page_turn
 * and draw_arrows read those keys from the input, so a tap and a key press take the same path.
 * Zones and pictures are placed by separate sums, so moving one means checking the other.
 */
#include "game/frontend/menu_parts.hpp"

#include "game/state/keys.hpp"
#include "names/art/hud/buttons.hpp"
#include "names/art/menus/navigation.hpp"

namespace vusk {
namespace {

// Frame numbers within the sprite. The two sprites order their frames differently, so each needs
// its own table.
struct ArrowFrames {
  Named<Sprite> sprite;
  int left, left_pressed, right, right_pressed;
};

constexpr ArrowFrames large_arrows{arrow_buttons, 8, 1, 9, 3};
constexpr ArrowFrames small_arrows{arrow_buttons_smaller, 0, 1, 2, 3};

/// From the back button's origin to the middle of its Esc cap, right of the picture.
constexpr Point back_cap_offset{232, 8};
/// From an arrow's middle down to the middle of its key's cap.
constexpr double arrow_cap_drop_px = 66;

}  // namespace

void keep_menu_music_playing(World& world, Sound track) {
  if (world.music_on() && !world.audio.is_playing(track)) world.audio.loop(track, 1);
}

void add_back_zone(World& world, double height) {
  world.input.add_zone({0, 0, 400, height}, Key::back);
}

Box choice_zone(const Global& global) {
  // On a 1280 by 720 display this spans 320 to 960 across and 75 to 645 down.
  return Box::sized(global.ww / 4, 75, global.ww / 2, global.hh - 150);
}

void draw_back_button(Canvas& canvas, const Global& global, double y) {
  draw_label(canvas, global, {sprite_back_button}, {80, y});
  draw_key_cap(canvas, Key::back, Point{80, y} + back_cap_offset);
}

void add_page_zones(World& world) {
  const double ww = world.global.ww;
  const double hh = world.global.hh;
  world.input.add_zone(Box::sized(3 * ww / 4, 250, ww / 4, hh / 2), keys::next_page);
  // Starts at 250, where the back zone of default height ends, so the two do not overlap.
  world.input.add_zone(Box::sized(0, 250, ww / 4, hh - 200), keys::previous_page);
}

int page_turn(World& world) {
  int turn = 0;
  for (const Key key : {keys::previous_page, keys::next_page}) {
    if (!world.input.pressed(key)) continue;
    // Both keys in one step cancel out to 0, yet click twice.
    turn += key == keys::next_page ? 1 : -1;
    click(world);
  }
  return turn;
}

void draw_arrows(Canvas& canvas, const World& world, Key left, Key right, bool large) {
  const ArrowFrames& arrows = large ? large_arrows : small_arrows;
  const double ww = world.global.ww;
  // On a 1280 by 720 display the arrows stand 420 down, at 120 and 1160 across, equally far from
  // their edges.
  const double y = 7 * world.global.hh / 12;
  canvas.draw(arrows.sprite, world.input.held(right) ? arrows.right_pressed : arrows.right,
              {29 * ww / 32, y});
  canvas.draw(arrows.sprite, world.input.held(left) ? arrows.left_pressed : arrows.left,
              {3 * ww / 32, y});
  draw_key_cap(canvas, right, {29 * ww / 32, y + arrow_cap_drop_px});
  draw_key_cap(canvas, left, {3 * ww / 32, y + arrow_cap_drop_px});
}

void DelayedSpawner::step(World& world) {
  // With wait_steps at 16, the first 15 steps return here and the 16th spawns; the removal below
  // keeps it from spawning again.
  if (++wait_for_it_ < kind_.wait_steps) return;
  kind_.spawn(world, world.global.display_centre());
  remove();
}

}  // namespace vusk
