/*
 * Draws SVG elements into pixels with librsvg and Cairo, and measures how far they reach. Both
 * paths wrap the elements in a small document through parse, which moves the box's corner to zero,
 * and turn library errors into exceptions through raise. Cairo draws straight into the image's own
 * memory, which is then converted in place.
 */
#include "tools/bake/picture/rasterise.hpp"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "runtime/owned.hpp"

namespace vusk::bake {
namespace {

using Drawing = Owned<RsvgHandle, g_object_unref>;

/// Far more than any display shows; a picture past it would take gigabytes.
constexpr double longest_side_px = 8192;

// Takes ownership of the error and does nothing on null. The exception copies the message before
// the error is freed.
void raise(GError* raw_error) {
  const Owned<GError, g_error_free> error(raw_error);
  if (error) throw std::runtime_error(error->message);
}

Drawing parse(const std::string& elements, const Box& box) {
  const std::string svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
      R"svg(<g transform="translate({} {})" stroke-linejoin="round" stroke-linecap="round">)svg"
      "{}</g></svg>",
      box.width(), box.height(), -box.left, -box.top, elements);
  GError* error = nullptr;
  Drawing drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  raise(error);
  return drawing;
}

/// Cairo keeps a pixel as one number, alpha in its top byte and multiplied into the colours.
Colour from_cairo(Colour bytes) {
  std::uint32_t pixel = 0;
  std::memcpy(&pixel, &bytes, sizeof pixel);
  const std::uint32_t alpha = pixel >> 24U;
  // Also avoids dividing by zero below, where half the alpha is added to round: a stored 64 at
  // alpha 128 gives 16384 / 128 = 128.
  if (alpha == 0) return {};
  const auto channel = [&](unsigned shift) {
    return static_cast<std::uint8_t>((((pixel >> shift) & 255U) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Box reach_of(const std::string& elements) {
  constexpr double margin_px = 24;  // For glows and lettering, which are measured too tightly.
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(parse(elements, {0, 0, 1, 1}).get(), nullptr, &viewport, &ink,
                                     nullptr, &error);
  raise(error);
  // Rounds outward to whole pixels, so ink from -3.2 to 6.8 counts as -4 to 7 before the margin.
  return Box{std::floor(ink.x), std::floor(ink.y), std::ceil(ink.x + ink.width),
             std::ceil(ink.y + ink.height)}
      .grown(margin_px);
}

Image rasterise(const std::string& elements, const Box& box) {
  // Written as a negated test so that a size that is not a number fails too. It comes before the
  // image is allocated.
  if (!(box.width() <= longest_side_px && box.height() <= longest_side_px)) {
    throw std::runtime_error(fmt::format("it is {} x {} px, and no picture may be over {} x {}",
                                         box.width(), box.height(), longest_side_px,
                                         longest_side_px));
  }
  // Starts out transparent, and keeps the box's corner as its offset from the origin. The casts
  // drop fractions, so the box should have whole edges.
  Image image{static_cast<int>(box.width()), static_cast<int>(box.height()),
              static_cast<int>(box.left), static_cast<int>(box.top)};
  // The surface borrows the pixels, so they must stay where they are until it is finished.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
      image.height, image.width * static_cast<int>(sizeof(Colour))));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, box.width(), box.height()};
  GError* error = nullptr;
  rsvg_handle_render_document(parse(elements, box).get(), cairo.get(), &viewport, &error);
  raise(error);
  // Completes pending drawing and ends Cairo's use of the memory, so it has to come before the
  // pixels are read and rewritten.
  cairo_surface_finish(surface.get());
  for (Colour& pixel : image.pixels) pixel = from_cairo(pixel);
  return image;
}

}  // namespace vusk::bake
