#pragma once

#include "game/level/gait.hpp"
#include "game/level/hero_death.hpp"
#include "game/level/weapons.hpp"
#include "game/state/order.hpp"

namespace vusk {

class Hero;

struct HeroKind {
  using Type = Hero;

  int number = 0;  ///< 1 to 6.
  Poses poses;
  Poses hurt;
  Gait gait;
  double jumpspeed = 18;
  double air_jumpspeed = 15;
  const WeaponKind* weapon = nullptr;
  bool runs_by_itself = false;
  const CorpseKind* corpse = nullptr;
  const SoulKind* soul = nullptr;
};

inline constexpr double fatal_health = 0.1;

class Hero : public JumpingBody {
 public:
  static constexpr int rank = ranks::hero;
  static constexpr int depth = depths::hero;
  static constexpr bool findable = true;

  explicit Hero(const HeroKind& row) : kind(row) {}

  void create(World& world);
  void step(World& world);

  /// Costs health, and shows it.
  void hurt(World& world, double damage);
  /// Swaps his sprite for its hurt twin, until he next chooses one.
  void look_hurt();
  bool looks_hurt() const;
  void bounce() { vsp = -kind.jumpspeed / 2; }

  const HeroKind& kind;
  double movespeed = 10;

 private:
  void steer(const Input& input);
  void shoot(World& world);
  void jump(World& world);
  void choose_sprite();
  void die(World& world);
  void turn(const Input& input);

  double move_dir_ = 0.5;  ///< The sign of the last key held, which a slide takes off `hsp`.
  int jump_sound_ = 0;     ///< Steps in the jump pose since he left the ground.
};

/// The hero in play, unless it is the bonus hero, whom enemies ignore.
inline Hero* find_ordinary_hero(const World& world) {
  return world.find<Hero>([](const Hero& hero) { return !hero.kind.runs_by_itself; });
}

inline Hero* find_bonus_hero(const World& world) {
  return world.find<Hero>([](const Hero& hero) { return hero.kind.runs_by_itself; });
}

}  // namespace vusk
