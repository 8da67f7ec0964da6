#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vusk::bake {

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  bool operator==(const Colour&) const = default;
};

/// Pixels whose colours are not multiplied by their alpha.
struct Image {
  int width = 0;
  int height = 0;
  int left = 0;  ///< Of the first pixel, relative to the sprite's origin.
  int top = 0;
  std::vector<Colour> pixels = std::vector<Colour>(static_cast<std::size_t>(width) * height);

  Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;
};

bool is_opaque(const Image& image);

/// Without its transparent margins, but for one pixel that lets a scaled edge fade out.
Image trimmed(const Image& image);

/// Copies the part of `source` that falls inside `target` when put at (x, y).
void paste(const Image& source, Image& target, int x, int y);

/// In full colour, or with a palette of at most `most_colours`.
void write_png(const Image& image, const std::filesystem::path& file,
               std::optional<int> most_colours = std::nullopt);

}  // namespace vusk::bake
