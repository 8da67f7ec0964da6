/*
 * Makes a layer's samples in two passes. The first, in play_tone or play_recording, settles the
 * pitch, which decides how fast the wave or the tape runs on. The second, shaped, puts filters,
 * volume, tremolo and eased ends on the raw samples, and needs their full count to know how far
 * along each frame is. Both read their curves by progress, which runs from 0 towards 1.
 */
#include "tools/bake/sound/layer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vusk::bake {

namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double frame_seconds = 1.0 / sample_rate_hz;
constexpr double edge_seconds = 0.002;

double value_at(const Curve& curve, double progress) {
  const double place = progress * static_cast<double>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  const std::size_t after = std::min(before + 1, curve.size() - 1);
  return std::lerp(curve[before], curve[after], place - static_cast<double>(before));
}

// Twelve semitones double the pitch: without vibrato, 12 gives 2 and -12 gives 0.5.
double pitch_ratio(const Shape& shape, double progress, double seconds) {
  const double vibrato = shape.vibrato.depth * std::sin(turn * shape.vibrato.hz * seconds);
  return std::exp2((value_at(shape.semitones, progress) + vibrato) / 12);
}

/// A saw with its drop rounded over two frames; a sharp one would whistle out of tune.
double saw(double turns, double turns_per_frame) {
  const double phase = turns - std::floor(turns);
  // The squared terms bend the line on both sides of the drop so that they meet at 0: at phase 0
  // the sum is -1 + 1.
  const double after_drop = std::max(0.0, 1 - phase / turns_per_frame);
  const double before_drop = std::max(0.0, 1 - (1 - phase) / turns_per_frame);
  return 2 * phase - 1 + after_drop * after_drop - before_drop * before_drop;
}

/// A state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  struct Bands {
    double low;
    double middle;
  };

  // Needs each frame once and in order, since the members carry the state over. `hz` must stay
  // below half the sample rate, where the tangent has its pole. With this damping, `middle`
  // doubles what lies at `hz` itself.
  Bands split(double in, double hz) {
    constexpr double damping = 0.5;
    const double slope = std::tan(std::numbers::pi * hz * frame_seconds);
    const double middle = (middle_ + slope * (in - low_)) / (1 + slope * (slope + damping));
    const double low = low_ + slope * middle;
    middle_ = 2 * middle - middle_;
    low_ = 2 * low - low_;
    return {low, middle};
  }

 private:
  double middle_ = 0;
  double low_ = 0;
};

std::vector<float> shaped(const std::vector<double>& raw, const Shape& shape) {
  const double length_seconds = static_cast<double>(raw.size()) * frame_seconds;
  Filter lowpass;
  Filter bandpass;
  std::vector<float> samples;
  samples.reserve(raw.size());
  for (double sample : raw) {
    const double seconds = static_cast<double>(samples.size()) * frame_seconds;
    const double progress = seconds / length_seconds;
    if (!shape.lowpass_hz.empty()) {
      sample = lowpass.split(sample, value_at(shape.lowpass_hz, progress)).low;
    }
    if (!shape.bandpass_hz.empty()) {
      sample = bandpass.split(sample, value_at(shape.bandpass_hz, progress)).middle;
    }
    // A depth of 0.4 swings the volume between 1 and 0.6, starting at 1.
    const double dip = shape.tremolo.depth * (1 - std::cos(turn * shape.tremolo.hz * seconds)) / 2;
    // Both ends are eased, so that no layer clicks.
    const double edge = std::min(1.0, std::min(seconds, length_seconds - seconds) / edge_seconds);
    samples.push_back(
        static_cast<float>(sample * value_at(shape.volume, progress) * (1 - dip) * edge));
  }
  return samples;
}

}  // namespace

std::vector<float> play_tone(Wave wave, double hz, double seconds, const Shape& shape) {
  std::mt19937 noise;  // NOLINT(cert-msc32-c,cert-msc51-cpp): every bake gives the same bytes
  std::vector<double> raw(frames_in(seconds));
  // Summed step by step, not taken as pitch times time, so that the wave does not jump when the
  // pitch changes.
  double turns = 0;
  for (std::size_t frame = 0; frame < raw.size(); ++frame) {
    const double now = static_cast<double>(frame) * frame_seconds;
    const double progress = now / seconds;
    const double step = hz * pitch_ratio(shape, progress, now) * frame_seconds;
    const double angle = turn * turns;
    switch (wave) {
      case Wave::sine: raw[frame] = std::sin(angle); break;
      case Wave::triangle: raw[frame] = std::asin(std::sin(angle)) * 4 / turn; break;
      // Two saws half a turn apart differ by -1 in the first half turn and by 1 in the second.
      case Wave::square: raw[frame] = saw(turns, step) - saw(turns + 0.5, step); break;
      case Wave::saw: raw[frame] = saw(turns, step); break;
      case Wave::bell:  // bright when struck, and ever purer as it rings
        raw[frame] = std::sin(angle + 1.4 * std::pow(1 - progress, 3) * std::sin(3 * angle));
        break;
      case Wave::noise:
        raw[frame] = 2 * static_cast<double>(noise()) / std::mt19937::max() - 1;
        break;
    }
    turns += step;
  }
  return shaped(raw, shape);
}

// The semitones follow the place on the tape, but the volume and the filters follow the time
// played. At 12 semitones each frame moves twice as far, so half as many come out.
std::vector<float> play_recording(const Audio& recording, const Shape& shape) {
  const Curve tape(recording.samples.begin(), recording.samples.end());
  std::vector<double> raw;
  for (double progress = 0; progress < 1;) {
    const double now = static_cast<double>(raw.size()) * frame_seconds;
    raw.push_back(value_at(tape, progress));
    progress += pitch_ratio(shape, progress, now) * frame_seconds / recording.seconds();
  }
  return shaped(raw, shape);
}

}  // namespace vusk::bake
