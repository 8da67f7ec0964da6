#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/asset_ids.hpp"
#include "runtime/geometry.hpp"

namespace vusk {

struct Picture {
  Sprite sprite = Sprite::none;
  int frame = 0;      ///< Always one that the sprite has.
  Point at;           ///< Where its origin goes.
  Point scale{1, 1};  ///< About the origin; a negative factor mirrors it.
  std::optional<Box> clip;
  double opacity = 1;  ///< Of the whole picture, from 0 to 1.
};

/// The point of a text that is put at its place.
enum class TextAnchor { left_middle, right_bottom };

/// In `font_grobold`, the game's lettering: white, outlined in ink.
struct Text {
  std::string text;
  Point at;
  TextAnchor anchor{};
};

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
};

struct Fill {
  Box box;
  Rgb colour;
};

using DrawCommand = std::variant<Picture, Text, Fill>;

/// One frame, back to front. It covers the whole display.
struct DrawList {
  std::vector<DrawCommand> backdrop;  ///< In display pixels.
  std::vector<DrawCommand> scene;     ///< In room pixels, of which `view` is shown.
  std::vector<DrawCommand> gui;       ///< In display pixels.
  Box view;
};

}  // namespace vusk
