#pragma once

#include "game/level/hero.hpp"
#include "game/state/frame_test.hpp"

namespace vusk {

struct RiseKind {
  using Type = class Rise;

  const HeroKind* hero = nullptr;
  RequiredSprite<"sprite"> sprite;
  FrameTest hands_over = at_frame(7);
};

inline constexpr std::array hero_voices{sound_player1, sound_player2, sound_player3,
                                        sound_player4, sound_player5, sound_player6};

/// A hero's entrance. Until it turns into him there is no hero, so nothing can touch him.
class Rise : public Object {
 public:
  static constexpr int depth = depths::hero;
  static constexpr bool findable = true;

  explicit Rise(const RiseKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  const RiseKind& kind_;
};

}  // namespace vusk
