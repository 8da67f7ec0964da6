#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// What the game tells the runtime about itself: its objects and how it checks a map.
const Rulebook& game_rules();

/// A new game, in its first room. The catalog and the services must outlive it.
World start_game(const Catalog& catalog, const Device& device, const Services& services = {});

}  // namespace vusk
