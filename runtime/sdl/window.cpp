/*
 * Opens the window and shows frames in it through one streaming texture. The display's size is
 * fixed from the first shape of the window or screen and outlasts any resizing. The viewport fits
 * that display into the present output, and both painting and pointer positions go through it, so
 * they agree. To show a frame, the caller paints straight into the locked texture, which is then
 * copied to the screen.
 */
#include "runtime/sdl/window.hpp"

#include "runtime/sdl/quiet_errors.hpp"

namespace vusk {
namespace {

constexpr int first_width_px = 1280;
constexpr int first_height_px = 720;
constexpr Size least_display{1920, 1080};

// The larger ratio makes both sides reach the minimum: 1280 x 720 gives 1.5 and so 1920 x 1080,
// while 1024 x 768 gives 1.875 and so 1920 x 1440.
Size display_for(Size window) {
  const double scale =
      std::max(least_display.width / window.width, least_display.height / window.height);
  return {std::round(window.width * scale), std::round(window.height * scale)};
}

// At least 1, so that a tiny window never leads to an empty texture or a division by zero in
// on_display.
int rounded(double value) { return std::max(nearest_whole(value), 1); }

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL would fall back to a driver that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                          SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm",
                          SDL_HINT_DEFAULT);
  // Without these two, SDL would also report a touch as a mouse event and the reverse, and one tap
  // would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL reads this when a texture is created, so it must be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display to open a window on");
  SDL_StopTextInput();
}

// The video member is declared first, so SDL is running before any of this and quits only after
// the texture, renderer and window are gone.
Window::Window(const Catalog& catalog, const WindowOptions& options) {
  SDL_Rect screen{0, 0, first_width_px, first_height_px};
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) {
    // If the bounds cannot be read, the first size stays in place.
    SDL_GetDisplayBounds(0, &screen);
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  display_ = display_for({static_cast<double>(screen.w), static_cast<double>(screen.h)});
  window_.reset(checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, screen.w, screen.h, flags),
                        "no window can be opened"));
  presenter_.reset(checked(SDL_CreateRenderer(window_.get(), -1, 0), "nothing can be drawn"));
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(presenter_.get(), &info);
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  if (accelerated_) SDL_RenderSetVSync(presenter_.get(), 1);
  const OwnedSurface icon = [&] {
    const QuietErrors quiet;  // A broken file is named once, by the AssetError.
    return load_png(catalog[options.icon].pages.at(0));
  }();
  SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::show(const std::function<void(const Surface&, double scale)>& paint) {
  const SDL_Rect place = viewport();
  // Rounding can make the two ratios differ slightly. The larger lets the painted display reach
  // both far edges.
  double scale = std::max(place.w / display_.width, place.h / display_.height);
  // The pictures have no more detail than the display, so a graphics card may do the enlarging.
  const bool enlarged = accelerated_ && scale > 1;
  // For a 1920 x 1080 display in a 2560 x 1440 window, a graphics card gets 1920 x 1080 pixels
  // painted at scale 1 and stretches them. Without one, 2560 x 1440 are painted at 1.33.
  if (enlarged) scale = 1;
  Surface surface{.width = enlarged ? rounded(display_.width) : place.w,
                  .height = enlarged ? rounded(display_.height) : place.h};
  fit_texture(surface.width, surface.height);

  void* pixels = nullptr;
  int pitch = 0;
  // The locked memory need not hold the last frame, so the painting has to cover every pixel.
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0)
    throw SdlError("a frame is lost");
  surface.pixels = static_cast<Pixel*>(pixels);
  // The pitch is in bytes and may exceed the width, so rows must be stepped by the stride.
  surface.stride = pitch / static_cast<int>(sizeof(Pixel));
  paint(surface, scale);
  SDL_UnlockTexture(texture_.get());

  const Size window = size_in_pixels();
  // Needed only for the bars, which the copy does not cover.
  if (place.w < window.width || place.h < window.height) SDL_RenderClear(presenter_.get());
  SDL_RenderCopy(presenter_.get(), texture_.get(), nullptr, &place);
  SDL_RenderPresent(presenter_.get());
}

// With a 1920 x 1080 display in a 1600 x 1080 window, the viewport is 1600 x 900 and starts at y
// 90. The share (0.5, 0.5) becomes (960, 540), and a y share of 0 becomes -108: points on the bars
// fall outside the display.
Point Window::on_display(Point share) const {
  const Size window = size_in_pixels();
  const SDL_Rect place = viewport();
  return {(share.x * window.width - place.x) * display_.width / place.w,
          (share.y * window.height - place.y) * display_.height / place.h};
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

// Real pixels, which on a high-density screen can outnumber the units of size(). The two must not
// be mixed.
Size Window::size_in_pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(presenter_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

SDL_Rect Window::viewport() const {
  const Size window = size_in_pixels();
  // The smaller ratio lets the whole display fit, and the space left over is split evenly between
  // the two sides.
  const double scale = std::min(window.width / display_.width, window.height / display_.height);
  const int width = rounded(display_.width * scale);
  const int height = rounded(display_.height * scale);
  return {whole_part((window.width - width) / 2), whole_part((window.height - height) / 2), width,
          height};
}

void Window::fit_texture(int width, int height) {
  int old_width = 0;
  int old_height = 0;
  if (texture_) SDL_QueryTexture(texture_.get(), nullptr, nullptr, &old_width, &old_height);
  // With no texture yet the old size is 0 x 0, which no request equals, so the first call creates
  // one. Later calls do so only when the size changes.
  if (old_width == width && old_height == height) return;
  texture_.reset(checked(SDL_CreateTexture(presenter_.get(), SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STREAMING, width, height),
                         "there is no room for a frame"));
}

}  // namespace vusk
