/*
 * Draws a text twice with SDL_ttf, dark with an outline and white without, lays the white over the
 * dark, and returns premultiplied pixels with the offset that brings the text's anchor to the
 * origin. The font library and the font are opened afresh for each call, so a caller that shows a
 * text repeatedly should keep the result.
 */
#include "runtime/sdl/lettering.hpp"

#include <SDL_ttf.h>

#include "runtime/asset_error.hpp"
#include "runtime/sdl/sdl.hpp"

namespace vusk {
namespace {

constexpr int font_size_px = 36;
constexpr int outline_px = 4;
constexpr SDL_Color ink{42, 23, 51, 255};
constexpr SDL_Color white{255, 255, 255, 255};

struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) throw SdlError("no fonts can be read");
  }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

Bitmap set_text(const std::filesystem::path& font_file, const Text& text, double scale) {
  // Declared before the font, so that it is destroyed after it: TTF_CloseFont must run before
  // TTF_Quit.
  const FontLibrary library;
  const Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(font_file.c_str(), font_size_px));
  if (!font) throw AssetError(font_file, SDL_GetError());
  const auto render = [&](int outline, SDL_Color colour) {
    TTF_SetFontOutline(font.get(), outline);
    return OwnedSurface(checked(TTF_RenderUTF8_Blended(font.get(), text.text.c_str(), colour),
                                "a text cannot be set"));
  };
  OwnedSurface outlined = render(outline_px, ink);
  // The outline adds its width on each side, so the white letters start 4 pixels in and down. A
  // blit ignores the target's width and height.
  SDL_Rect inside{outline_px, outline_px, 0, 0};
  SDL_BlitSurface(render(0, white).get(), nullptr, outlined.get(), &inside);
  // Only now, since SDL's blending above expects colours that are not yet multiplied by alpha.
  outlined = to_premultiplied(std::move(outlined));

  const Point size{static_cast<double>(outlined->w), static_cast<double>(outlined->h)};
  // At left_middle the letters, not their outline, begin at the anchor: a surface 60 high gets the
  // corner (-4, -30). Otherwise the surface's lower right corner lies on the anchor.
  const Point corner = text.anchor == TextAnchor::left_middle
                           ? Point{-outline_px, -std::round(size.y / 2)}
                           : size * -1;
  return {pixels_of(*outlined), corner, {scale, scale}};
}

}  // namespace vusk
