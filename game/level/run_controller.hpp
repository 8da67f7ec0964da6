#pragma once

#include "game/level/hud.hpp"
#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

inline constexpr double full_timer = 200;

/// Placed at a level's start. It brings in the hero, then follows him as his proxy, leads the
/// camera, keeps the timer and the counters, and draws the HUD.
class RunController : public Object {
 public:
  static constexpr int rank = ranks::run_controller;
  static constexpr bool findable = true;

  void create(World& world);
  void step(World& world);
  void draw_gui(const World& world, Canvas& canvas) const { draw_hud(canvas, world, hud_); }

  const HudState& hud() const { return hud_; }

  double image_dir = 0;  ///< The hero's facing; 0 until there has been one.

 private:
  void bring_in_hero(World& world);
  void follow_hero(World& world);
  void play_hurt_music(World& world);

  HudState hud_;
  int damage_ = 0;  ///< Steps in a row in which the hero looked hurt.
};

inline constexpr Plain<RunController> controller_11;

/// The way the hero faced in the last step, for what he throws or leaves behind.
double hero_facing(const World& world);

}  // namespace vusk
