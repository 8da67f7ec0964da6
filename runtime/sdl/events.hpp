#pragma once

#include "runtime/input.hpp"
#include "runtime/sdl/window.hpp"

namespace vusk {

struct WindowState {
  bool closed = false;
  bool out_of_sight = false;  ///< Minimised, or sent to the background.
};

/// Hands all waiting keys, fingers and mouse moves to the game.
void poll_events(const Window& window, Input& input, WindowState& state);

}  // namespace vusk
