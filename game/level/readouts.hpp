// Numbers and gauges, as the HUD, the panels and the menus all show them.
#pragma once

#include <array>

#include "game/state/level.hpp"
#include "runtime/canvas.hpp"

namespace vusk {

/// Evenly spaced places on a line.
struct Row {
  Point first;
  double pitch = 0;

  Point operator[](int index) const { return {first.x + pitch * index, first.y}; }
};

inline double shown_score(const Global& global) { return global.tscore + global.health_left; }

/// With a leading zero. A place whose value is no digit stays empty.
void draw_two_digits(Canvas& canvas, Sprite digits, double value, Row row);

/// Lives and fire, which show nothing from 100 up.
void draw_capped_counter(Canvas& canvas, double value, Row row);

/// With leading zeros. A negative score shows as 0, and one too long not at all.
void draw_five_digits(Canvas& canvas, Sprite digits, double score, Row row);

/// Three hearts, emptied from the right. They are all full above `full_above`.
void draw_hearts(Canvas& canvas, double health, double full_above, Row row);

/// The chosen hero's, or the bonus hero's.
void draw_portrait(Canvas& canvas, const Global& global, bool bonus_hero, Point at);

/// Chapter, dash and position, at these distances to the right of a point.
void draw_level_name(Canvas& canvas, Sprite digits, Level level, Point at,
                     const std::array<double, 3>& offsets);

}  // namespace vusk
