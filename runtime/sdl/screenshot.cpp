/*
 * Paints one frame at scale 1 into a surface in memory, encodes it into a string through an SDL
 * stream of its own, and only then writes the file. If the writing fails, the partial file is
 * removed and the system's error is thrown.
 */
#include "runtime/sdl/screenshot.hpp"

#include <SDL_image.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include "runtime/sdl/renderer.hpp"
#include "runtime/sdl/sdl.hpp"

namespace vusk {
namespace {

/// A stream into a string. The encoder cannot tell when a file's writes fail, so the picture is
/// made whole in memory first.
size_t append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  // SDL counts objects here, not bytes.
  return count;
}

Sint64 length(SDL_RWops* stream) {
  return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}

/// Only where the stream ends, which is where it is.
Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence) {
  // Asking for the position is a seek by 0 from the current place, so it yields the length. Any
  // real move is refused with -1.
  return offset == 0 && whence != RW_SEEK_SET ? length(stream) : -1;
}

int close(SDL_RWops* stream) {
  // Frees the stream alone, as the string belongs to png_of.
  SDL_FreeRW(stream);
  return 0;
}

std::string png_of(SDL_Surface& surface) {
  std::string png;
  SDL_RWops* stream = checked(SDL_AllocRW(), "there is no room for a screenshot");
  stream->hidden.unknown.data1 = &png;
  stream->size = length;
  stream->seek = seek;
  stream->write = append;
  stream->close = close;
  // The 1 has the encoder close the stream, so it must not be freed again here.
  if (IMG_SavePNG_RW(&surface, stream, 1) != 0) throw SdlError("the screenshot");
  return png;
}

}  // namespace

void write_screenshot(const Catalog& catalog, const DrawList& frame,
                      const std::filesystem::path& file) {
  const OwnedSurface surface(checked(
      SDL_CreateRGBSurfaceWithFormat(0, whole_part(frame.view.width()),
                                     whole_part(frame.view.height()), 32, SDL_PIXELFORMAT_RGB888),
      "there is no room for a screenshot"));
  Renderer(catalog, 1).paint(frame, pixels_of(*surface));
  const std::string png = png_of(*surface);
  std::ofstream out(file, std::ios::binary);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Closing writes out what is still buffered, so a full disk may show only now. The check has to
  // follow it.
  out.close();
  if (!out) {
    // Taken before the clean-up, whose own calls may change errno.
    const std::error_code error(errno, std::generic_category());
    std::error_code ignored;
    // A device or a pipe named as the target is left in place.
    if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
    throw std::system_error(error, file.string());
  }
}

}  // namespace vusk
