/*
 * Turns game values into frames of the HUD's sprites and draws them at places given by a `Row` or
 * a point. Digit n is frame n of a digit sprite. Nothing is kept between calls, and a value that
 * cannot be shown is mostly left undrawn rather than reported.
 */
#include "game/level/readouts.hpp"

#include <algorithm>

#include "game/level/heroes.hpp"
#include "game/state/index.hpp"
#include "names/art/hud/readouts.hpp"

namespace vusk {
namespace {

enum Heart { full, half, empty };

// The hearts to show while the health is greater than `above`.
struct HealthBand {
  double above = 0;
  std::array<Heart, 3> hearts{};
};

constexpr int dash_frame = 11;
constexpr int bonus_portrait_frame = 5;

}  // namespace

// 7 gives 0 and 7. 123 gives 12 and 3, so the first place stays empty and the second shows 3;
// `draw_capped_counter` keeps such values out.
void draw_two_digits(Canvas& canvas, Sprite digits, double value, Row row) {
  const int whole = whole_part(value);
  int place = 0;
  for (const int digit : {whole / 10, whole % 10}) {
    if (digit >= 0 && digit <= 9) canvas.draw(digits, digit, row[place]);
    ++place;
  }
}

void draw_capped_counter(Canvas& canvas, double value, Row row) {
  if (less(value, 100)) draw_two_digits(canvas, sprite_number_small, value, row);
}

void draw_five_digits(Canvas& canvas, Sprite digits, double score, Row row) {
  const int whole = std::max(whole_part(score), 0);
  if (whole > 99999) return;
  // The weight falls from 10000 to 1, and the next division makes it 0 and ends the loop. A score
  // of 1234 is drawn as 0, 1, 2, 3, 4.
  for (int place = 0, weight = 10000; weight > 0; ++place, weight /= 10) {
    canvas.draw(digits, whole / weight % 10, row[place]);
  }
}

void draw_hearts(Canvas& canvas, double health, double full_above, Row row) {
  const std::array<HealthBand, 6> bands{{{full_above, {full, full, full}},
                                         {79, {full, full, half}},
                                         {59, {full, full, empty}},
                                         {39, {full, half, empty}},
                                         {19, {full, empty, empty}},
                                         {0, {half, empty, empty}}}};
  // The first band that the health exceeds is taken, so they must stand in falling order, and a
  // `full_above` below 79 would hide the second. A health of 60 gives two full hearts, 59 one and
  // a half. At 0 or less no band fits and all three are empty.
  const auto* const band =
      std::ranges::find_if(bands, [&](const HealthBand& it) { return greater(health, it.above); });
  for (int i = 0; i < 3; ++i) {
    canvas.draw(druvan_hearth_score, band == bands.end() ? empty : band->hearts.at(i), row[i]);
  }
}

void draw_portrait(Canvas& canvas, const Global& global, bool bonus_hero, Point at) {
  // A character outside the list of chosen heroes has no index, and then no portrait is drawn.
  const std::optional<int> frame =
      bonus_hero ? bonus_portrait_frame : as_index(global.character, chosen_rises.size());
  if (frame) canvas.draw(sprite_player_live, *frame, at);
}

void draw_level_name(Canvas& canvas, Sprite digits, Level level, Point at,
                     const std::array<double, 3>& offsets) {
  // The chapter and the position serve directly as frame numbers, so each must be a single digit.
  canvas.draw(digits, level.chapter, {at.x + offsets[0], at.y});
  canvas.draw(digits, dash_frame, {at.x + offsets[1], at.y});
  canvas.draw(digits, level.position, {at.x + offsets[2], at.y});
}

}  // namespace vusk
