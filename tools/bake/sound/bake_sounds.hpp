#pragma once

#include <filesystem>

namespace vusk::bake {

/// Bakes `assets/music` and `assets/sounds` into `output/sounds/` and `output/sounds.json`.
void bake_sounds(const std::filesystem::path& assets, const std::filesystem::path& output);

}  // namespace vusk::bake
