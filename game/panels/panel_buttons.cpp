/*
 * Lays touch zones that stand for keys, and delays each button's action by counting steps from its
 * press. The click belongs to the press, not to the delayed action.
 */
#include "game/panels/panel_buttons.hpp"

#include "game/state/level.hpp"
#include "game/state/screen.hpp"

namespace vusk {
namespace {

constexpr int button_delay_steps = 6;

}  // namespace

bool DelayedButton::acts(const Input& input) {
  if (steps_waited_ == 0 && !input.pressed(key_)) return false;
  // The press takes the count from 0 to 1, the next four calls take it to 5, and the sixth wraps
  // it to 0, which both acts and readies the button for another press.
  steps_waited_ = (steps_waited_ + 1) % button_delay_steps;
  return steps_waited_ == 0;
}

void PanelButtons::add_zones(World& world, Key right_hand_key) {
  const auto add = [&](Key key, double x, double y, double width, double height) {
    return world.input.add_zone(
        Box::sized(x, y, width, height).moved(world.global.display_centre()), key);
  };
  // The round buttons' zones centre on the x at which the panel draws them: 110 to 210 around 160,
  // for instance.
  zones_ = {add(right_hand_key, 110, 125, 100, 110), add(keys::restart, -50, 125, 100, 110),
            add(keys::home, -210, 125, 100, 110), add(keys::change_hero, -320, 10, 640, 100)};
}

void PanelButtons::remove_zones(World& world) const {
  for (const int zone : zones_) world.input.remove_zone(zone);
}

void PanelButtons::click_if_pressed(World& world, bool anyway) {
  if (anyway || world.input.pressed(keys::home) || world.input.pressed(keys::restart)) click(world);
}

bool may_change_hero(const Global& global) {
  const auto level = current_level(global);
  return level && level->is_in_completed_chapter(global);
}

void go_to_level_start(World& world) {
  world.global.checkpoint = 0;
  if (const auto level = current_level(world.global)) world.go_to(level->room());
}

}  // namespace vusk
