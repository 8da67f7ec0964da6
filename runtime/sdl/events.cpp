/*
 * Drains SDL's event queue into the game's Input and the WindowState. poll_events sorts the
 * events: keys go through key_for, fingers go straight to touch and lift, and the left mouse
 * button acts as one more finger. Window and app events change only the state, except that a loss
 * of focus lets go of the input.
 */
#include "runtime/sdl/events.hpp"

#include <optional>

namespace vusk {
namespace {

// The id under which the mouse touches and lifts; both must use the same one.
constexpr FingerId mouse_finger = -1;

std::optional<Key> key_for(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_SPACE: return Key::space;
    case SDLK_LEFT: return Key::left;
    case SDLK_UP: return Key::up;
    case SDLK_RIGHT: return Key::right;
    case SDLK_DOWN: return Key::down;
    default: break;
  }
  if (key.sym >= SDLK_a && key.sym <= SDLK_z)
    return letter_key(static_cast<char>(key.sym - SDLK_a + 'A'));
  // Digits go by their place, since on some keyboards they need the shift key.
  for (const int first : {SDL_SCANCODE_1, SDL_SCANCODE_KP_1}) {
    // The scancodes for 1 to 9 are consecutive in both blocks, so the third key gives 3. The 0 key
    // follows 9, comes out as 10 and is left out.
    const int digit = key.scancode - first + 1;
    if (digit >= 1 && digit <= 9) return digit_key(digit);
  }
  return std::nullopt;
}

void on_key(const SDL_KeyboardEvent& event, Input& input) {
  const std::optional<Key> key = key_for(event.keysym);
  // SDL repeats the key-down event while a key is held; only the first one counts as a press.
  if (!key || event.repeat != 0) return;
  event.state == SDL_PRESSED ? input.press(*key) : input.release(*key);
}

void on_window(const SDL_WindowEvent& event, Input& input, WindowState& state) {
  switch (event.event) {
    // The release of a key still held may go to another window, so it would otherwise stay
    // pressed.
    case SDL_WINDOWEVENT_FOCUS_LOST: input.let_go(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: state.out_of_sight = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: state.out_of_sight = false; break;
    default: break;
  }
}

}  // namespace

void poll_events(const Window& window, Input& input, WindowState& state) {
  const auto touch_with_mouse = [&](int x, int y) {
    // SDL gives fingers as fractions of the window but the mouse in window coordinates, so these
    // are divided by its size first.
    const Size size = window.size();
    input.touch(mouse_finger, window.on_display({x / size.width, y / size.height}));
  };
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT: state.closed = true; break;
      case SDL_APP_WILLENTERBACKGROUND: state.out_of_sight = true; break;
      case SDL_APP_DIDENTERFOREGROUND: state.out_of_sight = false; break;
      case SDL_WINDOWEVENT: on_window(event.window, input, state); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: on_key(event.key, input); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
        input.touch(event.tfinger.fingerId, window.on_display({event.tfinger.x, event.tfinger.y}));
        break;
      case SDL_FINGERUP: input.lift(event.tfinger.fingerId); break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          touch_with_mouse(event.button.x, event.button.y);
        break;
      case SDL_MOUSEMOTION:
        // A mouse that moves without its left button held touches nothing.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
          touch_with_mouse(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.lift(mouse_finger);
        break;
      default: break;
    }
  }
}

}  // namespace vusk
