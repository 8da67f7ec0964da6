/*
 * Drives the game frame by frame: it polls events, runs the steps that are due, draws once and
 * sleeps until the next step. Sound commands are followed after each step, so none wait for the
 * drawing. Out of sight, it neither steps nor draws.
 */
#include "runtime/sdl/host.hpp"

#include <thread>
#include <utility>

#include "runtime/draw_stage.hpp"

namespace vusk {

Host::Host(Window& window, Stage& stage, Foresight foresight)
    : window_(window), stage_(stage), foresight_(std::move(foresight)) {
  show();
  mixer_.emplace(stage_.catalog());
  mixer_->follow(stage_.audio.commands());
}

bool Host::run_frame() {
  poll_events(window_, stage_.input, state_);
  mixer_->hold(state_.out_of_sight);
  const int due = clock_.steps_due(StepClock::Clock::now());
  if (state_.out_of_sight) {
    stage_.input.let_go();
  } else if (due > 0) {
    for (int i = 0; i < due && !stage_.has_ended(); ++i) step();
    show();
  }
  if (state_.closed || stage_.has_ended()) return false;
  std::this_thread::sleep_until(clock_.next_step());
  return true;
}

void Host::step() {
  stage_.step();
  mixer_->follow(stage_.audio.commands());
}

void Host::show() {
  draw_stage(stage_, frame_);
  window_.show([&](const Surface& surface, double scale) {
    const bool resized = !renderer_ || renderer_->scale() != scale;
    if (resized) renderer_.emplace(stage_.catalog(), scale);
    // The exchange stands first so that the room is noted even when a resize alone would call for
    // preparing. Foresight works on a copy, which is prepared but not painted.
    if (std::exchange(prepared_room_, stage_.rooms_entered()) != stage_.rooms_entered() ||
        resized) {
      DrawList ahead = frame_;
      foresight_(ahead);
      renderer_->prepare(ahead);
    }
    renderer_->paint(frame_, surface);
  });
}

}  // namespace vusk
