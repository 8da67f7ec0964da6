#pragma once

#include <optional>

#include "runtime/geometry.hpp"

namespace vusk {

/// Which part of the room the display shows: one room pixel to a display pixel, and never
/// anything outside the room.
class Camera {
 public:
  Camera() = default;
  Camera(Size display, Size room);

  /// Frames the feet of someone who stands at a point, at once.
  void jump_to(Point feet);
  /// Keeps them framed. While they are in the air the view holds its height as long as it can.
  void follow(Point feet, bool on_ground);
  /// Called once a step.
  void move();

  const Box& view() const { return view_; }

 private:
  Point corner_for(Point feet) const;
  void place(Point corner);

  Size display_;
  Size room_;
  std::optional<Point> framed_;
  Point corner_;
  Box view_;  ///< On whole pixels.
};

}  // namespace vusk
