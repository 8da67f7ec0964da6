#pragma once

#include "game/state/screen.hpp"
#include "names/art/menus/congratulations.hpp"
#include "names/rooms/level_success.hpp"

namespace vusk {

/// The picture at the end of the game. A tap leads on to the last level's success screen.
struct Congratulations : Object {
  void create(World& world) { add_whole_display_zone(world, Key::enter); }

  void key_press(World& world, Key key) {
    if (key == Key::enter) world.go_to(rooms::level_success);
  }

  void draw_gui(const World& world, Canvas& canvas) const {
    canvas.stretch(sprite_congratulations, 0);
    if (const auto language = as_index(world.global.language, language_count)) {
      canvas.stretch(sprite_congratulations, *language + 1);
    }
  }
};

inline constexpr Plain<Congratulations> controller_congratulations;

}  // namespace vusk
