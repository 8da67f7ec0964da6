// The checkpoint and the level end. Both look only at the hero's x.
#pragma once

#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

class Checkpoint : public Object {
 public:
  static constexpr int depth = depths::furniture;
  static constexpr bool findable = true;

  void create(World& world);
  void step(World& world);

 private:
  bool silenced_ = false;  ///< It has sounded, or the hero rose here.
};

class LevelEnd : public Object {
 public:
  Role role() const override { return Role::level_end; }
  static constexpr int depth = depths::furniture;

  void create(World& world);
  void step(World& world);

 private:
  void close_level(World& world);

  bool level_ends_ = false;
  double wait_ = 3;  ///< Seconds.
};

inline constexpr Plain<Checkpoint> object_checkpoint;
inline constexpr Plain<LevelEnd> object_level_end;

}  // namespace vusk
