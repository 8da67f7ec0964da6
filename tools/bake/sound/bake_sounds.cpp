/*
 * Bakes scores and recipes into sound files and writes the index that lists them. bake_sounds
 * gathers the sources, handles them in parallel and then builds the index from the results. For
 * each source, bake_if_changed compares a fingerprint of the inputs with a stamp in the cache, and
 * calls bake when they differ or the baked file is gone. The stem of a source names its scratch
 * folder, its stamp and its output, so stems must be unique, which sound_sources enforces.
 */
#include "tools/bake/sound/bake_sounds.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "runtime/parallel.hpp"
#include "tools/bake/common/files.hpp"
#include "tools/bake/sound/recipe.hpp"
#include "tools/bake/sound/run_tool.hpp"
#include "tools/bake/sound/score.hpp"

namespace vusk::bake {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Raise this when a change to the baker alters what it makes, so that all is baked anew.
constexpr int baker_version = 3;

struct Places {
  fs::path output;
  fs::path cache;
  fs::path sound_font;
};

bool is_score(const fs::path& source) { return source.extension() == ".abc"; }

/// Covers everything that the baked sound depends on.
std::string fingerprint_of(const fs::path& source, const Places& places) {
  std::string inputs = std::to_string(baker_version) + read_file(source);
  if (is_score(source)) {
    inputs += places.sound_font;
    // Scores may share .abh files, so a change to one of these bakes the scores of that folder
    // anew.
    for (const fs::path& shared : files_below(source.parent_path(), ".abh")) {
      inputs += read_file(shared);
    }
  }
  return fingerprint(inputs);
}

/// Returns the sound's entry in sounds.json. Tracks are packed small; effects load at once.
json bake(const fs::path& source, const Places& places) {
  // Parallel bakes do not meet here, as no two sources have the same stem.
  const fs::path scratch = places.cache / source.stem();
  fs::create_directories(scratch);
  const Take take = is_score(source) ? play_score(source, places.sound_font, scratch)
                                     : play_recipe(source, scratch);
  const Audio audio = master(take);
  // Relative to the output folder, since this same path goes into the index.
  const fs::path file = "sounds" / source.stem().concat(take.track ? ".ogg" : ".wav");
  if (take.track) {
    write_if_changed(scratch / "track.wav", encode_wav(audio));
    // Runs inside the scratch folder, where oggenc leaves track.ogg beside its input. The fixed
    // serial number keeps the output the same from run to run; oggenc would otherwise pick one at
    // random.
    run_tool({"oggenc", "--quiet", "--quality=4", "--serial=1", "track.wav"}, scratch);
  }
  write_if_changed(places.output / file,
                   take.track ? read_file(scratch / "track.ogg") : encode_wav(audio));
  // Not reached when a step above throws, so the scratch folder of a failed bake stays behind.
  fs::remove_all(scratch);
  return {{"file", file.generic_string()}, {"seconds", audio.seconds()}, {"track", take.track}};
}

json bake_if_changed(const fs::path& source, const Places& places) {
  const fs::path stamp_file = places.cache / source.stem().concat(".json");
  const std::string inputs = fingerprint_of(source, places);
  if (fs::exists(stamp_file)) {
    // A damaged stamp parses to a discarded value, which contains nothing, so the sound is simply
    // baked again.
    const json stamp = json::parse(read_file(stamp_file), nullptr, /*allow_exceptions=*/false);
    if (stamp.contains(inputs) && fs::exists(places.output / stamp[inputs].value("file", ""))) {
      return stamp[inputs];
    }
  }
  json entry = bake(source, places);
  // Written after the bake, so that a failed one is tried again next time. The stamp holds one
  // fingerprint only; going back to an earlier source bakes it once more.
  write_if_changed(stamp_file, json::object({{inputs, entry}}).dump());
  return entry;
}

void remove_leftovers(const json& index, const fs::path& output) {
  // Begins with everything in the folder and strikes out what the index names. A sound that turns
  // from an effect into a track thus loses its old .wav.
  std::set<fs::path> leftovers(fs::directory_iterator(output / "sounds"), {});
  for (const json& entry : index) leftovers.erase(output / entry.value("file", ""));
  for (const fs::path& file : leftovers) fs::remove(file);
}

}  // namespace

std::vector<fs::path> sound_sources(const fs::path& assets) {
  std::vector<fs::path> sources;
  std::set<std::string> names;
  for (const fs::path& folder : {assets / "music", assets / "sounds"}) {
    if (!fs::is_directory(folder)) continue;
    // The set sorts the files, as a directory is listed in no particular order.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
      const std::string name = file.stem();
      if (!name.starts_with("sound_")) continue;
      // Catches the same stem in both folders, and also under two extensions in one folder.
      if (!names.insert(name).second) {
        throw std::runtime_error(fmt::format("{}: a second source of {}", file.string(), name));
      }
      sources.push_back(file);
    }
  }
  return sources;
}

fs::path installed_sound_font() { return VUSK_SOUND_FONT; }

void bake_sounds(const fs::path& assets, const fs::path& output, const fs::path& sound_font) {
  // The tools run in folders of their own, so they are given absolute paths.
  const Places places{.output = output,
                      .cache = fs::absolute(output) / ".cache" / "sounds",
                      .sound_font = fs::absolute(sound_font)};
  fs::create_directories(output / "sounds");

  const std::vector<fs::path> sources = sound_sources(assets);
  // Sized before the parallel part, so that each job writes to an element of its own and needs no
  // lock.
  std::vector<json> entries(sources.size());
  parallel_for(sources.size(), [&](std::size_t sound) {
    try {
      entries[sound] = bake_if_changed(sources[sound], places);
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("{}: {}", sources[sound].string(), fault.what()));
    }
  });

  json index = json::object();
  for (std::size_t sound = 0; sound < sources.size(); ++sound) {
    index[sources[sound].stem().string()] = entries[sound];
  }
  // Needs the finished index, since a file that is missing from it is deleted.
  remove_leftovers(index, output);
  write_if_changed(output / "sounds.json", index.dump(2) + "\n");
}

}  // namespace vusk::bake
