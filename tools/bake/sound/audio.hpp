#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vusk::bake {

constexpr int sample_rate_hz = 44'100;

/// Sound as it is worked on: full scale is 1, and the channels of a frame lie side by side.
struct Audio {
  std::size_t channels = 1;
  int rate_hz = sample_rate_hz;
  std::vector<float> samples;

  [[nodiscard]] std::size_t frames() const { return samples.size() / channels; }
  [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / rate_hz; }
  /// The largest swing of any channel in this frame.
  [[nodiscard]] float swing(std::size_t frame) const;
  [[nodiscard]] float peak() const;
  void scale_frame(std::size_t frame, double gain);
};

std::size_t frames_in(double seconds);
double gain_of(double decibels);
double decibels_of(double gain);

/// To and from the bytes of a plain 16-bit WAV file.
std::string encode_wav(const Audio& audio);
Audio decode_wav(std::string_view bytes);

}  // namespace vusk::bake
