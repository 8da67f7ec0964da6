#pragma once

#include <nlohmann/json.hpp>

#include "game/state/world.hpp"

namespace vusk {

/// The state of the game as its last step drew it.
nlohmann::ordered_json dump_world(const World& world);

/// Each sprite's frame count, size, origin and mask.
nlohmann::ordered_json dump_sprites(const Catalog& catalog);

}  // namespace vusk
