#include "game/level/hud.hpp"

#include "game/level/heroes.hpp"
#include "game/level/level_room.hpp"
#include "game/level/readouts.hpp"
#include "game/state/language.hpp"

namespace vusk {
namespace {

/// The symbol's opacity in a button's glass look, raised and pressed.
constexpr double glass_opacity = 0.92;
constexpr double pressed_glass_opacity = 0.95;
/// Faint enough to see all that is behind: the outlines of a player on the keys, and glass with
/// something behind it.
constexpr double faint_opacity = 0.28;
/// Glass fades in 4 steps as something comes behind it, and comes back over 12 once it has gone.
constexpr double glass_fading_per_step = 1.0 / 4;
constexpr double glass_returning_per_step = 1.0 / 12;
/// Something this near a button counts as behind it, so that the fade begins before it arrives.
constexpr double behind_margin_px = 32;
/// No picture of an enemy, shot, hazard, pickup or level end reaches farther from its origin, so
/// what stands farther from the buttons is passed over at once.
constexpr double picture_reach_px = 1024;
/// In `arrow_buttons`, each button's glass look comes at twice its number, followed by its
/// pressed look; its outline at this frame plus its number.
constexpr int first_outline_frame = 10;

constexpr double timer_shown_below = 100;
constexpr double hearts_full_above = 100;

/// The top row is laid out in 128ths of the display's width.
Point top_row(const Global& global, double column) {
  return {column * global.ww / 128, global.hh / 144 + 30};
}

Row top_row_from(const Global& global, double column, double pitch) {
  return {top_row(global, column), pitch * global.ww / 128};
}

std::size_t index_of(HudButton button) { return static_cast<std::size_t>(button); }

int glass_frame_of(std::size_t index) { return 2 * static_cast<int>(index); }

/// Where each button's origin lies, and nothing for a button that this room does not show.
PerButton<std::optional<Point>> button_places(const World& world) {
  const Global& global = world.global;
  const double ww = global.ww;
  const double hh = global.hh;
  PerButton<std::optional<Point>> places;
  if (!is_bonus_room(world)) {
    const double y = 46.5 * hh / 48 - 20;
    places[index_of(HudButton::left)] = Point{5 * ww / 64, y};
    places[index_of(HudButton::right)] = Point{16 * ww / 64, y};
  }
  places[index_of(HudButton::jump)] = Point{54 * ww / 64, 43.5 * hh / 48};
  if (!plays_bonus_level(global) && chosen_hero_is_armed(global)) {
    places[index_of(HudButton::fire)] = Point{60 * ww / 64, 24 * hh / 36};
  }
  return places;
}

bool is_pressed(const HudState& state, HudButton button) {
  switch (button) {
    case HudButton::left: return state.press_left;
    case HudButton::right: return state.press_right;
    case HudButton::jump: return state.press_up;
    case HudButton::fire: return state.press_fire;
  }
  return false;
}

ButtonLook look_of(const HudState& state, HudButton button, Point at) {
  const std::size_t index = index_of(button);
  const int glass_frame = glass_frame_of(index);
  const bool pressed = is_pressed(state, button);
  if (!state.touched) {
    return {pressed ? glass_frame + 1 : first_outline_frame + static_cast<int>(index), at,
            faint_opacity};
  }
  const double full = pressed ? pressed_glass_opacity : glass_opacity;
  return {glass_frame + (pressed ? 1 : 0), at,
          faint_opacity + (full - faint_opacity) * state.glass[index]};
}

/// Where the player sees it in the room, picture and body.
std::optional<Box> seen_box(const World& world, const Instance& thing) {
  if (thing.sprite == Sprite::none) return std::nullopt;
  const Box picture =
      world.catalog()[thing.sprite].bounds.scaled(thing.facing, thing.vertical_scale);
  return world.mask_of(thing).joined(picture.moved(thing.position()));
}

bool matters(const Instance& thing) { return role_of(thing) != Role::other; }

void draw_button(Canvas& canvas, const std::optional<ButtonLook>& look) {
  if (look) canvas.draw(arrow_buttons, look->frame, look->at, {1, 1}, look->opacity);
}

void draw_movement_buttons(Canvas& canvas, const PerButton<std::optional<ButtonLook>>& looks) {
  for (const HudButton button : {HudButton::left, HudButton::right, HudButton::jump}) {
    draw_button(canvas, looks[index_of(button)]);
  }
}

void draw_counters(Canvas& canvas, const Global& global, const std::optional<ButtonLook>& fire) {
  const bool bonus = plays_bonus_level(global);
  canvas.draw(sprite_flesh_score, 0, top_row(global, 91));
  draw_two_digits(canvas, sprite_number_small, global.flesh, top_row_from(global, 96, 4));
  draw_portrait(canvas, global, bonus, top_row(global, 109));
  draw_capped_counter(canvas, global.lives_left, top_row_from(global, 114, 4));
  if (bonus || !chosen_hero_is_armed(global)) return;
  canvas.draw(get_fire_score, 0, top_row(global, 73));
  draw_button(canvas, fire);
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

PerButton<std::optional<ButtonLook>> button_looks(const World& world, const HudState& state) {
  const PerButton<std::optional<Point>> places = button_places(world);
  PerButton<std::optional<ButtonLook>> looks;
  for (std::size_t i = 0; i < hud_button_count; ++i) {
    if (places[i]) looks[i] = look_of(state, static_cast<HudButton>(i), *places[i]);
  }
  return looks;
}

void fade_buttons(const World& world, HudState& state) {
  state.touched =
      state.touched || world.input.fingers_down() > 0 || world.input.new_touch().has_value();
  const PerButton<std::optional<Point>> places = button_places(world);
  const Point corner{world.camera.view().left, world.camera.view().top};
  PerButton<std::optional<Box>> areas;  // In the room.
  std::optional<Box> all_areas;
  for (std::size_t i = 0; i < hud_button_count; ++i) {
    if (!places[i]) continue;
    const Box& picture = world.catalog()[arrow_buttons].frames[glass_frame_of(i)].box;
    areas[i] = picture.moved(*places[i] + corner).grown(behind_margin_px);
    all_areas = all_areas ? all_areas->joined(*areas[i]) : *areas[i];
  }
  PerButton<bool> hides{};
  if (all_areas) {
    const Box within_reach = all_areas->grown(picture_reach_px);
    world.instances().look_at_each([&](const Instance& thing) {
      if (!within_reach.contains(thing.position())) return;
      const std::optional<Box> seen = seen_box(world, thing);
      if (!seen || !seen->overlaps(*all_areas) || !matters(thing)) return;
      for (std::size_t i = 0; i < hud_button_count; ++i) {
        hides[i] = hides[i] || (areas[i] && seen->overlaps(*areas[i]));
      }
    });
  }
  for (std::size_t i = 0; i < hud_button_count; ++i) {
    double& glass = state.glass[i];
    glass = hides[i] ? std::max(glass - glass_fading_per_step, 0.0)
                     : std::min(glass + glass_returning_per_step, 1.0);
  }
}

void draw_hud(Canvas& canvas, const World& world, const HudState& state) {
  const Global& global = world.global;
  canvas.draw(restart_button, 0, top_row(global, 127));
  const PerButton<std::optional<ButtonLook>> looks = button_looks(world, state);
  draw_movement_buttons(canvas, looks);
  draw_counters(canvas, global, looks[index_of(HudButton::fire)]);
  draw_timer(canvas, global);
  draw_hearts(canvas, global.health_left, hearts_full_above, top_row_from(global, 5, 11));
  draw_score(canvas, global, state.tempscore);
}

}  // namespace vusk
