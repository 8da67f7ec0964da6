#include "tools/bake/sound/score.hpp"

#include <fmt/core.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "tools/bake/common/files.hpp"
#include "tools/bake/sound/midi.hpp"
#include "tools/bake/sound/run_tool.hpp"

namespace vusk::bake {

namespace {

namespace fs = std::filesystem;

constexpr const char* midi_file = "score.mid";

// Only the instruments that the score asks for are unpacked, which halves the time of a bake.
constexpr const char* synthesiser_setup = R"(set synth.dynamic-sample-loading 1
set player.reset-synth 0
set synth.gain 0.5
set synth.reverb.room-size 0.55
set synth.reverb.damp 0.35
set synth.reverb.width 0.9
set synth.reverb.level 0.7
load "{}" 0
)";

enum class Use { loop, piece, jingle };

Use use_of(const std::string& score) {
  const auto says = [&](const char* line) { return score.find(line) != std::string::npos; };
  if (says("\nG:loop")) return Use::loop;
  if (says("\nG:piece")) return Use::piece;
  if (says("\nG:jingle")) return Use::jingle;
  throw std::runtime_error("needs a line G:loop, G:piece or G:jingle");
}

/// abc2midi and FluidSynth both end in success after a fault, and only print it.
void refuse_complaints(const std::string& printed) {
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    for (const char* sign : {"Error", "Warning", "error:", "warning:", "failed", "Failed"}) {
      if (line.find(sign) != std::string::npos) throw std::runtime_error(line);
    }
  }
}

double common_length(const std::vector<double>& voices) {
  for (std::size_t voice = 1; voice < voices.size(); ++voice) {
    if (voices[voice] != voices.front()) {
      throw std::runtime_error(fmt::format("voice {} lasts {:.2f} s, but voice 1 lasts {:.2f} s",
                                           voice + 1, voices[voice], voices.front()));
    }
  }
  return voices.front();
}

Audio synthesise(const fs::path& sound_font, const fs::path& scratch) {
  if (!fs::is_regular_file(sound_font)) {
    throw std::runtime_error(fmt::format(
        "the sound font {} is missing; install musescore-general-soundfont-small or set "
        "VUSK_SOUND_FONT in CMake",
        sound_font.string()));
  }
  write_if_changed(scratch / "setup", fmt::format(synthesiser_setup, sound_font.string()));
  refuse_complaints(run_tool(
      {"fluidsynth", "-niq", "-f", "setup", "-o", "synth.default-soundfont=", "-r",
       std::to_string(sample_rate_hz), "-T", "raw", "-O", "float", "-F", "played.raw", midi_file},
      scratch));
  const std::string bytes = read_file(scratch / "played.raw");
  Audio audio{.channels = 2, .samples = std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
  return audio;
}

}  // namespace

Take play_score(const fs::path& score, const fs::path& sound_font, const fs::path& scratch) {
  const Use use = use_of(read_file(score));
  // abc2midi looks for the files that a score includes in the folder it runs in.
  refuse_complaints(
      run_tool({"abc2midi", score.filename(), "-o", scratch / midi_file}, score.parent_path()));
  const double seconds = common_length(voice_seconds(read_file(scratch / midi_file)));
  return {.audio = synthesise(sound_font, scratch),
          .track = use != Use::jingle,
          .loop_frames = use == Use::loop ? frames_in(seconds) : 0};
}

}  // namespace vusk::bake
