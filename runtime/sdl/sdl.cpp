#include "runtime/sdl/sdl.hpp"

#include <SDL_image.h>

#include <mutex>

#include "runtime/asset_error.hpp"

namespace vusk {

OwnedSurface to_premultiplied(OwnedSurface surface) {
  // A decoded PNG only has red and blue the other way round, which is no reason for a second copy.
  const bool swapped = surface->format->format == SDL_PIXELFORMAT_ABGR8888;
  if (!swapped && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    surface.reset(checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                          "a picture cannot be converted"));
  }
  const Surface pixels = pixels_of(*surface);
  for (int y = 0; y < pixels.height; ++y) {
    std::transform(pixels.row(y), pixels.row(y) + pixels.width, pixels.row(y), [=](Pixel it) {
      const Pixel turned = (it & 0xff00ff00U) | (it >> 16U & 0xffU) | (it & 0xffU) << 16U;
      return premultiplied(swapped ? turned : it);
    });
  }
  return surface;
}

OwnedSurface load_png(const std::filesystem::path& file) {
  // Pictures are loaded on several threads, and the decoder's own first-use check is not safe
  // there.
  static std::once_flag decoder_ready;
  std::call_once(decoder_ready, IMG_Init, IMG_INIT_PNG);
  OwnedSurface surface(IMG_Load(file.c_str()));
  if (!surface) throw AssetError(file, SDL_GetError());
  return surface;
}

}  // namespace vusk
