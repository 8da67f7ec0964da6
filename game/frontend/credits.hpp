/*
 * Declares the credits screen, whose one piece of state is the page shown, counted from 0.
 */
#pragma once

#include "game/state/world.hpp"

namespace vusk {

class Credits : public Object {
 public:
  void create(World& world);
  void key_press(World& world, Key key);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  int page_ = 0;
};

inline constexpr Plain<Credits> controller_credits;

}  // namespace vusk
