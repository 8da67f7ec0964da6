#include "runtime/camera.hpp"

#include <algorithm>
#include <cmath>

namespace vusk {
namespace {

/// The feet stand this share of the view's height above its bottom: the floor ahead shows, and
/// most of the view is what lies above it.
constexpr double feet_above_bottom_share = 0.27;
/// A runner's view lies up to this share of its width further ahead: as the view trails a little
/// behind someone who runs, about 61% of it is then before him.
constexpr double lead_share = 0.16;
/// The lead swings round smoothly when he turns: it never changes faster than this...
constexpr double lead_px_per_step = 6;
/// ...nor gains or loses speed faster than this, so the view never jerks...
constexpr double lead_px_per_step_squared = 0.25;
/// ...and it slows as it nears where it is going.
constexpr double lead_ease_share = 0.05;

/// The view follows across as a spring that is critically damped, at this many radians a step:
/// when he turns, it slows, stops and turns with him, and it never overshoots.
constexpr double pan_rate_per_step = 0.25;
constexpr double pan_px_per_step = 24;  // Faster than anyone runs with the lead swinging round.

constexpr double still_jump_px = 380;        // A jump up to this height does not move the view.
constexpr double rise_share_per_step = 0.1;  // Prompt on a climb to a new floor.
constexpr double fall_share_per_step = 0.2;

/// A drop of more than a step or two makes the view look further down, up to this far below
/// the feet, so that the end of a fall shows before he lands.
constexpr double drop_before_looking_px = 128;
constexpr double fall_look_px = 400;
/// Once on the ground again, the view comes back up this gently.
constexpr double look_back_px_per_step = 5;

double towards(double from, double to, double most) {
  return from + std::clamp(to - from, -most, most);
}

}  // namespace

Camera::Camera(Size display, Size room) : display_(display), room_(room) { place(corner_for({})); }

void Camera::jump_to(Point feet) {
  framing_ = Framing{.feet = feet, .floor = feet.y, .takeoff = feet.y};
  lead_ = full_lead();
  lead_speed_ = 0;
  look_down_ = 0;
  pan_speed_ = 0;
  place(corner_for({feet.x + lead_, feet.y}));
}

void Camera::follow(Point feet, bool on_ground) {
  Framing framing = framing_.value_or(Framing{.feet = feet, .floor = feet.y, .takeoff = feet.y});
  lead_the_way(feet.x - framing.feet.x);
  if (on_ground) {
    framing.floor = framing.takeoff = feet.y;
  } else {
    framing.floor = std::clamp(framing.floor, feet.y, feet.y + still_jump_px);
  }
  framing.feet = feet;
  look_down(framing, on_ground);
  framing_ = framing;
}

void Camera::lead_the_way(double run_px) {
  const double ahead = full_lead();
  const double wanted =
      std::abs(run_px) < running_px_per_step ? lead_ : std::copysign(ahead, run_px);
  const double speed =
      std::clamp((wanted - lead_) * lead_ease_share, -lead_px_per_step, lead_px_per_step);
  lead_speed_ = towards(lead_speed_, speed, lead_px_per_step_squared);
  lead_ = std::clamp(lead_ + lead_speed_, -ahead, ahead);
}

void Camera::look_down(const Framing& framing, bool on_ground) {
  if (on_ground) {
    look_down_ = std::max(look_down_ - look_back_px_per_step, 0.0);
    return;
  }
  const double dropped = framing.feet.y - framing.takeoff - drop_before_looking_px;
  look_down_ = std::clamp(dropped, look_down_, fall_look_px);
}

void Camera::move() {
  if (!framing_) return;
  const Point framed{framing_->feet.x + lead_, framing_->floor + look_down_};
  const Point way = corner_for(framed) - corner_;
  const double pull = pan_rate_per_step * pan_rate_per_step * way.x;
  const double drag = 2 * pan_rate_per_step * pan_speed_;
  pan_speed_ = std::clamp(pan_speed_ + pull - drag, -pan_px_per_step, pan_px_per_step);
  const Point corner =
      corner_ + Point{pan_speed_, way.y * (way.y > 0 ? fall_share_per_step : rise_share_per_step)};
  if (corner.x < 0 || corner.x > rightmost()) pan_speed_ = 0;
  place({std::clamp(corner.x, 0.0, rightmost()), corner.y});
}

/// A room that is too small for the view lies in its bottom left corner.
Point Camera::corner_for(Point framed) const {
  const double left = framed.x - display_.width / 2;
  const double top = framed.y + feet_above_bottom_share * display_.height - display_.height;
  return {std::clamp(left, 0.0, rightmost()),
          std::min(std::max(top, 0.0), room_.height - display_.height)};
}

double Camera::full_lead() const { return lead_share * display_.width; }

double Camera::rightmost() const { return std::max(room_.width - display_.width, 0.0); }

void Camera::place(Point corner) {
  corner_ = corner;
  view_ = Box::sized(std::round(corner.x), std::round(corner.y), display_.width, display_.height);
}

}  // namespace vusk
