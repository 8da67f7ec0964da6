// Things that are only to be looked at.
#pragma once

#include <optional>

#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

struct PuffKind {
  using Type = class Puff;

  RequiredSprite<"sprite"> sprite;
  std::optional<Sound> sound;
};

/// Plays once on the spot.
class Puff : public Object {
 public:
  static constexpr int depth = depths::effect;

  explicit Puff(const PuffKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  const PuffKind& kind_;
};

inline constexpr PuffKind object_doublejump{sprite_doublejump, sound_jump};
inline constexpr PuffKind object_crash{sprite_crash};

struct DebrisKind {
  using Type = class Debris;

  RequiredSprite<"sprite"> sprite;
  double hsp = 0;
  int last_frame = 0;
};

/// A piece of a barrel, which falls through everything.
class Debris : public Object {
 public:
  static constexpr int depth = depths::effect;

  explicit Debris(const DebrisKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  const DebrisKind& kind_;
  double vsp_ = -2;
};

/// The first piece brings the puff and the other two with it.
inline constexpr DebrisKind object_exploded_barrel{sprite_exploded_barrel, -3, 6};
inline constexpr DebrisKind object_exploded_barrel_1{sprite_exploded_barrel_1, -1, 1};
inline constexpr DebrisKind object_exploded_barrel_2{sprite_exploded_barrel_2, 2, 6};

struct Torch : Object {
  static constexpr int depth = depths::furniture;

  void create(World& /*world*/) {
    sprite = sprite_firelight;
    animation_speed = 0.1;
  }
};

inline constexpr Plain<Torch> object_firelight;

}  // namespace vusk
