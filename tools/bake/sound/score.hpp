#pragma once

#include <filesystem>

#include "tools/bake/sound/mastering.hpp"

namespace vusk::bake {

/// Plays an ABC score on the instruments of a sound font, with `scratch` for the files between.
/// These two paths are absolute. assets/music/README.md describes what a score holds.
Take play_score(const std::filesystem::path& score, const std::filesystem::path& sound_font,
                const std::filesystem::path& scratch);

}  // namespace vusk::bake
