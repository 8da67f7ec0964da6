#pragma once

#include <filesystem>
#include <vector>

namespace vusk::bake {

/// The scores and recipes under `assets`: one for each sound, which is named after its file.
std::vector<std::filesystem::path> sound_sources(const std::filesystem::path& assets);

/// Where the build found the General MIDI sound font (the CMake setting `VUSK_SOUND_FONT`).
std::filesystem::path installed_sound_font();

/// Bakes `assets/music` and `assets/sounds` into `output/sounds/` and `output/sounds.json`.
void bake_sounds(const std::filesystem::path& assets, const std::filesystem::path& output,
                 const std::filesystem::path& sound_font = installed_sound_font());

}  // namespace vusk::bake
