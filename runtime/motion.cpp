/*
 * Turns points into legs that record the distance at which each begins.
 */
#include "runtime/motion.hpp"

#include <stdexcept>

namespace vusk {

PathShape::PathShape(std::span<const Point> points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point way = points[i] - points[i - 1];
    const double leg_length = vusk::length(way);
    // A repeated point gives no direction to divide out.
    if (equal(leg_length, 0)) continue;
    // From (0, 0) to (3, 4), the length is 5 and the heading (0.6, 0.8).
    legs_.push_back({length_, points[i - 1] - points[0], {way.x / leg_length, way.y / leg_length}});
    length_ += leg_length;
  }
  if (legs_.empty()) throw std::invalid_argument("a path needs two different points");
}

}  // namespace vusk
