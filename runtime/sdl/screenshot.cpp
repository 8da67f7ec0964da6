#include "runtime/sdl/screenshot.hpp"

#include <SDL_image.h>

#include "runtime/sdl/renderer.hpp"
#include "runtime/sdl/sdl.hpp"

namespace vusk {

void write_screenshot(const Catalog& catalog, const DrawList& frame,
                      const std::filesystem::path& file) {
  const OwnedSurface surface(checked(
      SDL_CreateRGBSurfaceWithFormat(0, whole_part(frame.view.width()),
                                     whole_part(frame.view.height()), 32, SDL_PIXELFORMAT_RGB888),
      "there is no room for a screenshot"));
  Renderer(catalog, 1).paint(frame, pixels_of(*surface));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlError(file.string());
}

}  // namespace vusk
