#pragma once

#include <cstddef>

#include "tools/bake/sound/audio.hpp"

namespace vusk::bake {

// The game plays everything at full volume, so the mix is made here. The ceilings let a track and
// three effects peak together, with a little to spare for what Ogg encoding adds.
constexpr float track_ceiling = 0.27F;
constexpr float effect_ceiling = 0.23F;
constexpr double track_lufs = -24;
constexpr double effect_lufs = -17.5;

/// A sound as it comes from its score or recipe, at whatever level that gave.
struct Take {
  Audio audio;
  /// A long piece that lies under the effects.
  bool track = false;
  /// The length of one round of a loop; 0 for a sound that is played once.
  std::size_t loop_frames = 0;
  /// How much softer than its kind the sound is meant to be.
  double softer_db = 0;
};

/// Closes a loop or trims a tail, and sets the level. Throws when the sound is silent, would
/// clip, is an effect that starts late, or is a loop that jumps at its seam.
Audio master(Take take);

/// Loudness as the ear weighs it: of the whole sound, and of its loudest fifth of a second.
double overall_lufs(const Audio& audio);
double loudest_lufs(const Audio& audio);

/// Whether going from the last frame back to the first would be heard as a click.
bool jumps_at_seam(const Audio& audio);

}  // namespace vusk::bake
