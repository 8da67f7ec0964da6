#pragma once

#include <utility>

#include "game/state/world.hpp"

namespace vusk {

/// Follows a new touch for a few steps, and then tells the hero carousel whether it was a swipe,
/// and which arrows it pressed meanwhile.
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

  bool holds_arrows() const { return arrow_cards_ != 0; }
  /// Hands over the arrows' presses, which the probe then no longer holds.
  int take_arrow_cards() { return std::exchange(arrow_cards_, 0); }

 private:
  Point start_;
  bool superseded_ = false;
  int arrow_cards_ = 0;  ///< What the arrows pressed since its touch came down ask for.
};

inline constexpr Plain<SwipeProbe> otab;

/// A quick flick lifts before its probe has judged it.
bool is_swipe_under_way(const World& world);

}  // namespace vusk
