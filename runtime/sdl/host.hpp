#pragma once

#include <functional>
#include <optional>

#include "runtime/sdl/events.hpp"
#include "runtime/sdl/mixer.hpp"
#include "runtime/sdl/renderer.hpp"
#include "runtime/stage.hpp"
#include "runtime/step_clock.hpp"

namespace vusk {

/// Adds to a room's first frame all else that the room may come to draw.
using Foresight = std::function<void(DrawList&)>;

/// Runs a stage in a window, with sound, at 60 steps a second.
class Host {
 public:
  /// Shows the first frame, before anything else is loaded.
  Host(Window& window, Stage& stage, Foresight foresight);

  /// Takes the events, runs the steps that are due, shows a frame, and sleeps until the next.
  /// Returns false once the game has ended or its window was closed.
  bool run_frame();

  void step();
  void show();

  std::size_t pages_loaded() const { return renderer_->pages_loaded(); }

 private:
  Window& window_;
  Stage& stage_;
  Foresight foresight_;
  WindowState state_;
  StepClock clock_;
  DrawList frame_;
  std::optional<Renderer> renderer_;
  std::uint64_t prepared_room_ = 0;
  std::optional<Mixer> mixer_;
};

}  // namespace vusk
