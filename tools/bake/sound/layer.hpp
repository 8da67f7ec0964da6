#pragma once

#include <vector>

#include "tools/bake/sound/audio.hpp"

namespace vusk::bake {

/// Values spread evenly over a layer's length, with straight lines between them.
using Curve = std::vector<double>;

enum class Wave { sine, triangle, square, saw, bell, noise };

struct Wobble {
  double hz = 0;
  double depth = 0;
};

/// What is done to a layer from its start to its end, whether it is a tone or a recording.
struct Shape {
  Curve semitones = {0};
  Curve volume = {1};
  Curve lowpass_hz;
  Curve bandpass_hz;
  /// Of the pitch, in semitones.
  Wobble vibrato;
  /// Of the volume, as a share of it.
  Wobble tremolo;
};

std::vector<float> play_tone(Wave wave, double hz, double seconds, const Shape& shape);

/// Plays one channel like a tape: the higher it is pitched, the sooner it is over.
std::vector<float> play_recording(const Audio& recording, const Shape& shape);

}  // namespace vusk::bake
