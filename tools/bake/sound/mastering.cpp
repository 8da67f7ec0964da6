/*
 * Brings a finished mix to its final length and loudness, or refuses it. master first folds a
 * loop's overhang back or trims the tail, because the loudness has to be measured on what will be
 * played. set_level then compares the K-weighted loudness with the target, and amplify_below
 * applies the gain while holding peaks under the ceiling. The checks for a late start and for a
 * jump at the seam come last, on the samples as they will be heard.
 */
#include "tools/bake/sound/mastering.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace vusk::bake {

namespace {

constexpr double moment_seconds = 0.2;
constexpr double latest_start_seconds = 0.015;
constexpr double fade_out_seconds = 0.01;
constexpr double start_below_peak_db = 34;
constexpr double end_below_peak_db = 50;
constexpr double most_limiting_db = 8;
constexpr double limiter_attack_seconds = 0.004;
constexpr double limiter_release_seconds = 0.08;

// A second-order filter whose `back` leaves out the leading 1. `memory` carries over from sample
// to sample, so each channel needs an instance of its own that starts at zero.
struct Biquad {
  std::array<double, 3> forward;
  std::array<double, 2> back;
  std::array<double, 2> memory;

  double operator()(double in) {
    const double out = forward[0] * in + memory[0];
    memory = {forward[1] * in - back[0] * out + memory[1], forward[2] * in - back[1] * out};
    return out;
  }
};

/// Each frame's power after the K weighting of ITU-R BS.1770. One channel sounds from both sides.
std::vector<double> heard_power(const Audio& audio) {
  std::vector<double> power(audio.frames());
  for (std::size_t channel = 0; channel < 2; ++channel) {
    // Such coefficients hold for one sample rate only; a change of sample_rate_hz needs new ones.
    Biquad treble_shelf{{1.53084, -2.65098, 1.16908}, {-1.66366, 0.71260}, {}};
    Biquad rumble_cut{{1, -2, 1}, {-1.989170, 0.989199}, {}};
    for (std::size_t frame = 0; frame < power.size(); ++frame) {
      // With one channel the remainder is 0 both times, so it is counted twice, which adds 3 dB.
      const double heard = rumble_cut(
          treble_shelf(audio.samples[frame * audio.channels + channel % audio.channels]));
      power[frame] += heard * heard;
    }
  }
  return power;
}

// `energy` is a sum over `frames`, which must not be 0. A mean power of 0.01 gives -20.691, and
// silence gives minus infinity.
double lufs_of(double energy, std::size_t frames) {
  return -0.691 + 10 * std::log10(energy / static_cast<double>(frames));
}

/// What rings on after the end of a round is heard over the start of the next.
void close_loop(Audio& audio, std::size_t frames) {
  const std::size_t round = frames * audio.channels;
  // `round` is a multiple of the channel count, so the remainder keeps each sample in its channel.
  // An overhang longer than a round wraps more than once.
  for (std::size_t late = round; late < audio.samples.size(); ++late) {
    audio.samples[late % round] += audio.samples[late];
  }
  audio.samples.resize(round);
}

// Needs a peak above 0, or the search for the last loud frame would run past the start. The fade
// ends on a factor of exactly 0.
void trim_tail(Audio& audio) {
  const double faint = audio.peak() * gain_of(-end_below_peak_db);
  std::size_t frames = audio.frames();
  while (audio.swing(frames - 1) < faint) --frames;
  audio.samples.resize(frames * audio.channels);
  const std::size_t fade = std::min(frames, frames_in(fade_out_seconds));
  for (std::size_t left = 0; left < fade; ++left) {
    audio.scale_frame(frames - 1 - left, static_cast<double>(left) / static_cast<double>(fade));
  }
}

double leading_silence_seconds(const Audio& audio) {
  const double audible = audio.peak() * gain_of(-start_below_peak_db);
  std::size_t frame = 0;
  while (audio.swing(frame) < audible) ++frame;
  return static_cast<double>(frame) / audio.rate_hz;
}

/// Amplifies by `gain`, but ducks smoothly around each peak that would pass the ceiling.
void amplify_below(Audio& audio, double gain, double ceiling, bool loops) {
  const std::size_t frames = audio.frames();
  std::vector<double> gains(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    // With a gain of 2 and a ceiling of 0.23, a swing of 0.2 would reach 0.4, so its gain becomes
    // 1.15.
    gains[frame] = gain * audio.swing(frame) > ceiling ? ceiling / audio.swing(frame) : gain;
  }
  const auto ease = [&](double seconds) {
    const double recovery = 1 / (seconds * audio.rate_hz);
    // A loop is gone over twice, so that a peak at one end also ducks the other.
    for (std::size_t step = 1; step < (loops ? 2 * frames : frames); ++step) {
      const double before = gains[(step - 1) % frames];
      // The gain closes a fixed share of its gap to `gain` at each step, about 63 % within
      // `seconds`. Taking the minimum means that a gain is only ever lowered here, so the ceiling
      // still holds.
      gains[step % frames] = std::min(gains[step % frames], std::lerp(before, gain, recovery));
    }
    std::ranges::reverse(gains);
  };
  // The first pass eases the recovery after a peak. It leaves the gains reversed, so the second
  // runs backwards in time and eases the way down before the peak, then restores the order.
  ease(limiter_release_seconds);
  ease(limiter_attack_seconds);
  for (std::size_t frame = 0; frame < frames; ++frame) audio.scale_frame(frame, gains[frame]);
}

// An effect at -20 LUFS that is meant to be 6 dB softer gets 2.5 - 6 = -3.5 dB. The loudness is
// measured before the limiting, and what the ducking takes away is not made up for.
void set_level(Take& take) {
  const double missing_db =
      take.track ? track_lufs - overall_lufs(take.audio) : effect_lufs - loudest_lufs(take.audio);
  const double gain = gain_of(missing_db - take.softer_db);
  const double ceiling = take.track ? track_ceiling : effect_ceiling;
  const double excess_db = decibels_of(take.audio.peak() * gain / ceiling);
  if (excess_db > most_limiting_db) {
    throw std::runtime_error(fmt::format(
        "would clip: its peak is {:.1f} dB too high, and only {} dB can be smoothed away",
        excess_db, most_limiting_db));
  }
  amplify_below(take.audio, gain, ceiling, take.loop_frames > 0);
}

}  // namespace

