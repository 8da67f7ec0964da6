#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/catalog.hpp"
#include "runtime/rulebook.hpp"

namespace vusk {

/// Every mistake in a map that would stop its room, a line each: the file as it is named here,
/// the object's id and place, and the nearest name that the game knows. A map without the
/// mistakes that are looked for one by one is then loaded as the game loads it, which finds the
/// rest, one at a time.
std::vector<std::string> map_mistakes(const std::filesystem::path& file, const Catalog& catalog,
                                      const Rulebook& rules);

}  // namespace vusk
