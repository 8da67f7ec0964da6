/*
 * Measures and scales sound held as floating-point samples, and converts it to and from 16-bit WAV
 * bytes. The samples of a frame lie next to each other, so a channel is found at frame * channels
 * + channel. encode_wav writes a fixed header of 44 bytes followed by the samples, and decode_wav
 * reads that same layout.
 */
#include "tools/bake/sound/audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace vusk::bake {

namespace {

constexpr std::size_t wav_header_bytes = 44;
constexpr std::size_t sample_bytes = 2;
// The same factor serves both signs, so 1 and -1 become 32767 and -32767.
constexpr float full_scale = 32'767;

void append_number(std::string& bytes, std::size_t number, std::size_t width) {
  // WAV numbers have their lowest byte first: 258 in two bytes is 2, then 1.
  for (std::size_t byte = 0; byte < width; ++byte) bytes += static_cast<char>(number >> (8 * byte));
}

std::uint16_t word_at(std::string_view bytes, std::size_t place) {
  // Each byte goes through uint8_t, as a negative char would otherwise fill the upper bits with
  // ones. The caller makes sure that place + 1 is inside `bytes`.
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[place]) |
                                    static_cast<std::uint8_t>(bytes[place + 1]) << 8);
}

}  // namespace

float Audio::swing(std::size_t frame) const {
  float largest = 0;
  for (std::size_t channel = 0; channel < channels; ++channel) {
    largest = std::max(largest, std::abs(samples[frame * channels + channel]));
  }
  return largest;
}

float Audio::peak() const {
  float largest = 0;
  for (const float sample : samples) largest = std::max(largest, std::abs(sample));
  return largest;
}

void Audio::scale_frame(std::size_t frame, double gain) {
  for (std::size_t channel = 0; channel < channels; ++channel) {
    samples[frame * channels + channel] *= static_cast<float>(gain);
  }
}

std::size_t frames_in(double seconds) {
  // Rounds to the nearest frame at the baker's own rate, whatever rate an Audio has: 0.5 seconds
  // are 22,050 frames.
  return static_cast<std::size_t>(std::lround(seconds * sample_rate_hz));
}

// 20 decibels are a factor of 10, so -20 gives 0.1 and 0 gives 1.
double gain_of(double decibels) { return std::pow(10, decibels / 20); }

double decibels_of(double gain) { return 20 * std::log10(gain); }

std::string encode_wav(const Audio& audio) {
  const std::size_t data_bytes = audio.samples.size() * sample_bytes;
  const std::size_t frame_bytes = audio.channels * sample_bytes;
  const auto rate_hz = static_cast<std::size_t>(audio.rate_hz);
  std::string bytes = "RIFF";
  // This size leaves out the 8 bytes up to its own end: 100 samples give 36 + 200 = 236.
  append_number(bytes, wav_header_bytes - 8 + data_bytes, 4);
  bytes += "WAVEfmt ";
  append_number(bytes, 16, 4);  // the size of the six fields below
  append_number(bytes, 1, 2);   // whole-number samples
  append_number(bytes, audio.channels, 2);
  append_number(bytes, rate_hz, 4);
  // Bytes per second, then bytes per frame, then bits per sample; for 16-bit stereo at 44,100 Hz
  // these are 176,400, 4 and 16.
  append_number(bytes, rate_hz * frame_bytes, 4);
  append_number(bytes, frame_bytes, 2);
  append_number(bytes, 8 * sample_bytes, 2);
  bytes += "data";
  append_number(bytes, data_bytes, 4);
  for (const float sample : audio.samples) {
    // Samples must lie between -1 and 1 here. The cast keeps the low 16 bits and does not clip, so
    // 1.1 would come back negative.
    append_number(bytes, static_cast<std::uint16_t>(std::lround(sample * full_scale)),
                  sample_bytes);
  }
  return bytes;
}

Audio decode_wav(std::string_view bytes) {
  // The length is tested first, because the other two tests read at fixed places in the header.
  if (bytes.size() < wav_header_bytes || bytes.substr(36, 4) != "data" ||
      word_at(bytes, 34) != 8 * sample_bytes) {
    throw std::runtime_error("not a plain 16-bit WAV file");
  }
  Audio audio{.channels = word_at(bytes, 22), .rate_hz = word_at(bytes, 24)};
  // Whatever follows the header is taken as samples, without a look at the size in the header; an
  // odd last byte is left out.
  for (std::size_t place = wav_header_bytes; place + 1 < bytes.size(); place += sample_bytes) {
    const auto sample = static_cast<std::int16_t>(word_at(bytes, place));
    audio.samples.push_back(static_cast<float>(sample) / full_scale);
  }
  return audio;
}

}  // namespace vusk::bake
