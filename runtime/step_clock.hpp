#pragma once

#include <chrono>

#include "runtime/time.hpp"

namespace vusk {

/// Says when a step is due, whatever the display's refresh rate.
class StepClock {
 public:
  using Clock = std::chrono::steady_clock;

  /// A slow frame is made up for; the time lost in a real stall is dropped.
  int steps_due(Clock::time_point now) {
    if (now - next_step_ > longest_delay) next_step_ = now;
    int steps = 0;
    for (; next_step_ <= now; next_step_ += step_time) ++steps;
    return steps;
  }

  Clock::time_point next_step() const { return next_step_; }

 private:
  static constexpr auto step_time =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / steps_per_second;
  static constexpr auto longest_delay = 4 * step_time;

  Clock::time_point next_step_;
};

}  // namespace vusk
