#pragma once

#include <filesystem>

namespace vusk::bake {

/// Writes into `folder` a header of typed constants for each source that the code may name, at
/// the same place as the source below `assets` (art/enemies/alien2.svg gives
/// art/enemies/alien2.hpp, paths.json gives paths.hpp), and "numbers.cpp", which numbers them as
/// the bake lists them. A header holds no number, so it changes only when its own source gains or
/// loses a name; a file that is already right is left untouched, and one of a source that is gone
/// is removed.
void write_names(const std::filesystem::path& assets, const std::filesystem::path& folder);

}  // namespace vusk::bake
