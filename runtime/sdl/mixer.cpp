/*
 * Carries out audio commands with SDL_mixer: sounds marked as tracks share the one music stream,
 * the others a fixed set of channels. The constructor checks that each sound's file exists, even
 * with no device, and loads the effects, while a track is opened when it is played. A batch of
 * commands ends by setting every pause afresh from the hold and the voices' own flags, so that
 * neither undoes the other.
 */
#include "runtime/sdl/mixer.hpp"

#include <SDL.h>

#include <algorithm>

#include "runtime/asset_error.hpp"
#include "runtime/sdl/quiet_errors.hpp"

namespace vusk {
namespace {

using Action = AudioCommand::Action;

constexpr int sample_rate_hz = 44100;
constexpr int buffer_samples = 1024;
// Two channels of 2 bytes at 44100 Hz make 176400 bytes a second. Effects are converted to the
// device's format on loading, and the device is opened with no changes allowed, so their byte
// length gives their duration.
constexpr double bytes_per_second = 2.0 * sizeof(Sint16) * sample_rate_hz;
constexpr double length_tolerance_seconds = 0.01;

/// The decoders take a file that was cut short for a shorter sound.
void require_whole(const SoundInfo& sound, double seconds) {
  // A sound listed at 2 seconds passes with 1.995 and is refused with 1.98.
  if (seconds < sound.seconds - length_tolerance_seconds)
    throw AssetError(sound.file, "is cut short");
}

}  // namespace

Mixer::Device::Device() {
  const QuietErrors quiet;  // With no device, the sound libraries write a page.
  is_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(sample_rate_hz, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) == 0;
  if (is_open) Mix_AllocateChannels(channel_count);
}

Mixer::Device::~Device() {
  if (is_open) Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Mixer(const Catalog& catalog) : catalog_(catalog) {
  for (std::size_t i = 0; i < catalog.sounds().size(); ++i) {
    const SoundInfo& sound = catalog.sounds()[i];
    if (!std::filesystem::exists(sound.file)) throw AssetError(sound.file, "is missing");
    if (sound.track || !device_.is_open) continue;
    // A sound's place in the catalog's list is its enum value, so the two orders must agree.
    auto& effect = effects_[static_cast<Sound>(i)];
    effect.reset(Mix_LoadWAV(sound.file.c_str()));
    if (!effect) throw AssetError(sound.file, SDL_GetError());
    require_whole(sound, effect->alen / bytes_per_second);
  }
}

void Mixer::follow(std::span<const AudioCommand> commands) {
  if (!device_.is_open || commands.empty()) return;
  for (const AudioCommand& command : commands) {
    catalog_[command.voice.sound].track ? follow_on_track(command) : follow_on_channel(command);
  }
  // Must come after the commands: a sound starts unpaused, so one that is played during a hold is
  // silenced here.
  apply_pauses();
}

void Mixer::hold(bool held) {
  if (held == held_ || !device_.is_open) return;
  held_ = held;
  apply_pauses();
}

// A play takes over the stream. Any other command counts only if it names the voice that has the
// stream now, so a late stop for a replaced track does nothing.
void Mixer::follow_on_track(const AudioCommand& command) {
  if (command.action == Action::play) {
    open_track(command.voice.sound);
    // Here the number counts plays, so 1 is once. For Mix_PlayChannel it counts repeats, so there
    // 0 is once. In both, -1 repeats without end.
    Mix_PlayMusic(track_.get(), command.voice.loops ? -1 : 1);
  } else if (command.voice.id != track_voice_.id) {
    return;
  }
  if (command.action == Action::stop) Mix_HaltMusic();
  track_voice_ = command.voice;
}

void Mixer::open_track(Sound sound) {
  // The same track stays open and is only started again. This reads the previous voice, so
  // track_voice_ may be updated only after this call.
  if (track_ && track_voice_.sound == sound) return;
  track_.reset(Mix_LoadMUS(catalog_[sound].file.c_str()));
  if (!track_) throw AssetError(catalog_[sound].file, SDL_GetError());
  require_whole(catalog_[sound], Mix_MusicDuration(track_.get()));
}

void Mixer::follow_on_channel(const AudioCommand& command) {
  const Voice& voice = command.voice;
  if (command.action == Action::play) {
    if (const auto channel = channel_for(voice)) {
      Mix_PlayChannel(*channel, effects_.at(voice.sound).get(), voice.loops ? -1 : 0);
      channels_.at(*channel) = voice;
    }
    return;
  }
  // A voice that got no channel, or has lost it to another, is not found, and its command does
  // nothing.
  for (int channel = 0; channel < channel_count; ++channel) {
    if (channels_.at(channel).id != voice.id) continue;
    if (command.action == Action::stop) Mix_HaltChannel(channel);
    channels_.at(channel) = voice;
  }
}

/// A free channel, or else that of the oldest sound of the lowest priority, unless that is higher
/// than the newcomer's.
std::optional<int> Mixer::channel_for(const Voice& voice) const {
  // Mix_Playing also counts paused channels, so a paused sound keeps its place.
  for (int channel = 0; channel < channel_count; ++channel) {
    if (Mix_Playing(channel) == 0) return channel;
  }
  // Tuples compare from the left and false comes before true, so sounds that do not loop give way
  // first, then low priorities, then low ids. Of (false, 2, 7), (false, 1, 9) and (true, 0, 3) the
  // second is picked: a newcomer of priority 1 replaces it, one of priority 0 goes unheard.
  const auto* const weakest = std::ranges::min_element(
      channels_, {}, [](const Voice& it) { return std::tuple(it.loops, it.priority, it.id); });
  if (weakest->priority > voice.priority) return std::nullopt;
  return static_cast<int>(weakest - channels_.begin());
}

void Mixer::apply_pauses() const {
  held_ || track_voice_.paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  for (int channel = 0; channel < channel_count; ++channel) {
    held_ || channels_.at(channel).paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

}  // namespace vusk
