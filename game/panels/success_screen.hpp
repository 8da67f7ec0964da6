#pragma once

#include <optional>

#include "game/panels/panel_buttons.hpp"
#include "game/panels/result_panel.hpp"
#include "game/state/level.hpp"
#include "names/art/level/effects.hpp"

namespace vusk {

/// After a finished level. It saves all there is to save as it opens.
class SuccessScreen : public Object {
 public:
  void create(World& world);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const {
    draw_result_panel(canvas, world.global, panel_);
  }

 private:
  void keep_best_score(World& world);
  void scatter_sparkles(World& world);
  bool change_hero(World& world) const;

  std::optional<Level> finished_;
  ResultPanel panel_{ResultPanel::Form::success};
  PanelButtons buttons_;
  DelayedButton next_{Key::enter};
  int steps_to_sparkle_ = 0;
};

/// Plays its animation once.
class Sparkle : public Object {
 public:
  void create(World& /*world*/) { sprite = sprite_sparkle; }
  void step(World& world);

 private:
  bool showed_last_frame_ = false;
};

inline constexpr Plain<SuccessScreen> controller_level_success;
inline constexpr Plain<Sparkle> obj_sparkle;

}  // namespace vusk
