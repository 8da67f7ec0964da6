#pragma once

#include "game/enemies/enemy.hpp"
#include "game/enemies/guns.hpp"

namespace vusk {

struct FlyerKind {
  using Type = class Flyer;

  EraChapter chapter;
  RequiredSprite<"walk"> walk;
  RequiredSprite<"attack"> attack;
  double flyspeed = 4;
  Gun gun;
  Death death;
  Contact contact;
};

/// Keeps station beside and above the hero, through walls, and fires while he is just below it.
/// The runtime moves it, so it drifts on through a pause.
class Flyer : public Enemy {
 public:
  explicit Flyer(const FlyerKind& kind);

  void step(World& world);

 private:
  void fly(World& world);
  void keep_station(const Hero* hero);

  const FlyerKind& kind_;
  Trigger trigger_;
};

}  // namespace vusk
