#pragma once

#include <filesystem>

namespace vusk::bake {

/// Bakes the sprites whose drawing changed into `output/pictures/`, and lists all of them in
/// `output/sprites.json`.
void bake_pictures(const std::filesystem::path& assets, const std::filesystem::path& output);

}  // namespace vusk::bake
