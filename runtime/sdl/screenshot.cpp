// INTERIM: a plain, slow painter so that screens can be looked at. The window's renderer replaces
// it.
#include "runtime/sdl/screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <map>

namespace vusk {

void write_screenshot(const Catalog& catalog, const DrawList& frame,
                      const std::filesystem::path& file) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(catalog.font_file().c_str(), 36);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, whole_part(frame.view.width()),
                                     whole_part(frame.view.height()), 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::map<std::filesystem::path, SDL_Texture*> pages;
  const auto paint = [&](const std::vector<DrawCommand>& layer, Point shift) {
    const auto rect = [&](Box b) {
      b = b.moved(shift);
      return SDL_Rect{whole_part(b.left), whole_part(b.top),
                      whole_part(b.right) - whole_part(b.left),
                      whole_part(b.bottom) - whole_part(b.top)};
    };
    for (const DrawCommand& command : layer) {
      SDL_RenderSetClipRect(renderer, nullptr);
      if (const auto* fill = std::get_if<Fill>(&command)) {
        const SDL_Rect to = rect(fill->box);
        SDL_SetRenderDrawColor(renderer, fill->colour.red, fill->colour.green, fill->colour.blue,
                               255);
        SDL_RenderFillRect(renderer, &to);
      } else if (const auto* text = std::get_if<Text>(&command)) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text->text.c_str(), {255, 255, 255, 255});
        const bool left = text->anchor == TextAnchor::left_middle;
        const SDL_Rect to = rect(Box::sized(text->at.x - (left ? 0 : s->w),
                                            text->at.y - (left ? s->h / 2 : s->h), s->w, s->h));
        SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, s), nullptr, &to);
        SDL_FreeSurface(s);
      } else if (const auto* p = std::get_if<Picture>(&command)) {
        const FrameInfo& info = catalog[p->sprite].frames[p->frame];
        if (info.box.width() <= 0) continue;
        const auto& page = catalog[p->sprite].pages[info.page];
        if (pages[page] == nullptr) pages[page] = IMG_LoadTexture(renderer, page.c_str());
        const SDL_Rect from{info.page_x, info.page_y, whole_part(info.box.width()),
                            whole_part(info.box.height())};
        const SDL_Rect to = rect(info.box.scaled(p->scale.x, p->scale.y).moved(p->at));
        const SDL_Rect clip = rect(p->clip.value_or(Box{}));
        if (p->clip) SDL_RenderSetClipRect(renderer, &clip);
        SDL_RenderCopyEx(
            renderer, pages[page], &from, &to, 0, nullptr,
            static_cast<SDL_RendererFlip>((p->scale.x < 0 ? 1 : 0) | (p->scale.y < 0 ? 2 : 0)));
      }
    }
  };
  paint(frame.backdrop, {});
  paint(frame.scene, {-frame.view.left, -frame.view.top});
  paint(frame.gui, {});
  SDL_RenderPresent(renderer);
  IMG_SavePNG(surface, file.c_str());
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_CloseFont(font);
}

}  // namespace vusk
