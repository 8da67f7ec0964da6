#pragma once

#include "game/level/jumping_body.hpp"

namespace vusk {

struct Poses {
  RequiredSprite<"idle"> idle;
  RequiredSprite<"walks"> walks;
  RequiredSprite<"jumps"> jumps;
};

/// How a hero's sprite follows from his movement.
struct Gait {
  double idle_speed = 0.2;  ///< Frames per step.
  double walk_speed = 0.5;
  /// Whether the sprite is chosen before the moves, so that he runs on the spot against a wall.
  bool chosen_before_moving = false;
  /// If not, he walks off a ledge in the sprite that he had.
  bool falls_in_jump_pose = false;

  /// Returns whether it chose the jump pose, which keeps the last animation speed.
  bool choose_sprite(JumpingBody& body, const Poses& poses) const {
    if (body.grounded) {
      const bool stands = equal(body.hsp, 0);
      body.sprite = stands ? Sprite(poses.idle) : Sprite(poses.walks);
      body.animation_speed = stands ? idle_speed : walk_speed;
      return false;
    }
    const bool jumps = falls_in_jump_pose || less(body.vsp, 0.5);
    if (jumps) body.sprite = poses.jumps;
    return jumps;
  }
};

}  // namespace vusk
