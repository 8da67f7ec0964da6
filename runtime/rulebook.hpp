#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "runtime/asset_ids.hpp"
#include "runtime/object_type.hpp"

namespace vusk {

struct RoomMap;

/// What a game tells the runtime about itself.
struct Rulebook {
  std::span<const ObjectType> objects;
  std::string_view wall;  ///< The name of the only solid, which has no instances.
  /// Throws an AssetError for a map that the game could not run.
  void (*check_map)(const RoomMap&) = [](const RoomMap&) {};
  /// A room's own code, which runs after the Create of all that its map places.
  void (*room_code)(Stage&) = [](Stage&) {};

  const ObjectType* object_named(std::string_view name) const {
    const auto found = std::ranges::find(objects, name, &ObjectType::name);
    return found == objects.end() ? nullptr : &*found;
  }

  std::string_view name_of(const Instance& instance) const {
    const auto found = std::ranges::find(objects, instance.record.kind, &ObjectType::kind);
    return found == objects.end() ? "" : found->name;
  }
};

}  // namespace vusk
