#pragma once

#include "game/state/level.hpp"
#include "game/state/world.hpp"

namespace vusk {

/// One level of the chosen chapter at a time, with its best score.
class LevelCarousel : public Object {
 public:
  void create(World& world);
  void key_press(World& world, Key key);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  void show(const World& world, int position);
  void enter(World& world) const;

  Level shown_;
  double score_high_ = 0;
};

inline constexpr Plain<LevelCarousel> controller_level;

}  // namespace vusk
