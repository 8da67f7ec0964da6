#include "game/frontend/level_grid.hpp"

#include <algorithm>

#include "game/frontend/level_routing.hpp"
#include "game/state/keys.hpp"

namespace vusk {
namespace {

constexpr int upper_row_length = 4;
constexpr Box button_zone{-125, -125, 125, 125};
constexpr Box trophy_zone{-125, -75, 125, 75};
/// From a clock's middle to its key's cap, beside its lower left foot, at the edge of its zone and
/// clear of the clock. The bonus level's clock shows Nib, and its number only on the cap.
constexpr Point button_cap_offset{-140, 98};
/// A small display's clocks stand too close for a cap beside them, and it stands on the foot, on
/// the display.
constexpr Point small_display_cap_offset{-92, 90};
constexpr double small_display_cap_left = 32;
/// From the trophy's middle to the cap of B, at its left.
constexpr Point trophy_cap_offset{-60, 35};

Point button_centre(const Global& global, int position) {
  if (position <= upper_row_length) return {2 * position * global.ww / 10, global.hh / 4 + 70};
  return {(2 * (position - upper_row_length) - 1) * global.ww / 10, 3 * global.hh / 4};
}

Point button_cap(const Global& global, int position) {
  const Point centre = button_centre(global, position);
  if (global.has_large_display()) return centre + button_cap_offset;
  return {std::max(centre.x + small_display_cap_offset.x, small_display_cap_left),
          centre.y + small_display_cap_offset.y};
}

Point trophy_centre(const Global& global) {
  return {global.ww - trophy_zone.right, trophy_zone.bottom};
}

void choose(World& world, Level level) {
  world.global.selectlevel = level.code();
  if (!level.is_open(world.global)) return;
  enter_level(world, level,
              level.is_bonus() ? &controller_tutorial6 : tutorial_of_chosen_hero(world.global));
}

}  // namespace

void LevelGrid::create(World& world) {
  add_back_zone(world, 100);
  for (int position = 1; position <= levels_per_chapter; ++position) {
    world.input.add_zone(button_zone.moved(button_centre(world.global, position)),
                         digit_key(position));
  }
  world.input.add_zone(trophy_zone.moved(trophy_centre(world.global)), keys::best_scores);
  reload_tutorial_flags(world);
}

void LevelGrid::key_press(World& world, Key key) {
  if (key == Key::back) return_to_chapters(world);
}

void LevelGrid::key_release(World& world, Key key) {
  if (key == keys::best_scores) {
    click(world);
    world.go_to(rooms::level_choose);
  }
  const int position = static_cast<int>(key) - static_cast<int>(digit_key(0));
  if (const auto level = Level::at(world.global.chapter, position)) choose(world, *level);
}

void LevelGrid::draw_gui(const World& world, Canvas& canvas) const {
  const Global& global = world.global;
  draw_energy_at_top(canvas, global);
  draw_back_button(canvas, global, 40);
  for (int position = 1; position <= levels_per_chapter; ++position) {
    if (const auto level = Level::at(global.chapter, position)) {
      canvas.draw(level->is_open(global) ? level_numbers : level_numbers_locked, position - 1,
                  button_centre(global, position));
      draw_key_cap(canvas, digit_key(position), button_cap(global, position));
    }
  }
  canvas.draw(sprite_trophy_button, 0, trophy_centre(global));
  draw_key_cap(canvas, keys::best_scores, trophy_centre(global) + trophy_cap_offset);
}

}  // namespace vusk
