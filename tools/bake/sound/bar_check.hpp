// What abc2midi lets pass, or names at another line than the slip's.
#pragma once

#include <string>

namespace vusk::bake {

/// Throws, naming the line, if a bar of a voice of the score is not full, or if an instrument is
/// not one of General MIDI's 128. A score in a notation that the check does not read, such as
/// broken rhythm, is left to abc2midi.
void check_bars_and_instruments(const std::string& score);

}  // namespace vusk::bake
