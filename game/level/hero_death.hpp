// What a hero leaves behind: a corpse, and a soul that settles the lost life.
#pragma once

#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

struct CorpseKind {
  using Type = class Corpse;

  RequiredSprite<"sprite"> sprite;
  double animation_speed = 0.25;
  int last_frame = 4;
};

class Corpse : public Object {
 public:
  static constexpr int depth = depths::hero;

  explicit Corpse(const CorpseKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  const CorpseKind& kind_;
  double vsp_ = 0;
};

struct SoulKind {
  using Type = class Soul;

  RequiredSprite<"sprite"> sprite;
};

class Soul : public Object {
 public:
  static constexpr int depth = depths::effect;
  static constexpr bool findable = true;

  explicit Soul(const SoulKind& kind) { sprite = kind.sprite; }

  void create(World& world);
  void step(World& world);
};

}  // namespace vusk
