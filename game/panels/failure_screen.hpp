#pragma once

#include "game/panels/panel_buttons.hpp"
#include "game/panels/result_panel.hpp"

namespace vusk {

/// After the last life. Every way on from here starts a fresh run.
class FailureScreen : public Object {
 public:
  void create(World& world);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const {
    draw_result_panel(canvas, world.global, panel_);
  }

 private:
  ResultPanel panel_{ResultPanel::Form::failure};
  PanelButtons buttons_;
};

inline constexpr Plain<FailureScreen> controller_level_fail;

}  // namespace vusk
