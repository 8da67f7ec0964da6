// What several menus share.
#pragma once

#include "game/state/screen.hpp"

namespace vusk {

/// Starts a track, if music is on and it is not playing already.
void keep_menu_music_playing(World& world, Sound track);

/// In the top left corner.
void add_back_zone(World& world, double height = 250);
void draw_back_button(Canvas& canvas, const Global& global, double y = 50);

/// The middle of the display, where a tap chooses what a carousel shows.
Box choice_zone(const Global& global);

/// The zones at both sides of a window whose pages turn.
void add_page_zones(World& world);

/// +1 for the next page and -1 for the previous, with a click for each press.
int page_turn(World& world);

/// One at each side of the display, pressed while its key is held.
void draw_arrows(Canvas& canvas, const World& world, Key left, Key right, bool large);

struct SpawnerKind {
  using Type = class DelayedSpawner;

  int wait_steps = 20;
  void (*spawn)(World&, Point) = nullptr;
};

template <const auto& Kind>
void spawn(World& world, Point at) {
  world.create(Kind, at);
}

/// Holds a screen back for a moment, so that the tap which led here cannot also act on it.
class DelayedSpawner : public Object {
 public:
  explicit DelayedSpawner(const SpawnerKind& kind) : kind_(kind) {}

  void step(World& world);

 private:
  const SpawnerKind& kind_;
  int wait_for_it_ = 0;
};

}  // namespace vusk
