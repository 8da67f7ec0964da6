/*
 * Keeps the list of sounding voices and records each change to it as a command for the mixer. A
 * step opens with begin_step(), which drops the previous step's commands, so they must be read
 * before then. Playing, stopping and pausing afterwards change the voices and add commands in the
 * order of the calls.
 */
#include "runtime/audio.hpp"

#include <algorithm>

#include "runtime/time.hpp"

namespace vusk {

using Action = AudioCommand::Action;

template <class Test>
void Audio::stop_if(const Test& test) {
  // The commands copy the voices, so they are made before the voices are erased.
  for (const Voice& voice : voices_) {
    if (test(voice)) commands_.push_back({Action::stop, voice});
  }
  std::erase_if(voices_, test);
}

void Audio::stop(Sound sound) {
  stop_if([&](const Voice& voice) { return voice.sound == sound; });
}

void Audio::stop_paused() {
  stop_if([](const Voice& voice) { return voice.paused; });
}

void Audio::pause(Sound sound) {
  // Voices of other sounds are handed the state they already have, which set_paused() ignores.
  for (Voice& voice : voices_) set_paused(voice, voice.paused || voice.sound == sound);
}

void Audio::resume(Sound sound) {
  for (Voice& voice : voices_) set_paused(voice, voice.paused && voice.sound != sound);
}

void Audio::pause_all() {
  for (Voice& voice : voices_) set_paused(voice, true);
}

void Audio::resume_all() {
  for (Voice& voice : voices_) set_paused(voice, false);
}

bool Audio::is_playing(Sound sound) const {
  return std::ranges::find(voices_, sound, &Voice::sound) != voices_.end();
}

void Audio::begin_step() {
  commands_.clear();
  for (Voice& voice : voices_) {
    // Time stands still for paused and looping voices, so they do not run out.
    if (!voice.paused && !voice.loops) voice.seconds_left -= seconds_per_step;
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.seconds_left < 0; });
}

void Audio::start(Sound sound, int priority, bool loops) {
  // Each playing gets its own voice and id, even of a sound already playing; the ids start at 1.
  voices_.push_back({.id = ++last_voice_id_,
                     .sound = sound,
                     .priority = priority,
                     .loops = loops,
                     .seconds_left = (*catalog_)[sound].seconds});
  commands_.push_back({Action::play, voices_.back()});
}

void Audio::set_paused(Voice& voice, bool paused) {
  if (voice.paused == paused) return;
  voice.paused = paused;
  commands_.push_back({paused ? Action::pause : Action::resume, voice});
}

}  // namespace vusk
