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

/// Before he takes off, the view looks down at the lower floors ahead, so that each shows at
/// least this far above its bottom...
constexpr double landing_above_bottom_px = 80;
/// ...as far ahead as a long jump that ends in a drop comes down...
constexpr double fully_seen_landing_px = 960;
constexpr double farthest_landing_px = 1200;
/// ...with the feet up to this share of the view high for any of them...
constexpr double freely_high_feet_share = 0.39;
/// ...and higher, up to this share, for those below a ledge as near as this: the look gives way to
/// the floor under his feet as soon as it can.
constexpr double near_landing_px = 360;
constexpr double far_landing_px = 640;
constexpr double highest_feet_share = 0.7;
/// A lower stretch no wider than this before a floor at his height is a gap that he jumps across:
/// the view looks into it only as far as the band shows its floor whole.
constexpr double gap_px = 320;
/// The floor ahead is looked at every this many px...
constexpr double probe_px = 32;
/// ...from this far above the feet: a floor up to this high is one that he jumps onto.
constexpr double step_up_px = 224;

/// A drop of more than a step or two makes the view look further down, up to this far below
/// the feet, so that the end of a fall shows before he lands.
constexpr double drop_before_looking_px = 128;
constexpr double fall_look_px = 400;

double towards(double from, double to, double most) {
  return from + std::clamp(to - from, -most, most);
}

/// 1 up to `full_at`, 0 from `none_at`, and smoothly between.
double fading(double distance, double full_at, double none_at) {
  const double share = std::clamp((none_at - distance) / (none_at - full_at), 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

}  // namespace

Camera::Camera(Size display, Size room, double headroom)
    : display_(display), room_(room), headroom_(headroom) {
  // Until it frames someone, it shows the top left of the room.
  place({0, std::min(room.height - display.height, 0.0)});
}

void Camera::jump_to(Point feet) {
  framing_ = Framing{.feet = feet, .floor = feet.y, .takeoff = feet.y};
  lead_ = full_lead();
  lead_speed_ = 0;
  heading_ = 1;
  look_down_ = 0;
  fall_look_ = 0;
  pan_speed_ = 0;
  place(corner_for({feet.x + lead_, feet.y}));
}

void Camera::follow(Point feet, bool on_ground, const WallIndex& walls) {
  Framing framing = framing_.value_or(Framing{.feet = feet, .floor = feet.y, .takeoff = feet.y});
  const double run_px = feet.x - framing.feet.x;
  if (std::abs(run_px) >= running_px_per_step) heading_ = std::copysign(1.0, run_px);
  lead_the_way(run_px);
  if (on_ground) {
    framing.floor = framing.takeoff = feet.y;
    framing.takeoff_look = look_ahead(feet, walls);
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

/// How far down the view looks so that the floors ahead, where he could come down, show.
double Camera::look_ahead(Point feet, const WallIndex& walls) const {
  const double feet_px = feet_above_bottom_share * display_.height;
  const double freely_px = (freely_high_feet_share - feet_above_bottom_share) * display_.height;
  const double most_px = (highest_feet_share - feet_above_bottom_share) * display_.height;
  // The lines looked along stand still in the room, between the walls' edges, so that the view
  // moves smoothly as he runs past them.
  const double first = (std::floor(feet.x / probe_px) + 0.5) * probe_px;
  double look = 0;
  double low_from = 0;  // Where the floor that the view need not look down for ended.
  double low = 0;       // How far it would look for what lies lower beyond that...
  double in_gap = 0;    // ...and if that is a gap, for floors that the band shows whole.
  for (double x = first; std::abs(x - feet.x) <= farthest_landing_px; x += heading_ * probe_px) {
    const double ahead = std::abs(x - feet.x);
    const std::optional<double> floor =
        walls.floor_at(x, feet.y - step_up_px, feet.y + display_.height);
    const double needed = floor ? *floor - feet.y + landing_above_bottom_px - feet_px : -1;
    if (floor && needed <= 0) {
      // A floor that he comes down on at his height: what lay lower before it was a gap that he
      // jumps across, if it was narrow.
      look = std::max(look, ahead - low_from > gap_px ? low : in_gap);
      low = in_gap = 0;
      low_from = ahead;
      continue;
    }
    if (!floor) continue;
    const double seen = fading(ahead, fully_seen_landing_px, farthest_landing_px);
    const double near = fading(ahead, near_landing_px, far_landing_px);
    low = std::max(low, std::min(needed, seen * (freely_px + (most_px - freely_px) * near)));
    if (needed <= freely_px) in_gap = std::max(in_gap, seen * needed);
  }
  return std::max(look, low);
}

void Camera::look_down(const Framing& framing, bool on_ground) {
  if (on_ground) {
    // Back at once: the view itself eases up to the new floor.
    look_down_ = framing.takeoff_look;
    fall_look_ = 0;
    return;
  }
  // In the air it keeps in sight the floor that it showed at the take-off, and looks further down
  // as a fall goes on.
  const double held = framing.takeoff + framing.takeoff_look - framing.floor;
  const double dropped = framing.feet.y - framing.takeoff - drop_before_looking_px;
  fall_look_ = std::clamp(dropped, fall_look_, fall_look_px);
  look_down_ = std::max(held, fall_look_);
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
          std::min(std::max(top, -headroom_), room_.height - display_.height)};
}

double Camera::full_lead() const { return lead_share * display_.width; }

double Camera::rightmost() const { return std::max(room_.width - display_.width, 0.0); }

void Camera::place(Point corner) {
  corner_ = corner;
  view_ = Box::sized(std::round(corner.x), std::round(corner.y), display_.width, display_.height);
}

}  // namespace vusk
