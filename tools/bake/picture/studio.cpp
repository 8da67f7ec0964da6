/*
 * Takes the frames of a sprite through the two steps of drawing, and finds the box that holds the
 * results. compose_frames turns the frames into SVG elements, and paint_frame later turns such
 * elements into a trimmed image. Both run their work through in_frame, which adds the place of a
 * fault to its message.
 */
#include "tools/bake/picture/studio.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "tools/bake/picture/compose.hpp"
#include "tools/bake/picture/rasterise.hpp"

namespace vusk::bake {

namespace {

/// What `work` gives, or what it throws, with the sprite and the frame named.
template <class Work>
auto in_frame(const SpriteSource& sprite, const FrameSource& frame, const Work& work) {
  try {
    return work();
  } catch (const DrawingFault&) {
    throw;  // It names its element already, which may not be the sprite's own.
  } catch (const std::exception& error) {
    // Whatever was caught leaves as a runtime_error, so its own type is lost to the callers.
    throw std::runtime_error(fmt::format("{}.svg: {}, frame {}: {}", sprite.sheet, sprite.name,
                                         frame.index, error.what()));
  }
}

}  // namespace

std::vector<std::string> Studio::compose_frames(const SpriteSource& sprite) const {
  std::vector<std::string> frames;
  for (const FrameSource& frame : sprite.frames) {
    frames.push_back(in_frame(sprite, frame, [&] { return compose(frame, art, texts); }));
  }
  return frames;
}

Image paint_frame(const SpriteSource& sprite, const FrameSource& frame,
                  const std::string& elements) {
  return in_frame(sprite, frame, [&] {
    // Without a box nothing may be cut off, so the area to draw is worked out from the elements.
    return trimmed(rasterise(elements, frame.box ? *frame.box : reach_of(elements)));
  });
}

Box bounds_of(const SpriteSource& sprite, const std::vector<Image>& frames) {
  if (sprite.box) return *sprite.box;
  std::optional<Box> bounds;
  for (const Image& frame : frames) {
    // A frame without pixels must not stretch the bounds. If no frame has pixels, the result is a
    // default Box.
    if (frame.pixels.empty()) continue;
    const Box box = Box::sized(frame.left, frame.top, frame.width, frame.height);
    // The first box is joined with itself, so the bounds never start from a default Box.
    bounds = bounds.value_or(box).joined(box);
  }
  return bounds.value_or(Box{});
}

}  // namespace vusk::bake
