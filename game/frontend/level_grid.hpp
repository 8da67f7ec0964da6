#pragma once

#include "game/frontend/menu_parts.hpp"

namespace vusk {

/// The chosen chapter's nine levels, four over five, and the way to their best scores.
struct LevelGrid : Object {
  void create(World& world);
  void key_press(World& world, Key key);
  void key_release(World& world, Key key);
  void draw_gui(const World& world, Canvas& canvas) const;
};

inline constexpr Plain<LevelGrid> level_buttons_test;
inline constexpr SpawnerKind controller_level_buttons{.spawn = spawn<level_buttons_test>};

}  // namespace vusk
