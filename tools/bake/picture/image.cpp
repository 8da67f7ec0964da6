#include "tools/bake/picture/image.hpp"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace vusk::bake {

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
      right = std::max(right, std::min(x + 2, image.width));
      bottom = std::max(bottom, std::min(y + 2, image.height));
    }
  }
  if (right == 0) return {};
  Image result{right - left, bottom - top, image.left + left, image.top + top};
  paste(image, result, -left, -top);
  return result;
}

void paste(const Image& source, Image& target, int x, int y) {
  for (int row = std::max(y, 0); row < std::min(y + source.height, target.height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + source.width, target.width); ++column) {
      target.at(column, row) = source.at(column - x, row - y);
    }
  }
}

void write_png(const Image& image, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), &png.message[0]));
  }
}

}  // namespace vusk::bake
