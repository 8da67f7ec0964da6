// Small things that panels and menus all do.
#pragma once

#include "game/state/language.hpp"
#include "game/state/world.hpp"

namespace vusk {

inline void click(World& world) { world.play_effect(sound_click); }

/// Energy is unlimited, so wherever it is shown it is the same icon, colon and infinity mark.
inline void draw_energy(Canvas& canvas, double x, double icon_y, double mark_y, double colon_y) {
  canvas.draw(sprite_electric_icon, 0, {x, icon_y});
  canvas.draw(sprite_infinite, 1, {x, mark_y});
  canvas.text(":", {x, colon_y}, TextAnchor::left_middle);
}

inline void draw_energy_at_top(Canvas& canvas, const Global& global) {
  const double height = canvas.bounds_of(sprite_electric_icon).height();
  draw_energy(canvas, global.ww / 2, height / 2 - 25, height / 2 - 20, height - 25);
}

inline void add_whole_display_zone(World& world, Key key) {
  world.input.add_zone({0, 0, world.global.ww, world.global.hh}, key);
}

}  // namespace vusk
