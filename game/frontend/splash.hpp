#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// Starts the game up, and shows the logo meanwhile.
class Splash : public Object {
 public:
  void create(World& world);
  void key_release(World& world, Key key);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  int wait_start_ = 250;  ///< Steps.
};

inline constexpr Plain<Splash> controller_generic;

}  // namespace vusk
