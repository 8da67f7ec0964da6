// Pixels, with y growing downward; angles in degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/real.hpp"

namespace vusk {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;
};

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box sized(double left, double top, double width, double height) {
    return {left, top, left + width, top + height};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }

  constexpr Box moved(Point by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }
  constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

  /// Scaled about (0, 0); a negative factor mirrors it.
  constexpr Box scaled(double x, double y) const {
    return {std::min(left * x, right * x), std::min(top * y, bottom * y),
            std::max(left * x, right * x), std::max(top * y, bottom * y)};
  }

  /// The smallest box that holds both.
  constexpr Box joined(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  /// What lies in both, if they overlap.
  constexpr Box cut_to(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  /// Touching edges do not overlap.
  constexpr bool overlaps(const Box& other) const {
    return less(left, other.right) && less(other.left, right) && less(top, other.bottom) &&
           less(other.top, bottom);
  }

  /// The right and bottom edges belong to the neighbours.
  constexpr bool contains(Point point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }

  constexpr bool operator==(const Box&) const = default;
};

inline constexpr double radians_per_degree = std::numbers::pi / 180;

inline double length(Point way) { return std::hypot(way.x, way.y); }

/// The same angle, from 0 to below 360.
inline double normalised(double degrees) {
  const double rest = std::fmod(degrees, 360);
  return rest < 0 ? std::fmod(rest + 360, 360) : rest;
}

/// One pixel in a direction.
inline Point heading(double degrees) {
  return {std::cos(degrees * radians_per_degree), -std::sin(degrees * radians_per_degree)};
}

/// The direction of a way; 0 for a way of no length.
inline double direction_of(Point way) {
  if (equal(way.x, 0) && equal(way.y, 0)) return 0;
  return normalised(std::atan2(-way.y, way.x) / radians_per_degree);
}

}  // namespace vusk
