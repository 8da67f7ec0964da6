#pragma once

#include <array>

#include "game/state/world.hpp"

namespace vusk {

/// Music, sound and language; three links; and the way to the credits.
class Settings : public Object {
 public:
  void create(World& world);
  void key_press(World& world, Key key);
  void key_release(World& world, Key key);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  std::array<bool, 3> link_opened_{};  ///< A link clicks only the first time in a visit.
};

inline constexpr Plain<Settings> controller_settings;

}  // namespace vusk
