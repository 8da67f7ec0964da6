#pragma once

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "game/enemies/chaser.hpp"
#include "game/enemies/flyer.hpp"
#include "game/enemies/following_attacker.hpp"
#include "game/enemies/stationary_attacker.hpp"
#include "game/enemies/walker.hpp"
#include "runtime/object_type.hpp"

namespace vusk {

/// What an enemy kind's row says that the tests need, whatever its family.
struct CastRow {
  int chapter = 0;
  std::vector<ShotNumber> shots;  ///< None for a kind that does not shoot or throw.
};

namespace cast_row {

inline std::vector<ShotNumber> shots_of(const Gun& gun) {
  if (const auto* single = std::get_if<SingleShot>(&gun)) return {single->shot.number};
  if (const auto* two = std::get_if<TwoShots>(&gun)) return {two->rear.number, two->front.number};
  return {};
}

template <class Kind>
bool read(const Instance& instance, CastRow& row) {
  if (typeid(instance) != typeid(typename Kind::Type)) return false;
  const auto& kind = *static_cast<const Kind*>(instance.record.kind);
  row.chapter = kind.chapter;
  if constexpr (requires { kind.gun; }) row.shots = shots_of(kind.gun);
  return true;
}

}  // namespace cast_row

/// Throws for an instance that is not an enemy of the five families.
inline CastRow row_of(const Instance& enemy) {
  using namespace cast_row;
  CastRow row;
  if (read<WalkerKind>(enemy, row) || read<ChaserKind>(enemy, row) || read<FlyerKind>(enemy, row) ||
      read<StationaryAttackerKind>(enemy, row) || read<FollowingAttackerKind>(enemy, row)) {
    return row;
  }
  throw std::invalid_argument("an instance of no enemy family");
}

inline CastRow row_of(const ObjectType& type) { return row_of(*type.make()); }

}  // namespace vusk
