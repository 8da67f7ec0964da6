#pragma once

#include <array>

#include "game/state/keys.hpp"
#include "game/state/world.hpp"

namespace vusk {

/// Acts in the sixth step, counting that of the press. Another press does not start it anew.
class DelayedButton {
 public:
  explicit DelayedButton(Key key) : key_(key) {}

  /// Called once in every step.
  bool acts(const Input& input);

 private:
  Key key_;
  int steps_waited_ = 0;
};

/// The four buttons under a result panel. What the right-hand one means is up to the screen.
class PanelButtons {
 public:
  void add_zones(World& world, Key right_hand_key);
  void remove_zones(World& world) const;

  /// One click at most in a step: if home or restart was pressed, or `anyway`.
  static void click_if_pressed(World& world, bool anyway);

  DelayedButton home{keys::home};
  DelayedButton change_hero{keys::change_hero};
  DelayedButton restart{keys::restart};

 private:
  std::array<int, 4> zones_{};
};

/// Whether the pause and failure screens let the player change hero.
bool may_change_hero(const Global& global);

/// The level of `global.curlevel`, from its start.
void go_to_level_start(World& world);

}  // namespace vusk
