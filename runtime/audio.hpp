#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/asset_ids.hpp"
#include "runtime/catalog.hpp"

namespace vusk {

/// One playing of a sound.
struct Voice {
  std::uint64_t id = 0;
  Sound sound{};
  int priority = 0;  ///< When the mixer runs out of channels, the lowest gives way.
  bool loops = false;
  bool paused = false;
  double seconds_left = 0;
};

struct AudioCommand {
  enum class Action { play, stop, pause, resume } action;
  Voice voice;
};

/// The game's own account of what is sounding. The mixer follows its commands and is never asked
/// anything, so the game is the same with any sound device or none.
class Audio {
 public:
  explicit Audio(const Catalog& catalog) : catalog_(&catalog) {}

  void play(Sound sound, int priority = 0) { start(sound, priority, false); }
  void loop(Sound sound, int priority = 0) { start(sound, priority, true); }
  void stop(Sound sound);
  void pause(Sound sound);
  void resume(Sound sound);
  void pause_all();
  void resume_all();
  /// A paused sound counts as playing.
  bool is_playing(Sound sound) const;

  std::span<const Voice> voices() const { return voices_; }
  /// What the last step asked for, in order. A sound that runs out by itself needs no command.
  std::span<const AudioCommand> commands() const { return commands_; }

  // For the stage.
  void begin_step();
  void stop_paused();

 private:
  void start(Sound sound, int priority, bool loops);
  void set_paused(Voice& voice, bool paused);
  template <class Test>
  void stop_if(const Test& test);

  const Catalog* catalog_;
  std::vector<Voice> voices_;
  std::vector<AudioCommand> commands_;
  std::uint64_t last_voice_id_ = 0;
};

}  // namespace vusk
