#include "tools/bake/sound/midi.hpp"

#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace vusk::bake {

namespace {

constexpr std::size_t meta_event = 0xFF;
constexpr std::size_t tempo_event = 0x51;

struct Reader {
  std::string_view rest;

  std::string_view bytes(std::size_t count) {
    if (count > rest.size()) throw std::runtime_error("its MIDI file is cut short");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::size_t number(std::size_t width) {
    std::size_t value = 0;
    for (const char byte : bytes(width)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  }

  /// Seven bits a byte, for as long as the eighth is set.
  std::size_t short_number() {
    for (std::size_t value = 0;;) {
      const std::size_t byte = number(1);
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
  }

  Reader chunk() {
    bytes(4);  // its name
    return {bytes(number(4))};
  }
};

/// A track's length. Any tempo that it sets, in microseconds a beat, is added to `tempos`.
std::size_t ticks_of(Reader track, std::set<std::size_t>& tempos) {
  std::size_t ticks = 0;
  while (!track.rest.empty()) {
    ticks += track.short_number();
    const std::size_t status = track.number(1);
    if (status == meta_event) {
      const std::size_t kind = track.number(1);
      Reader content{track.bytes(track.short_number())};
      if (kind == tempo_event) tempos.insert(content.number(3));
    } else {
      const bool is_program_or_pressure = (status & 0xE0) == 0xC0;
      track.bytes(is_program_or_pressure ? 1 : 2);
    }
  }
  return ticks;
}

}  // namespace

std::vector<double> voice_seconds(std::string_view midi) {
  Reader file{midi};
  Reader header = file.chunk();
  header.bytes(4);  // format and track count
  const std::size_t beat_ticks = header.number(2);
  const std::size_t padding_ticks = beat_ticks / 8;
  if (padding_ticks == 0) throw std::runtime_error("a score's beat has too few ticks");

  std::set<std::size_t> tempos;
  std::vector<std::size_t> lengths;
  while (!file.rest.empty()) lengths.push_back(ticks_of(file.chunk(), tempos));
  if (tempos.size() != 1) throw std::runtime_error("a score must keep one tempo");
  // Where there are several voices, a first track without notes carries the tempo.
  if (lengths.size() > 1) lengths.erase(lengths.begin());

  const double tick_seconds =
      static_cast<double>(*tempos.begin()) / 1e6 / static_cast<double>(beat_ticks);
  std::vector<double> seconds;
  seconds.reserve(lengths.size());
  for (const std::size_t ticks : lengths) {
    // abc2midi pads each track with a few ticks, always fewer than a thirty-second note has.
    seconds.push_back(static_cast<double>(ticks - ticks % padding_ticks) * tick_seconds);
  }
  return seconds;
}

}  // namespace vusk::bake
