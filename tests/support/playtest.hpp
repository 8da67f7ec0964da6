#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/level/hero.hpp"
#include "game/state/level.hpp"
#include "runtime/draw_list.hpp"
#include "tests/support/scratch_file.hpp"
#include "tools/replay/replay.hpp"

namespace vusk {

/// The game's real baked assets.
const Catalog& catalog();

/// A path in the source tree.
std::filesystem::path source_path(const std::string& relative);

std::string read_text(const std::filesystem::path& file);

/// What a command of the shell printed, and its status as `pclose` tells it.
struct Ran {
  int status = 0;
  std::string output;
};
Ran run_command(const std::string& command);

/// The real game, played through replay scripts.
class Playtest {
 public:
  explicit Playtest(const std::string& script = "") { run(script); }

  Playtest& run(const std::string& script);
  Playtest& step(int count = 1);
  /// Presses a key for one step, and runs the step that sees its release.
  Playtest& tap(Key key);
  Playtest& place(std::string_view object, Point at);
  /// Steps until the condition holds, and returns how many steps that took; fails the test after
  /// `most` steps.
  int step_until(const std::function<bool()>& condition, int most = 2000);
  int step_until_room(Room room, int most = 2000);

  World& world() { return replay_.world(); }
  Global& global() { return world().global; }
  /// Throws if there is none.
  Hero& hero();
  double saved(std::string_view key) { return world().save.read(key, -999); }

  /// The active instances of an object.
  std::vector<const Instance*> all(std::string_view object);
  std::size_t count(std::string_view object) { return all(object).size(); }
  /// Throws unless there is exactly one.
  const Instance& the(std::string_view object);

  /// How often the last step started it.
  int started(Sound sound);
  /// Whether it is playing and not paused.
  bool hears(Sound sound);
  /// The pictures of a sprite on the GUI layer, in drawing order.
  std::vector<Picture> gui_pictures(Sprite sprite);
  /// The pictures of a sprite in a room that is the display, on either layer.
  std::vector<Picture> menu_pictures(Sprite sprite);
  /// The frames of a sprite on the GUI layer, in drawing order.
  std::vector<int> gui_frames(Sprite sprite);
  /// The top of the first picture of that frame on the GUI layer, in display pixels; throws if
  /// there is none.
  double gui_top(Sprite sprite, int frame);

  std::string output() const { return output_.str(); }

 private:
  std::ostringstream output_;
  Replay replay_{catalog(), output_};
};

/// Names a level in a test's name.
inline void PrintTo(const Level& level, std::ostream* out) { *out << level.room().name; }

}  // namespace vusk
