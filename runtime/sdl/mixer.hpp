#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <span>

#include "runtime/audio.hpp"
#include "runtime/owned.hpp"

namespace vusk {

/// Makes the game's audio commands heard. With no sound device it does nothing.
///
/// Effects are loaded once. The game never has two tracks at a time, so a track is streamed: it
/// starts at once and takes no memory to speak of.
class Mixer {
 public:
  /// Throws an AssetError.
  explicit Mixer(const Catalog& catalog);

  void follow(std::span<const AudioCommand> commands);

  /// Holds all sound while the game stands still.
  void hold(bool held);

 private:
  class Device {
   public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    bool is_open = false;
  };

  static constexpr int channel_count = 24;

  void follow_on_track(const AudioCommand& command);
  void follow_on_channel(const AudioCommand& command);
  void open_track(Sound sound);
  std::optional<int> channel_for(const Voice& voice) const;
  void apply_pauses() const;

  const Catalog& catalog_;
  Device device_;
  std::map<Sound, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<Voice, channel_count> channels_{};  ///< What each played last.
  Owned<Mix_Music, Mix_FreeMusic> track_;
  Voice track_voice_;
  bool held_ = false;
};

}  // namespace vusk
