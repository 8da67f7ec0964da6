#pragma once

#include <optional>

#include "runtime/geometry.hpp"

namespace vusk {

/// Moving less than this in a step is standing: the view keeps its lead as it is.
inline constexpr double running_px_per_step = 1;

/// Which part of the room the display shows: one room pixel to a display pixel, and never
/// anything outside the room. It frames the way ahead: the feet low in the view, more of the
/// room before a runner than behind him, and the end of a long fall before he lands.
class Camera {
 public:
  Camera() = default;
  Camera(Size display, Size room);

  /// Frames the feet of someone who stands at a point, at once, looking to the right.
  void jump_to(Point feet);
  /// Keeps them framed. While they are in the air the view holds its height as long as it can.
  void follow(Point feet, bool on_ground);
  /// Called once a step.
  void move();

  const Box& view() const { return view_; }

 private:
  struct Framing {
    Point feet;
    double floor = 0;    ///< Where the feet stood last, or the highest they may rise unseen.
    double takeoff = 0;  ///< The floor that they left, in the air.
  };

  void lead_the_way(double run_px);
  void look_down(const Framing& framing, bool on_ground);
  Point corner_for(Point framed) const;
  double full_lead() const;
  /// The furthest that the view's left edge goes.
  double rightmost() const;
  void place(Point corner);

  Size display_;
  Size room_;
  std::optional<Framing> framing_;
  double lead_ = 0;        ///< How far ahead of the feet the view's middle lies.
  double lead_speed_ = 0;  ///< How fast that changes, in px a step.
  double look_down_ = 0;   ///< How far below the floor the view looks, during and after a fall.
  double pan_speed_ = 0;   ///< Of the view across the room, in px a step.
  Point corner_;
  Box view_;  ///< On whole pixels.
};

}  // namespace vusk
