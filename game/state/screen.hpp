// Small things that panels and menus all do.
#pragma once

#include <algorithm>

#include "game/state/language.hpp"
#include "game/state/world.hpp"
#include "names/art/keys.hpp"
#include "names/art/panels/energy.hpp"
#include "names/sounds/sound_click.hpp"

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

/// The keys whose caps `sprite_key_caps` shows, in the order of its frames. Esc stands for the back
/// key, which Backspace raises too.
inline constexpr std::array key_caps{
    Key::back,       Key::enter,      Key::left,       Key::right,      Key::space,
    letter_key('A'), letter_key('B'), letter_key('C'), letter_key('D'), letter_key('E'),
    letter_key('F'), letter_key('G'), letter_key('H'), letter_key('L'), letter_key('M'),
    letter_key('P'), letter_key('R'), letter_key('S'), digit_key(1),    digit_key(2),
    digit_key(3),    digit_key(4),    digit_key(5),    digit_key(6),    digit_key(7),
    digit_key(8),    digit_key(9)};

/// A cap stands beside a button; a badge is smaller, and sits in a corner of the touch zone of a
/// round button, beside the button, where a cap would not fit.
enum class KeyCapSize { cap, badge };

/// Shows the keyboard's key that works a button, centred at `at`.
inline void draw_key_cap(Canvas& canvas, Key key, Point at, KeyCapSize size = KeyCapSize::cap) {
  const auto* cap = std::ranges::find(key_caps, key);
  if (cap == key_caps.end()) return;
  const auto frame = static_cast<int>(cap - key_caps.begin());
  const int first_badge = static_cast<int>(key_caps.size());
  canvas.draw(sprite_key_caps, size == KeyCapSize::badge ? first_badge + frame : frame, at);
}

inline void add_whole_display_zone(World& world, Key key) {
  world.input.add_zone({0, 0, world.global.ww, world.global.hh}, key);
}

}  // namespace vusk
