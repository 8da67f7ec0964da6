#pragma once

#include <array>

#include "game/level/heroes.hpp"

namespace vusk {

struct RunnerKind {
  using Type = class Runner;

  const HeroKind* looks = nullptr;
  double movespeed = 0;
  const HeroKind* moves_like = &object_player1;
};

/// A hero who runs across the title, and jumps whenever the jump key is pressed.
class Runner : public JumpingBody {
 public:
  explicit Runner(const RunnerKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  const RunnerKind& kind_;
};

inline constexpr RunnerKind object_player1_home{&object_player1, 10};
inline constexpr RunnerKind object_player2_home{&object_player2, 12};
inline constexpr RunnerKind object_player3_home{&object_player3, 13};
inline constexpr RunnerKind object_player4_home{&object_player4, 8};
inline constexpr RunnerKind object_player5_home{&object_player5, 9};
inline constexpr RunnerKind object_player6_home{&object_player6, 11, &object_player6};

/// Sends the runners across one after another, and makes them jump.
class Parade {
 public:
  void step(World& world);

 private:
  static constexpr int first_count = -20;

  void release_next(World& world);

  int hero_creator_ = first_count;
  std::size_t hero_order_ = 0;
  int jump_count_ = 0;
};

}  // namespace vusk
