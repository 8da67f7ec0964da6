#pragma once

#include <optional>

#include "runtime/geometry.hpp"
#include "runtime/wall_index.hpp"

namespace vusk {

/// Moving less than this in a step is standing: the view keeps its lead as it is.
inline constexpr double running_px_per_step = 1;

/// Which part of the room the display shows: one room pixel to a display pixel, and nothing
/// beside or below the room; above it, only as far as `headroom` lets it rise. It frames the way
/// ahead: the feet low in the view, more of the room before a runner than behind him, the floor
/// beyond a ledge that he heads for, and the end of a long fall before he lands.
class Camera {
 public:
  /// Over a room whose top is open, the view may rise this share of its height further: the
  /// backdrop reaches there, and it leaves room to frame the highest route.
  static constexpr double headroom_share = 0.4;

  Camera() = default;
  /// `headroom` is how far above the room's top the view may rise as it frames someone.
  Camera(Size display, Size room, double headroom = 0);

  /// Frames the feet of someone who stands at a point, at once, looking to the right.
  void jump_to(Point feet);
  /// Keeps them framed, looking at the room's walls ahead of him. While they are in the air the
  /// view holds its height as long as it can.
  void follow(Point feet, bool on_ground, const WallIndex& walls);
  /// Called once a step.
  void move();

  const Box& view() const { return view_; }
  double headroom() const { return headroom_; }

 private:
  struct Framing {
    Point feet;
    double floor = 0;         ///< Where the feet stood last, or the highest they may rise unseen.
    double takeoff = 0;       ///< The floor that they left, in the air.
    double takeoff_look = 0;  ///< How far below it the view looked as they left it.
  };

  void lead_the_way(double run_px);
  double look_ahead(Point feet, const WallIndex& walls) const;
  void look_down(const Framing& framing, bool on_ground);
  Point corner_for(Point framed) const;
  double full_lead() const;
  /// The furthest that the view's left edge goes.
  double rightmost() const;
  void place(Point corner);

  Size display_;
  Size room_;
  double headroom_ = 0;
  std::optional<Framing> framing_;
  double lead_ = 0;        ///< How far ahead of the feet the view's middle lies.
  double lead_speed_ = 0;  ///< How fast that changes, in px a step.
  double heading_ = 1;     ///< The way that he last ran: 1 right, -1 left.
  double look_down_ = 0;   ///< How far below the floor the view looks: over a ledge, in a fall.
  double fall_look_ = 0;   ///< Of that, what a fall has made it look, in the air.
  double pan_speed_ = 0;   ///< Of the view across the room, in px a step.
  Point corner_;
  Box view_;  ///< On whole pixels.
};

}  // namespace vusk
