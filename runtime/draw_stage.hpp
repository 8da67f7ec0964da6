#pragma once

#include "runtime/draw_list.hpp"
#include "runtime/stage.hpp"

namespace vusk {

/// Replaces the contents of `list` with the stage as its last step left it.
void draw_stage(const Stage& stage, DrawList& list);

}  // namespace vusk
