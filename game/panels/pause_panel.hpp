#pragma once

#include "game/panels/panel_buttons.hpp"
#include "game/state/order.hpp"

namespace vusk {

/// Lives for as long as the level is paused, and holds its sounds meanwhile.
class PausePanel : public Object {
 public:
  static constexpr int rank = ranks::pause;
  static constexpr int depth = depths::panel;

  void create(World& world);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  void close(World& world);

  PanelButtons buttons_;
};

inline constexpr Plain<PausePanel> controller_pause_draw;

}  // namespace vusk
