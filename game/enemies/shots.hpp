// What enemies fire and drop.
#pragma once

#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

struct BulletKind {
  using Type = class Bullet;

  RequiredSprite flies;
  RequiredSprite explodes;
};

/// Flies straight through walls, and on through a pause, until it hits the hero or leaves the view.
class Bullet : public Object {
 public:
  Role role() const override { return Role::shot; }
  static constexpr int depth = depths::effect;

  explicit Bullet(const BulletKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);
  void outside_view(World& /*world*/) { remove(); }
  void outside_room(World& /*world*/) { remove(); }

 private:
  bool has_hit() const { return sprite == kind_.explodes; }

  const BulletKind& kind_;
};

inline constexpr BulletKind object_newyorker1_fire{sprite_newyorker1_fire,
                                                   sprite_newyorker1_explodes};
inline constexpr BulletKind object_spaceman_fire{sprite_spaceman_fire, sprite_spaceman_explodes};
inline constexpr BulletKind object_tech_bullet{sprite_tech_bullet, sprite_tech_explodes};
inline constexpr BulletKind object_tech_bullet2{sprite_tech_bullet2, sprite_tech_explodes};

struct BombKind {
  using Type = class Bomb;

  RequiredSprite falls;
  double grav = 0;
};

/// Fatal to touch while it falls; harmless once it has gone off.
class Bomb : public Object {
 public:
  Role role() const override { return Role::shot; }
  static constexpr int depth = depths::effect;

  explicit Bomb(const BombKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  void explode();

  const BombKind& kind_;
  double vsp_ = 0;
};

inline constexpr BombKind object_bomb1_idle{sprite_bomb1_idle, 3};
inline constexpr BombKind object_grenade1_idle{sprite_grenade1_idle, 0.5};

/// Lets one bomb go each time the hero comes near.
class BombDropper : public Object {
 public:
  Role role() const override { return Role::hazard; }
  void create(World& /*world*/) { sprite = sprite_bomb1_controller; }
  void step(World& world);

 private:
  bool hero_was_near_ = false;
};

inline constexpr Plain<BombDropper> object_bomb1_controller;

}  // namespace vusk
