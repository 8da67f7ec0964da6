#pragma once

#include <span>

#include "runtime/object_type.hpp"

namespace vusk {

/// Every object of the game, under the name by which maps and replays know it.
std::span<const ObjectType> all_objects();

}  // namespace vusk