double overall_lufs(const Audio& audio) {
  const std::vector<double> power = heard_power(audio);
  return lufs_of(std::accumulate(power.begin(), power.end(), 0.0), power.size());
}

// Keeps a running sum over the window: each frame adds its power and drops the one that leaves. A
// sound shorter than the window is still divided by the whole of it, so half a window of steady
// tone counts 3 dB less.
double loudest_lufs(const Audio& audio) {
  const std::vector<double> power = heard_power(audio);
  const std::size_t moment = frames_in(moment_seconds);
  double energy = 0;
  double most = 0;
  for (std::size_t frame = 0; frame < power.size(); ++frame) {
    energy += power[frame] - (frame >= moment ? power[frame - moment] : 0);
    most = std::max(most, energy);
  }
  return lufs_of(most, moment);
}

bool jumps_at_seam(const Audio& audio) {
  // A step is a click only when it stands out from the wave's own steps on both sides of it.
  constexpr std::size_t neighbours = 64;
  constexpr float inaudible_step = 0.004F;
  const std::size_t frames = audio.frames();
  for (std::size_t channel = 0; channel < audio.channels; ++channel) {
    const auto step_after = [&](std::size_t frame) {
      return std::abs(audio.samples[(frame + 1) % frames * audio.channels + channel] -
                      audio.samples[frame * audio.channels + channel]);
    };
    float usual = inaudible_step;
    // The bound keeps `frames - 2 - away` from wrapping below 0.
    for (std::size_t away = 0; away < std::min(neighbours, frames - 1); ++away) {
      usual = std::max({usual, step_after(away), step_after(frames - 2 - away)});
    }
    // The step after the last frame leads to frame 0. If the largest step nearby is 0.05, a seam
    // of up to 0.1 passes.
    if (step_after(frames - 1) > 2 * usual) return true;
  }
  return false;
}

Audio master(Take take) {
  // The searches for the tail and for the start both rely on a peak above 0 to end.
  if (take.audio.peak() == 0) throw std::runtime_error("is silent");
  const bool loops = take.loop_frames > 0;
  if (loops) {
    close_loop(take.audio, take.loop_frames);
  } else {
    trim_tail(take.audio);
  }
  set_level(take);

  const double silence = leading_silence_seconds(take.audio);
  if (!take.track && silence > latest_start_seconds) {
    throw std::runtime_error(fmt::format("starts with {:.0f} ms of silence", 1000 * silence));
  }
  // Has to follow set_level, because the inaudible step is an absolute size.
  if (loops && jumps_at_seam(take.audio)) throw std::runtime_error("jumps at the loop's seam");
  return std::move(take.audio);
}

}  // namespace vusk::bake
