#pragma once

#include "game/frontend/parade.hpp"

namespace vusk {

/// The hub of the menus. Every road into the game passes here, so it loads the player's progress.
class Title : public Object {
 public:
  void create(World& world);
  void key_release(World& world, Key key);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  Parade parade_;
};

inline constexpr Plain<Title> controller_start;

}  // namespace vusk
