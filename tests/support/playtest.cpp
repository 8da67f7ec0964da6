/*
 * Carries out a test's moves in the game and answers its questions about it. Scripted input goes
 * through the replay, while plain steps go straight to the world the replay holds, so both act on
 * the same game. Questions about objects and sound read that world as it stands; questions about
 * the screen draw the stage into a fresh list and pick pictures out of it. Waits that run out and
 * lookups that fail throw, which ends the test at that point.
 */
#include "tests/support/playtest.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "runtime/draw_stage.hpp"

namespace vusk {

// Built at the first call and then shared by every game in the process, so a test program
// constructs the assets once.
const Catalog& catalog() {
  static const Catalog baked(VUSK_DATA_DIR, named_assets);
  return baked;
}

std::filesystem::path source_path(const std::string& relative) {
  return std::filesystem::path(VUSK_SOURCE_DIR) / relative;
}

std::string read_text(const std::filesystem::path& file) {
  const std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + " cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only standard output is captured; a command whose errors matter has to redirect them itself. A
// command that does not exist still gets a pipe, because the shell starts and then reports 127 in
// the status.
Ran run_command(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error(command + " cannot be run");
  Ran ran;
  std::array<char, 4096> buffer{};
  // Reads to the end before `pclose`, since a command still writing to a closed pipe would be
  // stopped by a signal.
  for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    ran.output.append(buffer.data(), read);
  }
  ran.status = pclose(pipe);
  return ran;
}

Playtest& Playtest::run(const std::string& script) {
  std::istringstream lines(script);
  replay_.run(lines);
  return *this;
}

Playtest& Playtest::step(int count) {
  for (int i = 0; i < count; ++i) world().step();
  return *this;
}

Playtest& Playtest::tap(Key key) {
  return run(fmt::format("press {0}\nstep 1\nrelease {0}\nstep 1", code_of(key)));
}

Playtest& Playtest::place(std::string_view object, Point at) {
  return run(fmt::format("place {} {} {}", object, at.x, at.y));
}

int Playtest::step_until(const std::function<bool()>& condition, int most) {
  // The condition is tried before the first step, so one that already holds returns 0 and leaves
  // the game where it was.
  for (int steps = 0; steps <= most; ++steps) {
    if (condition()) return steps;
    step();
  }
  throw std::runtime_error(
      fmt::format("still waiting in {} after {} steps", world().map().name, most));
}

int Playtest::step_until_room(Room room, int most) {
  return step_until([&] { return world().room() == room; }, most);
}

Hero& Playtest::hero() {
  Hero* found = world().find<Hero>();
  if (found == nullptr) throw std::runtime_error("there is no hero");
  return *found;
}

std::vector<const Instance*> Playtest::all(std::string_view object) {
  const ObjectType* type = world().rules().object_named(object);
  // A misspelt name throws, so it cannot pass for an object with no instances.
  if (type == nullptr) throw std::runtime_error(fmt::format("{} is no object", object));
  std::vector<const Instance*> found = world().instances().active();
  // Instances are matched by the address of their kind, not by name.
  std::erase_if(found, [&](const Instance* it) { return it->record.kind != type->kind; });
  return found;
}

const Instance& Playtest::the(std::string_view object) {
  const std::vector<const Instance*> found = all(object);
  if (found.size() != 1) throw std::runtime_error(fmt::format("{} of {}", found.size(), object));
  return *found[0];
}

int Playtest::started(Sound sound) {
  // Counts commands to play, so a sound still going on from earlier is left out here, though
  // `hears` finds it.
  return static_cast<int>(
      std::ranges::count_if(world().audio.commands(), [&](const AudioCommand& command) {
        return command.action == AudioCommand::Action::play && command.voice.sound == sound;
      }));
}

bool Playtest::hears(Sound sound) {
  return std::ranges::any_of(world().audio.voices(), [&](const Voice& voice) {
    return voice.sound == sound && !voice.paused;
  });
}

namespace {

void add_pictures(std::vector<Picture>& pictures, const std::vector<DrawCommand>& layer,
                  Sprite sprite) {
  for (const DrawCommand& command : layer) {
    const auto* picture = std::get_if<Picture>(&command);
    if (picture != nullptr && picture->sprite == sprite) pictures.push_back(*picture);
  }
}

}  // namespace

std::vector<Picture> Playtest::gui_pictures(Sprite sprite) {
  DrawList list;
  draw_stage(world(), list);
  std::vector<Picture> pictures;
  add_pictures(pictures, list.gui, sprite);
  return pictures;
}

std::vector<Picture> Playtest::menu_pictures(Sprite sprite) {
  DrawList list;
  draw_stage(world(), list);
  std::vector<Picture> pictures;
  // The scene goes first, so pictures on the GUI layer come last in the result.
  add_pictures(pictures, list.scene, sprite);
  add_pictures(pictures, list.gui, sprite);
  return pictures;
}

std::vector<int> Playtest::gui_frames(Sprite sprite) {
  std::vector<int> frames;
  for (const Picture& picture : gui_pictures(sprite)) frames.push_back(picture.frame);
  return frames;
}

double Playtest::gui_top(Sprite sprite, int frame) {
  for (const Picture& picture : gui_pictures(sprite)) {
    // The frame's box is relative to the point the picture is drawn at: at y 50, a box top of -12
    // gives 38.
    if (picture.frame == frame) return picture.at.y + catalog()[sprite].frames[frame].box.top;
  }
  throw std::runtime_error(fmt::format("{} {} is not drawn", catalog()[sprite].name, frame));
}

}  // namespace vusk
