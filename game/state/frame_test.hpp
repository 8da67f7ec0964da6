#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// A moment of an animation that a rule waits for.
struct FrameTest {
  int frame = 0;  ///< A negative one counts back from the frame count.
  bool exactly = false;

  bool holds(const World& world, const Instance& instance) const {
    const int target = frame < 0 ? world.frame_count(instance) + frame : frame;
    return exactly ? equal(instance.frame, target) : greater(instance.frame, target);
  }
};

constexpr FrameTest at_frame(int frame) { return {frame, true}; }
constexpr FrameTest past_frame(int frame) { return {frame, false}; }
constexpr int from_end(int frames) { return -frames; }

inline constexpr FrameTest past_last_frame = past_frame(from_end(1));

}  // namespace vusk
