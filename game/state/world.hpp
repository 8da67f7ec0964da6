#pragma once

#include "asset_names.hpp"
#include "game/state/global.hpp"
#include "game/state/role.hpp"
#include "runtime/stage.hpp"

namespace vusk {

/// The running game: the stage, and the state that all its objects share.
struct World : Stage {
  using Stage::Stage;

  bool paused() const { return is_set(global.pause); }
  bool sound_on() const { return is_set(global.sound); }
  bool music_on() const { return is_set(global.music); }

  /// Plays once, if sound is on.
  void play_effect(Sound sound, int priority = 0) {
    if (sound_on()) audio.play(sound, priority);
  }

  Global global;
};

/// The base of every object of the game.
struct Object : Instance {
  using Context = World;

  /// What it is to the player.
  virtual Role role() const { return Role::other; }
};

/// What an instance is to the player; one that is not the game's own is nothing to him.
inline Role role_of(const Instance& instance) {
  const auto* object = dynamic_cast<const Object*>(&instance);
  return object != nullptr ? object->role() : Role::other;
}

}  // namespace vusk
