#pragma once

#include <string_view>
#include <vector>

namespace vusk::bake {

/// How long each voice of a MIDI file made by abc2midi lasts, closing rests included.
std::vector<double> voice_seconds(std::string_view midi);

}  // namespace vusk::bake
