// Reals are compared with a tolerance, so that fifty times 0.2 is 10.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vusk {

inline constexpr double tolerance = 1e-5;

constexpr bool less(double a, double b) { return a < b - tolerance; }
constexpr bool greater(double a, double b) { return less(b, a); }
constexpr bool at_least(double a, double b) { return !less(a, b); }
constexpr bool at_most(double a, double b) { return !greater(a, b); }
constexpr bool equal(double a, double b) { return a >= b - tolerance && a <= b + tolerance; }

/// Both bounds are strict.
constexpr bool between(double low, double value, double high) {
  return less(low, value) && less(value, high);
}

constexpr double sign(double value) {
  if (greater(value, 0)) return 1;
  return less(value, 0) ? -1 : 0;
}

/// The floor, within the tolerance. Defined for every value: what does not fit is clamped, and
/// what is no number is 0.
inline int whole_part(double value) {
  constexpr double limit = std::numeric_limits<int>::max();
  if (std::isnan(value)) return 0;
  const double inside = std::clamp(value + tolerance, -limit, limit);
  const int truncated = static_cast<int>(inside);
  return inside < truncated ? truncated - 1 : truncated;
}

/// A half goes up on both sides of zero, so that tiles a whole number apart stay so.
inline int nearest_whole(double value) { return whole_part(value + 0.5); }

}  // namespace vusk
