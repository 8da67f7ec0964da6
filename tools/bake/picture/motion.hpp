#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

#include "tools/bake/picture/art_library.hpp"

namespace vusk::bake {

/// How one part is moved from where it was drawn.
struct Placement {
  enum Channel { x, y, rotation, scale_x, scale_y, opacity, channel_count };
  std::array<double, channel_count> channels{0, 0, 0, 1, 1, 1};

  /// The SVG transform that does so about a pivot.
  std::string transform(double pivot_x, double pivot_y) const;
};

/// A puppet at one moment.
struct Pose {
  std::map<std::string, Placement> parts;
  std::set<std::string> shown;  ///< The names that v:when and v:unless ask about.
};

struct Timeline {
  double length = 1;  ///< In the unit of the keys' `at`.
  bool loops = true;
  bool linear = false;
};

/// Lays the <v:key> children of `motion`, as they stand at `time`, over `pose`.
void apply_keys(const Element& motion, const Timeline& timeline, double time, Pose& pose);

}  // namespace vusk::bake
