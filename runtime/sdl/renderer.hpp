#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "runtime/draw_list.hpp"
#include "runtime/sdl/picture_cache.hpp"

namespace vusk {

/// Paints draw lists with the processor alone. Pictures are scaled as they are loaded, so a frame
/// is mostly copying, and looks the same with a graphics card, without one, and in a screenshot.
class Renderer {
 public:
  /// `scale` is the surface's pixels to one of the display's.
  Renderer(const Catalog& catalog, double scale)
      : catalog_(catalog), scale_(scale), cache_(catalog) {}

  /// Loads all that `ahead` draws, and lets go of every other picture.
  void prepare(const DrawList& ahead);

  /// Loads first whatever was not prepared.
  void paint(const DrawList& frame, const Surface& target);

  double scale() const { return scale_; }
  std::size_t pages_loaded() const { return cache_.pages_loaded(); }

 private:
  struct Layer {
    std::span<const DrawCommand> commands;
    Point view;
    bool zooms = false;  ///< Here a picture's scale changes all the time, so it is not cached.

    bool is_zoomed(const Picture& picture) const { return zooms && std::abs(picture.scale.x) != 1; }
  };

  static std::array<Layer, 3> layers_of(const DrawList& list);
  void list_frames(const DrawList& list);
  ScaledFrame source_of(const Picture& picture, const Layer& layer) const;
  void paint(const Picture& picture, const Layer& layer, const Surface& target) const;
  void paint(const Text& text, const Layer& layer, const Surface& target);
  void paint(const Fill& box, const Layer& layer, const Surface& target) const;
  int on_surface(double coordinate, double view) const;
  Rect on_surface(const Box& box, const Layer& layer) const;

  const Catalog& catalog_;
  double scale_;
  PictureCache cache_;
  std::vector<ScaledFrame> frames_;  ///< Kept only to save allocating it for each frame.
  std::map<std::pair<std::string, TextAnchor>, Bitmap> texts_;
};

}  // namespace vusk
