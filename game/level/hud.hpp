#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/state/world.hpp"

namespace vusk {

/// The on-screen buttons of a level, in the order of their frames in `arrow_buttons`.
enum class HudButton { left, right, jump, fire };
inline constexpr std::size_t hud_button_count = 4;

/// As the player would call it.
constexpr std::string_view name_of(HudButton button) {
  switch (button) {
    case HudButton::left: return "left";
    case HudButton::right: return "right";
    case HudButton::jump: return "jump";
    case HudButton::fire: return "fire";
  }
  return "";
}

template <class T>
using PerButton = std::array<T, hud_button_count>;

/// What the run controller noted in its last step. It stands still during a pause.
struct HudState {
  double tempscore = 0;
  bool press_left = false;
  bool press_right = false;
  bool press_up = false;
  bool press_fire = false;
  /// A finger or the mouse has come down in this room. Until then the player is on the keys,
  /// and the buttons are only faint outlines.
  bool touched = false;
  /// How much of its glass each button shows, from 0 to 1: it fades while something that the
  /// player must see is behind it.
  PerButton<double> glass{1, 1, 1, 1};
};

/// How a button is drawn.
struct ButtonLook {
  int frame = 0;       ///< Of `arrow_buttons`.
  Point at;            ///< In display pixels.
  double opacity = 1;  ///< That of its symbol, the most opaque part of it.
};

/// Of each button, how it is drawn in this room, or nothing where it is not.
PerButton<std::optional<ButtonLook>> button_looks(const World& world, const HudState& state);

/// One step of the buttons' looks: a touch turns them to glass, and each fades while an enemy, a
/// shot, a hazard, a pickup or the level end is behind it, and comes back once it has gone.
void fade_buttons(const World& world, HudState& state);

void draw_hud(Canvas& canvas, const World& world, const HudState& state);

}  // namespace vusk
