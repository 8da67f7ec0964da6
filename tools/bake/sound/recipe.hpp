#pragma once

#include <filesystem>

#include "tools/bake/sound/mastering.hpp"

namespace vusk::bake {

/// Mixes the layers of an effect's recipe, with `scratch` for the files between.
/// assets/music/README.md describes what a recipe holds.
Take play_recipe(const std::filesystem::path& recipe, const std::filesystem::path& scratch);

}  // namespace vusk::bake
