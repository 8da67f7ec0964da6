#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// Follows a new touch for a few steps, and then turns the hero carousel if it was a swipe.
class SwipeProbe : public Object {
 public:
  static constexpr bool findable = true;

  void create(World& world);
  void ring(World& world);
  void step(World& world);
  void end_step(World& world);

  /// Where its touch is now, or was when another one took the pointer over.
  Point finger(const World& world) const;
  /// +1 for a swipe to the right, -1 for one to the left, else 0.
  int scr_tab(Point end) const;

 private:
  Point start_;
  bool superseded_ = false;
};

inline constexpr Plain<SwipeProbe> otab;

/// A quick flick lifts before its probe has judged it.
bool is_swipe_under_way(const World& world);

}  // namespace vusk
