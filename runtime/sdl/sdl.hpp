#pragma once

#include <SDL.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/owned.hpp"
#include "runtime/raster/surface.hpp"

namespace vusk {

/// What failed, and why in SDL's words.
struct SdlError : std::runtime_error {
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <class T>
T* checked(T* result, const char* what) {
  if (result == nullptr) throw SdlError(what);
  return result;
}

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Of a surface with 32 bits to a pixel.
inline Surface pixels_of(const SDL_Surface& surface) {
  return {static_cast<Pixel*>(surface.pixels), surface.w, surface.h,
          surface.pitch / static_cast<int>(sizeof(Pixel))};
}

/// Turns a surface of any format, in place if it can, into one of our pixels.
OwnedSurface to_premultiplied(OwnedSurface surface);

/// Throws an AssetError.
OwnedSurface load_png(const std::filesystem::path& file);

}  // namespace vusk
