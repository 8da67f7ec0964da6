/*
 * Builds an effect from a JSON recipe. play_recipe has play_layer make each layer, either a tone
 * or words spoken by eSpeak, and adds it to one shared mix at its start time. Levels are not
 * limited here: the mix may pass 1, and the Take carries the loop length and softness that
 * mastering needs to set it right. Faults in a recipe end in an exception.
 */
#include "tools/bake/sound/recipe.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "tools/bake/common/files.hpp"
#include "tools/bake/sound/layer.hpp"
#include "tools/bake/sound/run_tool.hpp"

namespace vusk::bake {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A misspelt field would otherwise change the sound without a word.
void refuse_other_fields(const json& object, const std::set<std::string>& known) {
  for (const auto& field : object.items()) {
    if (!known.contains(field.key())) {
      throw std::runtime_error(fmt::format("unknown field \"{}\"", field.key()));
    }
  }
}

// A missing field counts as 0. Negative times are refused before they are turned into a count of
// frames.
double seconds_of(const json& object, const char* field) {
  const double seconds = object.value(field, 0.0);
  if (seconds < 0) throw std::runtime_error(fmt::format("\"{}\" is below 0", field));
  return seconds;
}

// An empty list counts as a missing one. Volume and semitones need a fallback with a value in it,
// since they are always read, while an empty filter curve switches that filter off.
Curve curve_of(const json& layer, const char* field, const Curve& otherwise = {}) {
  const Curve curve = layer.value(field, Curve{});
  return curve.empty() ? otherwise : curve;
}

Wobble wobble_of(const json& layer, const char* field) {
  // Indexing a constant object by a key that it lacks is undefined, so this test has to come
  // first. Once the wobble is there, both its fields are required.
  if (!layer.contains(field)) return {};
  return {.hz = layer[field].at("hz"), .depth = layer[field].at("depth")};
}

Shape shape_of(const json& layer) {
  return {.semitones = curve_of(layer, "semitones", {0}),
          .volume = curve_of(layer, "volume", {1}),
          .lowpass_hz = curve_of(layer, "lowpass"),
          .bandpass_hz = curve_of(layer, "bandpass"),
          .vibrato = wobble_of(layer, "vibrato"),
          .tremolo = wobble_of(layer, "tremolo")};
}

Wave wave_named(const std::string& name) {
  const std::map<std::string, Wave> waves = {{"sine", Wave::sine},     {"triangle", Wave::triangle},
                                             {"square", Wave::square}, {"saw", Wave::saw},
                                             {"bell", Wave::bell},     {"noise", Wave::noise}};
  if (!waves.contains(name)) throw std::runtime_error(fmt::format("unknown wave \"{}\"", name));
  return waves.at(name);
}

/// The layer's words, without the silence that eSpeak leaves around them.
Audio speak(const json& layer, const fs::path& scratch) {
  // The "--" keeps words that begin with a dash from being read as options. The tool runs in
  // `scratch`, so each spoken layer overwrites the last one's file.
  run_tool({"espeak-ng", "-v", layer.at("voice"), "-s", std::to_string(layer.value("pace", 150)),
            "-w", "spoken.wav", "--", layer.at("say")},
           scratch);
  Audio speech = decode_wav(read_file(scratch / "spoken.wav"));
  const auto audible = [](float sample) { return std::abs(sample) > 0.02F; };
  std::vector<float>& samples = speech.samples;
  // `base()` points just past the last audible sample. If none is audible, it is the beginning,
  // and everything is erased.
  samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
  samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
  if (samples.empty()) throw std::runtime_error("a layer says nothing");
  // Speech is all spikes; rounding them off lets it be as loud as the other effects.
  const float drive = 2 / speech.peak();
  // The peak becomes tanh(2), about 0.96, while a sample at a tenth of it becomes tanh(0.2), about
  // 0.2, so quiet parts gain on loud ones.
  for (float& sample : samples) sample = std::tanh(drive * sample);
  return speech;
}

std::vector<float> play_layer(const json& layer, const fs::path& scratch) {
  refuse_other_fields(layer, {"at", "wave", "hz", "seconds", "say", "voice", "pace", "semitones",
                              "volume", "lowpass", "bandpass", "vibrato", "tremolo"});
  // "say" wins over "wave"; "hz" and "seconds" are then not read, as the speech sets its own
  // length.
  if (layer.contains("say")) return play_recording(speak(layer, scratch), shape_of(layer));
  return play_tone(wave_named(layer.at("wave")), layer.value("hz", 440.0),
                   seconds_of(layer, "seconds"), shape_of(layer));
}

}  // namespace

Take play_recipe(const fs::path& recipe, const fs::path& scratch) {
  const json fields = json::parse(read_file(recipe), nullptr, /*allow_exceptions=*/true,
                                  /*ignore_comments=*/true);
  refuse_other_fields(fields, {"layers", "loop", "softer"});
  Take take{.loop_frames = frames_in(seconds_of(fields, "loop")),
            .softer_db = fields.value("softer", 0.0)};
  std::vector<float>& mix = take.audio.samples;
  for (const json& layer : fields.at("layers")) {
    const std::vector<float> samples = play_layer(layer, scratch);
    std::size_t frame = frames_in(seconds_of(layer, "at"));
    // Only ever grows the mix, and fills with silence: 100 frames placed at frame 50 of a mix of
    // 120 make it 150 long.
    mix.resize(std::max(mix.size(), frame + samples.size()));
    for (const float sample : samples) mix[frame++] += sample;
  }
  return take;
}

}  // namespace vusk::bake
