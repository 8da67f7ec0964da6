/*
 * Turns a draw list into pixels in three layers, backdrop, scene and gui, each over the one
 * before. Preparing and painting both list the frames that are not blank, at the scale to be
 * drawn, and pass them to the cache. The painting then looks each up by the same source_of, so a
 * scale worked out in another way would not be found. Only the scene follows the view and can
 * zoom.
 */
#include "runtime/sdl/renderer.hpp"

#include <algorithm>

#include "runtime/raster/blit.hpp"
#include "runtime/sdl/lettering.hpp"

namespace vusk {

void Renderer::prepare(const DrawList& ahead) {
  list_frames(ahead);
  // Dropping comes before loading, so that the old pictures and the new do not fill memory
  // together.
  cache_.keep_only(frames_);
  cache_.load(frames_);
}

void Renderer::paint(const DrawList& frame, const Surface& target) {
  list_frames(frame);
  // Nothing is dropped here, so what was prepared for later frames stays.
  cache_.load(frames_);
  for (const Layer& layer : layers_of(frame)) {
    for (const DrawCommand& command : layer.commands) {
      std::visit([&](const auto& it) { paint(it, layer, target); }, command);
    }
  }
}

std::array<Renderer::Layer, 3> Renderer::layers_of(const DrawList& list) {
  // The spans point into the list, which must outlive the layers.
  return {{{list.backdrop}, {list.scene, {list.view.left, list.view.top}, true}, {list.gui}}};
}

void Renderer::list_frames(const DrawList& list) {
  frames_.clear();
  for (const Layer& layer : layers_of(list)) {
    for (const DrawCommand& command : layer.commands) {
      const auto* picture = std::get_if<Picture>(&command);
      if (picture != nullptr && !catalog_[picture->sprite].frames[picture->frame].is_blank()) {
        frames_.push_back(source_of(*picture, layer));
      }
    }
  }
}

ScaledFrame Renderer::source_of(const Picture& picture, const Layer& layer) const {
  // The sign is left out, so a mirrored picture shares the bitmap and is flipped as it is copied:
  // -1 at a surface scale of 1.5 is cached as 1.5. A zoomed one is cached at scale 1 and scaled
  // while it is painted.
  const Point scale = Point{std::abs(picture.scale.x), std::abs(picture.scale.y)} * scale_;
  return {picture.sprite, picture.frame, layer.is_zoomed(picture) ? Point{1, 1} : scale};
}

void Renderer::paint(const Picture& picture, const Layer& layer, const Surface& target) const {
  if (catalog_[picture.sprite].frames[picture.frame].is_blank()) return;
  const auto opacity = static_cast<unsigned>(
      nearest_whole(std::clamp(picture.opacity, 0.0, 1.0) * static_cast<double>(full_weight)));
  const Bitmap& bitmap = cache_[source_of(picture, layer)];
  const Rect clip =
      picture.clip ? on_surface(*picture.clip, layer).cut_to(target.rect()) : target.rect();
  if (layer.is_zoomed(picture)) {
    // The place stays fractional here, whereas the plain copy below goes to whole pixels. The
    // horizontal scale serves for both directions.
    blit_zoomed(target, clip, bitmap, (picture.at - layer.view) * scale_, picture.scale.x * scale_,
                opacity);
    return;
  }
  blit(target, clip, bitmap,
       {on_surface(picture.at.x, layer.view.x), on_surface(picture.at.y, layer.view.y),
        picture.scale.x < 0, picture.scale.y < 0, opacity});
}

void Renderer::paint(const Text& text, const Layer& layer, const Surface& target) {
  // Texts stay for the renderer's life, whatever is prepared. The words and the anchor are enough
  // of a key because set_text reads nothing else of the text and the scale is fixed.
  const auto [entry, is_new] = texts_.try_emplace({text.text, text.anchor});
  if (is_new) entry->second = set_text(catalog_.font_file(), text, scale_);
  blit(target, target.rect(), entry->second,
       {on_surface(text.at.x, layer.view.x), on_surface(text.at.y, layer.view.y)});
}

void Renderer::paint(const Fill& box, const Layer& layer, const Surface& target) const {
  const Rgb colour = box.colour;
  // Opaque, with red above green above blue: 42, 23, 51 becomes 0xff2a1733.
  fill(target, on_surface(box.box, layer).cut_to(target.rect()),
       0xff000000U | Pixel{colour.red} << 16U | Pixel{colour.green} << 8U | colour.blue);
}

/// The view is rounded apart, so that things which stand still never shift against each other.
int Renderer::on_surface(double coordinate, double view) const {
  // At scale 1, things at 20 and 30.3 lie at 10 and 20 for a view of 10.4, and at 9 and 19 for
  // 10.6. Rounding the difference instead would move the first and leave the second at 20.
  return nearest_whole(coordinate * scale_) - nearest_whole(view * scale_);
}

// Each edge is rounded by itself, so boxes that share an edge meet without a gap.
Rect Renderer::on_surface(const Box& box, const Layer& layer) const {
  return {on_surface(box.left, layer.view.x), on_surface(box.top, layer.view.y),
          on_surface(box.right, layer.view.x), on_surface(box.bottom, layer.view.y)};
}

}  // namespace vusk
