/*
 * Runs a script line by line against one World. Each line goes to four groups of commands in turn,
 * and a group that does not know the command returns false without taking a word, so the next one
 * sees the rest whole. The world is made on first use, which splits a script in two: commands for
 * the device first, then those that need the game. An exception from a command ends the script as
 * a ReplayError.
 */
#include "tools/replay/replay.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>

#include "game/game.hpp"
#include "runtime/desktop/save_file.hpp"
#include "runtime/draw_stage.hpp"
#include "runtime/sdl/screenshot.hpp"
#include "tools/replay/dump.hpp"

namespace vusk {
namespace {

constexpr std::int64_t largest_display_px = 32768;
constexpr std::int64_t no_limit = std::numeric_limits<std::int64_t>::max();

// A type of its own lets run() tell a game that differs from the script from a script that is
// wrong. It is a std::exception too, so its handler has to come first.
struct FailedExpectation : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double& global_named(World& world, const std::string& name) {
  const auto fields = global_fields();
  const auto field = std::ranges::find(fields, name, &GlobalField::name);
  if (field == fields.end()) throw std::invalid_argument("there is no global." + name);
  return world.global.*field->member;
}

}  // namespace

void Replay::run(std::istream& script) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    const auto on_this_line = [&](const std::exception& error) {
      return fmt::format("line {}: {}", number, error.what());
    };
    try {
      ScriptLine line(text);
      // Blank lines and lines with only a comment have no words, yet they count in the line
      // numbers.
      if (!line.has_more()) continue;
      const std::string command = line.word();
      if (!set_up_device(command, line) && !change_game(command, line) &&
          !give_input(command, line) && !observe(command, line)) {
        throw std::invalid_argument("there is no command '" + command + "'");
      }
      // Checked after the command has run, since only the command knows how many words it takes:
      // "lift 0 1" lifts finger 0 and then fails on the 1.
      if (line.has_more())
        throw std::invalid_argument("'" + line.word() + "' is one word too many");
    } catch (const FailedExpectation& error) {
      throw ReplayError(ReplayError::Cause::failed_expectation, on_this_line(error));
    } catch (const std::exception& error) {
      throw ReplayError(ReplayError::Cause::bad_line, on_this_line(error));
    }
  }
}

World& Replay::world() {
  if (!world_) world_.emplace(start_game(catalog_, device_, {.save = save_.get()}));
  return *world_;
}

bool Replay::set_up_device(const std::string& command, ScriptLine& line) {
  if (command != "display" && command != "locale" && command != "save" && command != "seed") {
    return false;
  }
  // start_game() was given the address of what save_ holds, so a new save now would destroy that
  // medium and send later flushes elsewhere.
  if (world_) throw std::invalid_argument("'" + command + "' must come before the game starts");
  if (command == "display") {
    device_.display = {static_cast<double>(line.whole(1, largest_display_px)),
                       static_cast<double>(line.whole(1, largest_display_px))};
  }
  if (command == "locale") device_.language = line.word();
  if (command == "save") save_ = std::make_unique<SaveFile>(line.word());
  if (command == "seed") device_.seed = line.whole(0, no_limit);
  return true;
}

bool Replay::change_game(const std::string& command, ScriptLine& line) {
  if (command == "goto") {
    go_to(line.word());
  } else if (command == "set") {
    double& field = global_named(world(), line.word());
    field = line.real();
  } else if (command == "store") {
    // Read in a statement of its own, because the order in which a call's arguments are worked out
    // is not fixed and the key stands before the value. The finger of a touch is read ahead for
    // the same reason.
    const std::string key = line.word();
    world().save.write(key, line.real());
    world().save.flush(*save_);
  } else if (command == "place") {
    place(line);
  } else if (command == "step" || command == "trace") {
    for (std::int64_t left = line.whole(0, no_limit); left > 0; --left) {
      world().step();
      if (command == "trace") dump();
    }
  } else {
    return false;
  }
  return true;
}

bool Replay::give_input(const std::string& command, ScriptLine& line) {
  // This starts the game before the command is looked at, so it is running by the time observe()
  // is asked.
  Input& input = world().input;
  if (command == "press") {
    input.press(line.key());
  } else if (command == "release") {
    input.release(line.key());
  } else if (command == "touch") {
    const FingerId finger = line.whole(0, no_limit);
    input.touch(finger, line.point());
  } else if (command == "lift") {
    input.lift(line.whole(0, no_limit));
  } else {
    return false;
  }
  return true;
}

bool Replay::observe(const std::string& command, ScriptLine& line) {
  if (command == "dump") {
    dump();
  } else if (command == "expect") {
    expect(line);
  } else if (command == "screenshot") {
    DrawList frame;
    draw_stage(world(), frame);
    write_screenshot(catalog_, frame, line.word());
  } else {
    return false;
  }
  return true;
}

void Replay::go_to(const std::string& room) {
  if (room.ends_with(".tmx")) {
    world().enter_map(room);
  } else {
    // A set does not move its strings when others are added, so the name behind a Room stays where
    // it is; a name used again finds its first copy.
    world().enter(Room{*room_names_.insert(room).first});
  }
}

void Replay::place(ScriptLine& line) {
  const std::string name = line.word();
  // Braces fix the order, left to right, so the place is read before has_more() asks for a further
  // word. "10 20 mirrored" gives the point 10, 20 and sets the flag, and the word itself is
  // checked below.
  const Placement placement{world().rules().object_named(name), line.point(), line.has_more()};
  if (placement.object == nullptr) throw std::invalid_argument("there is no object " + name);
  if (placement.mirrored && line.word() != "mirrored") {
    throw std::invalid_argument("only 'mirrored' may follow the place");
  }
  world().create(placement);
  world().save.flush(*save_);
}

void Replay::expect(ScriptLine& line) {
  const std::string name = line.word();
  const auto fail = [&](const auto& expected, const auto& found) {
    throw FailedExpectation(fmt::format("expected {} {}, found {}", name, expected, found));
  };
  if (name == "room") {
    const std::string& found = world().map().name;
    if (const std::string expected = line.word(); found != expected) fail(expected, found);
  } else {
    const double found = global_named(world(), name);
    if (const double expected = line.real(); !equal(found, expected)) fail(expected, found);
  }
}

// An indent of -1 keeps a dump on one line, so a trace gives one JSON object a line. With the
// default handler, bytes that are not UTF-8 would throw.
void Replay::dump() {
  // A key of the save file can hold any bytes.
  out_ << dump_world(world()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
       << '\n';
}

}  // namespace vusk
