#pragma once

#include <optional>

#include "game/enemies/enemy.hpp"

namespace vusk {

/// How a running chaser differs from one that walks.
struct Sprint {
  RequiredSprite<"sprite"> sprite;  ///< Shown whenever it moves at `speed`, even on patrol.
  double speed = 0;
  double fallback_speed = 0;  ///< While the hero is out of range.
};

struct ChaserKind {
  using Type = class Chaser;

  EraChapter chapter;
  RequiredSprite<"walk"> walk;
  RequiredSprite<"idle"> idle;
  double movespeed = 0;
  double animation_speed = 0;
  double range_px = 258;
  std::optional<Sprint> sprint;
  Death death;
  Contact contact;
};

/// Patrols until the hero is in range, and then goes for him.
class Chaser : public Enemy {
 public:
  explicit Chaser(const ChaserKind& kind);

  void step(World& world);

 private:
  void chase(const Hero* hero);
  Sprite sprite_for_speed() const;

  const ChaserKind& kind_;
};

}  // namespace vusk
