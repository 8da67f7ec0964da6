#pragma once

#include <algorithm>

#include "game/state/keys.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {

/// Plays the menus as a person would: by keyboard alone, or by touching the zone of each key.
struct Player : Playtest {
  explicit Player(bool touch, const std::string& device = "") : Playtest(device), by_touch(touch) {}

  /// Waits until the screen offers the key, and a moment longer, and then uses it.
  Player& use(Key key) {
    const auto zone = [&] {
      return std::ranges::find(world().input.zones(), key, &TouchZone::key);
    };
    step_until([&] { return zone() != world().input.zones().end(); });
    const Box box = zone()->box;
    step(12);
    if (by_touch) {
      run(fmt::format("touch 0 {} {}\nstep 3\nlift 0\nstep 3", (box.left + box.right) / 2,
                      (box.top + box.bottom) / 2));
    } else {
      run(fmt::format("press {0}\nstep 3\nrelease {0}\nstep 3", code_of(key)));
    }
    return *this;
  }

  /// Turns the pages of a story or tutorial until it is over, and returns how many it had.
  int read_through() {
    int pages = 0;
    for (const Room room = world().room(); world().room() == room && pages < 99; ++pages) {
      use(Key::enter).step(20);
    }
    return pages;
  }

  bool by_touch;
};

}  // namespace vusk
