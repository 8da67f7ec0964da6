#include "game/level/hud.hpp"

#include "game/level/heroes.hpp"
#include "game/level/level_room.hpp"
#include "game/level/readouts.hpp"
#include "game/state/language.hpp"
#include "names/art/hud/buttons.hpp"
#include "names/art/hud/readouts.hpp"

namespace vusk {
namespace {

/// Frames of `arrow_buttons`; the pressed look follows each.
enum class Button { left = 0, right = 2, jump = 4, fire = 6 };

constexpr double timer_shown_below = 100;
constexpr double hearts_full_above = 100;

/// The top row is laid out in 128ths of the display's width.
Point top_row(const Global& global, double column) {
  return {column * global.ww / 128, global.hh / 144 + 30};
}

Row top_row_from(const Global& global, double column, double pitch) {
  return {top_row(global, column), pitch * global.ww / 128};
}

void draw_button(Canvas& canvas, Button button, bool pressed, Point at) {
  canvas.draw(arrow_buttons, static_cast<int>(button) + (pressed ? 1 : 0), at);
}

void draw_movement_buttons(Canvas& canvas, const World& world, const HudState& state) {
  const double ww = world.global.ww;
  const double hh = world.global.hh;
  if (!is_bonus_room(world)) {
    const double y = 46.5 * hh / 48 - 20;
    draw_button(canvas, Button::left, state.press_left, {5 * ww / 64, y});
    draw_button(canvas, Button::right, state.press_right, {16 * ww / 64, y});
  }
  draw_button(canvas, Button::jump, state.press_up, {54 * ww / 64, 43.5 * hh / 48});
}

void draw_counters(Canvas& canvas, const Global& global, const HudState& state) {
  const bool bonus = plays_bonus_level(global);
  canvas.draw(sprite_flesh_score, 0, top_row(global, 91));
  draw_two_digits(canvas, sprite_number_small, global.flesh, top_row_from(global, 96, 4));
  draw_portrait(canvas, global, bonus, top_row(global, 109));
  draw_capped_counter(canvas, global.lives_left, top_row_from(global, 114, 4));
  if (bonus || !chosen_hero_is_armed(global)) return;
  canvas.draw(get_fire_score, 0, top_row(global, 73));
  draw_button(canvas, Button::fire, state.press_fire, {60 * global.ww / 64, 24 * global.hh / 36});
  draw_capped_counter(canvas, global.fire, top_row_from(global, 78, 4));
}

void draw_timer(Canvas& canvas, const Global& global) {
  if (at_least(global.timecount, timer_shown_below)) return;
  const Point centre = global.display_centre();
  canvas.draw(sprite_time_saydam, 0, centre + Point{10, 0});
  draw_two_digits(canvas, sprite_number_small_saydam, global.timecount,
                  {centre - Point{65, 0}, 55});
}

void draw_score(Canvas& canvas, const Global& global, double score) {
  if (equal(score, 0)) return;
  const Point at = top_row(global, 64) + Point{0, 85};
  draw_label(canvas, global, {sprite_score_text_smaller}, at);
  draw_five_digits(canvas, sprite_number_smallest, score, {at + Point{10, 0}, 30});
}

}  // namespace

void draw_hud(Canvas& canvas, const World& world, const HudState& state) {
  const Global& global = world.global;
  canvas.draw(restart_button, 0, top_row(global, 127));
  draw_movement_buttons(canvas, world, state);
  draw_counters(canvas, global, state);
  draw_timer(canvas, global);
  draw_hearts(canvas, global.health_left, hearts_full_above, top_row_from(global, 5, 11));
  draw_score(canvas, global, state.tempscore);
}

}  // namespace vusk
