// The creatures of the bonus levels. They hurt only the bonus hero, and cannot be killed.
#pragma once

#include "game/level/patrolling_body.hpp"

namespace vusk {

class Hero;

struct CreatureKind {
  using Type = class Creature;

  enum class Habit { patrols, snaps, follows };

  Habit habit = Habit::patrols;
  RequiredSprite calm;  ///< What one that patrols always shows, and the others while they stand.
  Sprite eager = Sprite::none;  ///< While it snaps or follows.
  double movespeed = 0;
  double animation_speed = 0.125;
  double dir = -1;  ///< Also the way its pictures look.
};

class Creature : public PatrollingBody {
 public:
  Role role() const override { return Role::creature; }
  explicit Creature(const CreatureKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  void snap_at(const Hero& hero);
  void follow(const Hero& hero);
  Sprite look(bool eager) const { return eager ? kind_.eager : Sprite(kind_.calm); }

  const CreatureKind& kind_;
};

inline constexpr CreatureKind object_bonus1_stable{
    .habit = CreatureKind::Habit::snaps,
    .calm = sprite_bonus1_idle,
    .eager = sprite_bonus1_attacks,
};

inline constexpr CreatureKind object_bonusred_stable{
    .habit = CreatureKind::Habit::snaps,
    .calm = sprite_bonusred_idle,
    .eager = sprite_bonusred_attacks,
};

inline constexpr CreatureKind runs_bonus1{
    .calm = sprite_bonus1_runs, .movespeed = 6, .animation_speed = 0.7};

inline constexpr CreatureKind object_bonus1{
    .calm = sprite_bonus1_walks, .movespeed = 2, .animation_speed = 0.5};

inline constexpr CreatureKind object_crocodile1_walks{
    .calm = sprite_crocodile1_walks, .movespeed = 8, .animation_speed = 0.7, .dir = 1};

inline constexpr CreatureKind object_bonus1_following{
    .habit = CreatureKind::Habit::follows,
    .calm = sprite_bonus1_idle,
    .eager = sprite_bonus1_walks,
    .movespeed = 10,
    .animation_speed = 0.8,
};

}  // namespace vusk
