#include "tools/bake/picture/palette.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>

namespace vusk::bake {
namespace {

/// A colour of the image, and how well the palette serves it so far.
struct Shade {
  Colour colour;
  double pixels = 0;
  double error = std::numeric_limits<float>::max();
  std::uint8_t nearest = 0;
};

/// Squared, and as seen: the fainter a pixel, the less its colour matters.
double difference(Colour a, Colour b) {
  const auto squared = [](double value) { return value * value; };
  double sum = squared(a.alpha - b.alpha);
  for (const auto channel : {&Colour::red, &Colour::green, &Colour::blue}) {
    sum += squared((a.*channel * a.alpha - b.*channel * b.alpha) / 255.0);
  }
  return sum;
}

}  // namespace

IndexedPixels reduce_colours(const Image& image, int most_colours) {
  std::map<std::uint32_t, Shade> shades;
  std::vector<const Shade*> shade_of_pixel;
  shade_of_pixel.reserve(image.pixels.size());
  Shade* current = nullptr;
  for (const Colour pixel : image.pixels) {
    if (current == nullptr || current->colour != pixel) {
      current =
          &shades.try_emplace(std::bit_cast<std::uint32_t>(pixel), Shade{pixel}).first->second;
    }
    ++current->pixels;
    shade_of_pixel.push_back(current);
  }

  // Each new entry goes to the shade whose absence shows most.
  IndexedPixels result;
  const auto harm = [](const auto& entry) { return entry.second.pixels * entry.second.error; };
  while (result.palette.size() < std::min<std::size_t>(most_colours, shades.size())) {
    const Colour chosen = std::ranges::max_element(shades, {}, harm)->second.colour;
    for (auto& [key, shade] : shades) {
      if (const double error = difference(shade.colour, chosen); error < shade.error) {
        shade.error = error;
        shade.nearest = static_cast<std::uint8_t>(result.palette.size());
      }
    }
    result.palette.push_back(chosen);
  }

  result.indices.reserve(shade_of_pixel.size());
  for (const Shade* shade : shade_of_pixel) result.indices.push_back(shade->nearest);
  return result;
}

}  // namespace vusk::bake
