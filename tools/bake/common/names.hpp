#pragma once

#include <filesystem>

namespace vusk::bake {

/// Writes the header with a typed constant for each sprite, sound, path and room.
void write_names(const std::filesystem::path& assets, const std::filesystem::path& header);

}  // namespace vusk::bake
