#pragma once

#include "tests/support/playtest.hpp"

namespace vusk {

/// The places of tests/maps/arena.tmx.
namespace arena {
inline constexpr double floor = 1200;
inline constexpr Point start{2000, floor};
inline constexpr double pit_edge = 500;
inline constexpr double block_left = 4000;
inline constexpr Point checkpoint{5000, floor};
inline constexpr Point end{7000, floor};
inline constexpr double enemy_y = floor - 100;
}  // namespace arena

/// A game on the small test map, as level 1, with a hero standing at the start.
struct Arena : Playtest {
  /// `before` is run before the map is entered.
  explicit Arena(int hero_number = 1, const std::string& before = "") {
    run(fmt::format("set level 36\nset curlevel 1\nset character {}\n{}\ngoto {}", hero_number - 1,
                    before, source_path("tests/maps/arena.tmx").string()));
    if (hero_number == 6) place("object_player6", arena::start);
    wait_for_hero();
  }

  void wait_for_hero() {
    step_until([&] { return world().find<Hero>() != nullptr && hero().grounded; });
  }

  /// Moves the hero, and the camera with him.
  void put_hero(Point at) {
    hero().move_to(at);
    world().camera.jump_to(at);
  }

  std::vector<double> carry_over() {
    return {saved("temphealth"), saved("templive"), saved("tempflesh"), saved("tempfire")};
  }
};

}  // namespace vusk
