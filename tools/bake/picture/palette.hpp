#pragma once

#include <cstdint>
#include <vector>

#include "tools/bake/picture/image.hpp"

namespace vusk::bake {

/// An image as one byte a pixel, which packs to less than half the size.
struct IndexedPixels {
  std::vector<Colour> palette;
  std::vector<std::uint8_t> indices;
};

/// Reduces an image to at most `most_colours`, from 1 to 256. Flat areas keep their exact colours;
/// it is the soft edges and the gradients that give way.
IndexedPixels reduce_colours(const Image& image, int most_colours);

}  // namespace vusk::bake
