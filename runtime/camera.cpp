#include "runtime/camera.hpp"

namespace vusk {
namespace {

constexpr double view_below_feet_px = 480;  // Keeps the floor ahead above the fire button.
constexpr double still_jump_px = 380;       // A jump up to this height does not move the view.
constexpr double pan_px_per_step = 24;      // Faster than anyone runs.
constexpr double rise_share_per_step = 0.06;
constexpr double fall_share_per_step = 0.2;  // Quick, to show where a fall ends.

}  // namespace

Camera::Camera(Size display, Size room) : display_(display), room_(room) { place(corner_for({})); }

void Camera::jump_to(Point feet) {
  framed_ = feet;
  place(corner_for(feet));
}

void Camera::follow(Point feet, bool on_ground) {
  const double floor = on_ground ? feet.y : framed_.value_or(feet).y;
  framed_ = {feet.x, std::clamp(floor, feet.y, feet.y + still_jump_px)};
}

void Camera::move() {
  if (!framed_) return;
  const Point way = corner_for(*framed_) - corner_;
  place(corner_ + Point{std::clamp(way.x, -pan_px_per_step, pan_px_per_step),
                        way.y * (way.y > 0 ? fall_share_per_step : rise_share_per_step)});
}

/// A room that is too small for the view lies in its bottom left corner.
Point Camera::corner_for(Point feet) const {
  const double left = feet.x - display_.width / 2;
  const double top = feet.y + view_below_feet_px - display_.height;
  return {std::max(std::min(left, room_.width - display_.width), 0.0),
          std::min(std::max(top, 0.0), room_.height - display_.height)};
}

void Camera::place(Point corner) {
  corner_ = corner;
  view_ = Box::sized(std::round(corner.x), std::round(corner.y), display_.width, display_.height);
}

}  // namespace vusk
