/*
 * Crops, copies and encodes pictures. Cropping finds the visible rectangle and leaves the copying
 * to paste, whose clipping copes with the negative offsets this needs. Encoding hands libpng
 * either the pixels as they are or the palette and indices from reduce_colours, and gathers the
 * bytes in memory before the file is written.
 */
#include "tools/bake/picture/image.hpp"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/bake/common/files.hpp"
#include "tools/bake/picture/palette.hpp"

namespace vusk::bake {
namespace {

void set_palette(png_structp png, png_infop info, const std::vector<Colour>& palette) {
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (const Colour colour : palette) {
    colours.push_back({colour.red, colour.green, colour.blue});
    alphas.push_back(colour.alpha);
  }
  const int count = static_cast<int>(palette.size());
  // PLTE holds no alpha, so the alphas go into tRNS, one for each entry in the same order.
  png_set_PLTE(png, info, colours.data(), count);
  png_set_tRNS(png, info, alphas.data(), count, nullptr);
}

}  // namespace

bool is_opaque(const Image& image) {
  return std::ranges::all_of(image.pixels, [](Colour pixel) { return pixel.alpha == 255; });
}

Image trimmed(const Image& image) {
  int left = image.width;
  int top = image.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).alpha == 0) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      // Right and bottom are exclusive: a lone visible pixel at (5, 5) of a 10 x 10 image gives 4
      // to 7 both ways, so a 3 x 3 result.
      right = std::max(right, std::min(x + 2, image.width));
      bottom = std::max(bottom, std::min(y + 2, image.height));
    }
  }
  // A visible pixel makes right at least 1, so 0 means that there was none.
  if (right == 0) return {};
  // Adding the crop to the old offsets keeps the picture in place relative to the origin.
  Image result{right - left, bottom - top, image.left + left, image.top + top};
  paste(image, result, -left, -top);
  return result;
}

// Pixels are replaced, alpha included, not blended.
void paste(const Image& source, Image& target, int x, int y) {
  for (int row = std::max(y, 0); row < std::min(y + source.height, target.height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + source.width, target.width); ++column) {
      target.at(column, row) = source.at(column - x, row - y);
    }
  }
}

void write_png(const Image& image, const std::filesystem::path& file,
               std::optional<int> most_colours) {
  if (image.pixels.empty()) throw std::runtime_error(fmt::format("{} is empty", file.string()));
  std::string bytes;
  const auto append = [](png_structp from, png_bytep data, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(from))->append(data, data + length);
  };
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, append, nullptr);
  // Flat colours pack smaller with no filter.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, image.width, image.height, 8,
               most_colours ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  IndexedPixels indexed;
  if (most_colours) {
    indexed = reduce_colours(image, *most_colours);
    set_palette(png, info, indexed.palette);
  }
  png_write_info(png, info);
  for (std::size_t row = 0; row < image.pixels.size(); row += image.width) {
    // A row is passed as plain bytes, so the members of Colour must stay in the order that
    // PNG_COLOR_TYPE_RGBA expects.
    png_write_row(png, most_colours ? &indexed.indices[row] : &image.pixels[row].red);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  write_if_changed(file, bytes);
}

}  // namespace vusk::bake
