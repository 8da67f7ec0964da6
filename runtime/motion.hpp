// The two ways in which the runtime moves an instance by itself.
#pragma once

#include <span>
#include <vector>

#include "runtime/geometry.hpp"

namespace vusk {

class Motion {
 public:
  double speed = 0;  ///< Pixels per step; a negative speed moves backward.

  void set_direction(double degrees) { heading_ = heading(normalised(degrees)); }

  Point velocity() const { return heading_ * speed; }

 private:
  Point heading_{1, 0};
};

/// Straight legs from point to point.
class PathShape {
 public:
  explicit PathShape(std::span<const Point> points);

  double length() const { return length_; }

  /// Relative to the first point.
  Point point_at(double distance) const {
    const Leg* leg = legs_.data();
    while (leg != &legs_.back() && distance > leg[1].begins_at) ++leg;
    return leg->from + leg->heading * (distance - leg->begins_at);
  }

 private:
  struct Leg {
    double begins_at;
    Point from;
    Point heading;
  };

  std::vector<Leg> legs_;
  double length_ = 0;
};

/// Goes back and forth along a path, landing exactly on each end before it turns.
class PathFollower {
 public:
  PathFollower() = default;
  PathFollower(const PathShape& shape, Point start, double speed)
      : shape_(&shape), start_(start), speed_(speed) {}

  bool is_following() const { return shape_ != nullptr; }

  /// From 0 at the first point to 1 at the last.
  double position() const { return distance_ / shape_->length(); }

  Point advance() {
    distance_ += speed_;
    if (!between(0, distance_, shape_->length())) {
      distance_ = speed_ > 0 ? shape_->length() : 0;
      speed_ = -speed_;
    }
    return start_ + shape_->point_at(distance_);
  }

 private:
  const PathShape* shape_ = nullptr;
  Point start_;
  double speed_ = 0;
  double distance_ = 0;
};

}  // namespace vusk
