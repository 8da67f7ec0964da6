#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "game/state/world.hpp"
#include "tools/replay/script_line.hpp"

namespace vusk {

/// Why a script ended early. The message begins with the line's number.
struct ReplayError : std::runtime_error {
  enum class Cause { failed_expectation = 1, bad_line = 2 };  ///< The tool's exit status.

  ReplayError(Cause why, const std::string& message) : std::runtime_error(message), cause(why) {}

  Cause cause;
};

/// Plays scripts on the real game, with no window and no sound device. README.md in this folder
/// lists the commands.
class Replay {
 public:
  /// Dumps go to `out`.
  Replay(const Catalog& catalog, std::ostream& out) : catalog_(catalog), out_(out) {}

  /// May be called again, to go on with the same game. Throws a ReplayError.
  void run(std::istream& script);

  /// Starts the game, if no command has yet.
  World& world();

 private:
  bool set_up_device(const std::string& command, ScriptLine& line);
  bool change_game(const std::string& command, ScriptLine& line);
  bool give_input(const std::string& command, ScriptLine& line);
  bool observe(const std::string& command, ScriptLine& line);
  void go_to(const std::string& room);
  void place(ScriptLine& line);
  void expect(ScriptLine& line);
  void dump();

  const Catalog& catalog_;
  std::ostream& out_;
  Device device_;
  std::unique_ptr<SaveMedium> save_ = std::make_unique<SaveMedium>();
  std::set<std::string> room_names_;  ///< A Room only points at its name.
  std::optional<World> world_;
};

}  // namespace vusk
