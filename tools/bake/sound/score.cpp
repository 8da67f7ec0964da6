#include "tools/bake/sound/score.hpp"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <array>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "runtime/owned.hpp"
#include "tools/bake/common/files.hpp"
#include "tools/bake/sound/bar_check.hpp"
#include "tools/bake/sound/midi.hpp"
#include "tools/bake/sound/run_tool.hpp"

namespace vusk::bake {

namespace {

namespace fs = std::filesystem;

constexpr const char* midi_file = "score.mid";
constexpr int block_frames = 64;  // As the synthesiser renders into a file, so that it ends alike.

enum class Use { loop, piece, jingle };

Use use_of(const std::string& score) {
  const auto says = [&](const char* line) { return score.find(line) != std::string::npos; };
  if (says("\nG:loop")) return Use::loop;
  if (says("\nG:piece")) return Use::piece;
  if (says("\nG:jingle")) return Use::jingle;
  throw std::runtime_error("needs a line G:loop, G:piece or G:jingle");
}

/// abc2midi's "Warning in line-char 15-66 : Track 1 ..." as "line 15: Track 1 ...".
std::string with_its_line(const std::string& complaint) {
  constexpr std::string_view place = " in line-char ";
  const std::size_t at = complaint.find(place);
  const std::size_t dash = complaint.find('-', at + place.size());
  const std::size_t colon = complaint.find(" : ", at + place.size());
  if (at == std::string::npos || dash == std::string::npos || colon == std::string::npos ||
      dash > colon) {
    return complaint;
  }
  return fmt::format("line {}: {}", complaint.substr(at + place.size(), dash - at - place.size()),
                     complaint.substr(colon + 3));
}

/// abc2midi ends in success after a fault, and only prints it; the synthesiser only logs it.
void refuse_complaints(const std::string& printed) {
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    for (const char* sign : {"Error", "Warning", "error:", "warning:", "failed", "Failed"}) {
      if (line.find(sign) != std::string::npos) throw std::runtime_error(with_its_line(line));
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

/// The synthesiser's complaints on this thread, since the library can only hand them to one
/// function for the whole program.
thread_local std::string complaints;

/// Each is a fault, such as an instrument that the sound font lacks.
void keep_complaint(int /*level*/, const char* message, void* /*data*/) {
  (complaints += message) += '\n';
}

void keep_complaints() {
  static std::once_flag hooked;
  std::call_once(hooked, [] {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) {
      fluid_set_log_function(level, keep_complaint, nullptr);
    }
    for (const int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  });
}

Owned<fluid_settings_t, delete_fluid_settings> synthesiser_settings() {
  Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
  const auto set = [&](const char* name, double value) {
    const int type = fluid_settings_get_type(settings.get(), name);
    const bool was_set =
        type == FLUID_INT_TYPE
            ? fluid_settings_setint(settings.get(), name, static_cast<int>(value)) == FLUID_OK
            : fluid_settings_setnum(settings.get(), name, value) == FLUID_OK;
    if (!was_set) throw std::runtime_error(fmt::format("the synthesiser has no setting {}", name));
  };
  // Only the instruments that the score asks for are unpacked, which halves the time of a bake.
  set("synth.dynamic-sample-loading", 1);
  set("synth.sample-rate", sample_rate_hz);
  set("synth.gain", 0.5);
  set("synth.reverb.room-size", 0.55);
  set("synth.reverb.damp", 0.35);
  set("synth.reverb.width", 0.9);
  set("synth.reverb.level", 0.7);
  set("player.reset-synth", 0);
  // The score's clock is the samples rendered, not the time that rendering them takes.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  return settings;
}

/// Plays the MIDI file from start to end, as fast as it renders.
Audio synthesise(const fs::path& sound_font, const fs::path& midi) {
  if (!fs::is_regular_file(sound_font)) {
    throw std::runtime_error(fmt::format(
        "the sound font {} is missing; install musescore-general-soundfont-small or set "
        "VUSK_SOUND_FONT in CMake",
        sound_font.string()));
  }
  keep_complaints();
  complaints.clear();
  const auto settings = synthesiser_settings();
  const Owned<fluid_synth_t, delete_fluid_synth> synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), sound_font.c_str(), 0) == FLUID_FAILED) {
    throw std::runtime_error(
        fmt::format("{}: the synthesiser cannot load it: {}", sound_font.string(), complaints));
  }
  const Owned<fluid_player_t, delete_fluid_player> player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add(player.get(), midi.c_str()) == FLUID_FAILED ||
      fluid_player_play(player.get()) == FLUID_FAILED) {
    throw std::runtime_error(fmt::format("{} cannot be played: {}", midi.string(), complaints));
  }
  Audio audio{.channels = 2};
  std::array<float, std::size_t{2} * block_frames> block{};
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    fluid_synth_write_float(synth.get(), block_frames, block.data(), 0, 2, block.data(), 1, 2);
    audio.samples.insert(audio.samples.end(), block.begin(), block.end());
  }
  if (!complaints.empty()) {
    throw std::runtime_error("the synthesiser says: " +
                             complaints.substr(0, complaints.find('\n')));
  }
  return audio;
}

}  // namespace

Take play_score(const fs::path& score, const fs::path& sound_font, const fs::path& scratch) {
  const std::string text = read_file(score);
  const Use use = use_of(text);
  check_bars_and_instruments(text);
  // abc2midi looks for the files that a score includes in the folder it runs in.
  refuse_complaints(
      run_tool({"abc2midi", score.filename(), "-o", scratch / midi_file}, score.parent_path()));
  const double seconds = common_length(voice_seconds(read_file(scratch / midi_file)));
  return {.audio = synthesise(sound_font, scratch / midi_file),
          .track = use != Use::jingle,
          .loop_frames = use == Use::loop ? frames_in(seconds) : 0};
}

}  // namespace vusk::bake
