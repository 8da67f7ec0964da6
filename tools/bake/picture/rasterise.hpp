#pragma once

#include <string>

#include "runtime/geometry.hpp"
#include "tools/bake/picture/image.hpp"

namespace vusk::bake {

/// A box of whole pixels that is sure to hold all that these SVG elements draw.
Box reach_of(const std::string& elements);

/// What these SVG elements draw inside `box`.
Image rasterise(const std::string& elements, const Box& box);

}  // namespace vusk::bake
