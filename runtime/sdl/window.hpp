#pragma once

#include <functional>
#include <string>

#include "runtime/catalog.hpp"
#include "runtime/geometry.hpp"
#include "runtime/sdl/sdl.hpp"

namespace vusk {

struct WindowOptions {
  std::string title;
  Sprite icon = Sprite::none;
  bool fullscreen = false;
};

/// Shows the game's display as large as fits, with bars if the window is of another shape.
class Window {
 public:
  /// Throws if there is no screen.
  Window(const Catalog& catalog, const WindowOptions& options);

  /// What the game is told: the smallest rectangle of the window's first shape that holds
  /// 1920 x 1080. On a smaller one the menus' touch zones would overlap.
  Size display() const { return display_; }

  /// Has `paint` fill a surface, at so many pixels to one of the display's, and shows it.
  void show(const std::function<void(const Surface&, double scale)>& paint);

  /// From shares of the window's width and height to display pixels.
  Point on_display(Point share) const;
  /// In the units of mouse events.
  Size size() const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  Size size_in_pixels() const;
  /// Where in the window the display lies.
  SDL_Rect viewport() const;
  void fit_texture(int width, int height);

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> presenter_;
  Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  bool accelerated_ = false;
  Size display_;
};

}  // namespace vusk
