#pragma once

#include "game/state/world.hpp"
#include "runtime/draw_list.hpp"

namespace vusk {

/// Adds to a room's first frame every picture that may follow it without the player waiting for
/// it, so that nothing is loaded during play. A menu's next page is loaded when it is turned to.
void foresee_pictures(const World& world, DrawList& list);

}  // namespace vusk
