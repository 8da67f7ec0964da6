#include "tools/bake/picture/studio.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "tools/bake/picture/compose.hpp"
#include "tools/bake/picture/rasterise.hpp"

namespace vusk::bake {

std::vector<std::string> Studio::compose_frames(const SpriteSource& sprite) const {
  std::vector<std::string> frames;
  try {
    for (const FrameSource& frame : sprite.frames) frames.push_back(compose(frame, art, texts));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}.svg: {}, frame {}: {}", sprite.sheet, sprite.name,
                                         frames.size(), error.what()));
  }
  return frames;
}

Image paint_frame(const FrameSource& frame, const std::string& elements) {
  return trimmed(rasterise(elements, frame.box ? *frame.box : reach_of(elements)));
}

Box bounds_of(const SpriteSource& sprite, const std::vector<Image>& frames) {
  if (sprite.box) return *sprite.box;
  std::optional<Box> bounds;
  for (const Image& frame : frames) {
    if (frame.pixels.empty()) continue;
    const Box box = Box::sized(frame.left, frame.top, frame.width, frame.height);
    bounds = bounds.value_or(box).joined(box);
  }
  return bounds.value_or(Box{});
}

}  // namespace vusk::bake
