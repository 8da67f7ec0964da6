#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// A new game, in its first room. The catalog and the services must outlive it.
World start_game(const Catalog& catalog, const Device& device, const Services& services = {});

}  // namespace vusk
