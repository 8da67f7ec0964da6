#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// Follows a new touch for a few steps, and then turns the hero carousel if it was a swipe.
class SwipeProbe : public Object {
 public:
  static constexpr bool findable = true;

  void create(World& world);
  void ring(World& world);
  void end_step(World& world) { move_to(world.input.pointer()); }

  /// +1 for a swipe to the right, -1 for one to the left, else 0.
  int scr_tab(Point end) const;

 private:
  Point start_;
};

inline constexpr Plain<SwipeProbe> otab;

/// A quick flick lifts before its probe has judged it.
bool is_swipe_under_way(const World& world);

}  // namespace vusk
