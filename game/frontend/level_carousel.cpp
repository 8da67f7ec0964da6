#include "game/frontend/level_carousel.hpp"

#include <algorithm>
#include <string>

#include "game/frontend/level_routing.hpp"
#include "game/frontend/menu_parts.hpp"
#include "game/level/readouts.hpp"
#include "game/state/keys.hpp"

namespace vusk {
namespace {

constexpr Label best_score_label{sprite_score_text_smaller, {4, 5, 6, 7}};
/// From the middle of the display to the empty places of a level with no best score, in the groove.
constexpr Point no_best_score_offset{0, 82};
/// From the middle of the display to the Enter cap, right of the window's play button, on the
/// window and above its frame.
constexpr Point enter_cap_offset{232, 210};
/// Half the Enter cap, and a little more, which keeps it on its zone.
constexpr Point enter_cap_reach{50, 30};

/// Where a chapter's last position is remembered, modulo 9: the bonus level is 0.
std::string position_key(Level level) { return "level_temp" + std::to_string(level.chapter); }

/// Unlike the grid, it has hero 1's tutorial and the bonus tutorial only in chapter 1, before the
/// first level and the bonus level.
const TutorialKind* tutorial_before(Level level, const Global& global) {
  if (level.chapter == 1 && level.is_bonus()) return &controller_tutorial6;
  const TutorialKind* tutorial = tutorial_of_chosen_hero(global);
  return tutorial == &controller_tutorial && level.number() != 1 ? nullptr : tutorial;
}

}  // namespace

void LevelCarousel::create(World& world) {
  Global& global = world.global;
  shown_ = Level::at(global.chapter, 1).value_or(Level{});
  show(world, whole_part(world.save.read(position_key(shown_), 1)));
  global.selectlevel = Level{}.code();
  reload_tutorial_flags(world);
  add_page_zones(world);
  world.input.add_zone(choice_zone(global), Key::enter);
  add_back_zone(world);
}

void LevelCarousel::key_press(World& world, Key key) {
  if (key == Key::enter) enter(world);
  if (key == Key::back) return_to_chapters(world);
}

void LevelCarousel::step(World& world) {
  if (const int turn = page_turn(world); turn != 0) show(world, shown_.position + turn);
}

void LevelCarousel::draw_gui(const World& world, Canvas& canvas) const {
  const Global& global = world.global;
  const Point centre = global.display_centre();
  draw_label(canvas, global, {sprite_window_lev_choose}, centre);
  draw_arrows(canvas, world, keys::previous_page, keys::next_page, global.has_large_display());
  draw_back_button(canvas, global);
  draw_level_name(canvas, sprite_number, shown_, centre - Point{0, 80}, {-150, -50, 50});
  if (!equal(score_high_, 0)) {
    draw_label(canvas, global, best_score_label, centre + Point{0, 70});
    draw_five_digits(canvas, sprite_number_opak_smallest, score_high_,
                     {centre + Point{10, 70}, 30});
  } else {
    canvas.draw(sprite_no_best_score, 0, centre + no_best_score_offset);
  }
  if (!shown_.is_open(global)) {
    canvas.draw(sprite_locked_lev, 0, centre);
    canvas.draw(sprite_locked_level, 0, centre);
  } else {
    // A small display's zone ends sooner, and the cap moves in over the end of the button.
    const Point cap = centre + enter_cap_offset;
    const Box zone = choice_zone(global);
    draw_key_cap(canvas, Key::enter,
                 {std::min(cap.x, zone.right - enter_cap_reach.x),
                  std::min(cap.y, zone.bottom - enter_cap_reach.y)});
  }
}

void LevelCarousel::show(const World& world, int position) {
  shown_.position = wrapped(position - 1, levels_per_chapter) + 1;
  score_high_ = world.save.read(shown_.highscore_key(), 0);
}

void LevelCarousel::enter(World& world) const {
  world.save.write(position_key(shown_), shown_.position % levels_per_chapter);
  if (!shown_.is_open(world.global)) {
    world.play_effect(sound_click_locked);
    return;
  }
  world.global.selectlevel = shown_.code();
  if (shown_.is_bonus()) world.global.curlevel = shown_.number();
  enter_level(world, shown_, tutorial_before(shown_, world.global));
  click(world);
}

}  // namespace vusk
