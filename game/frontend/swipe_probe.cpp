/*
 * Judges a touch a few steps after it began, by the distance and direction from its start, and
 * hands the result and the arrow presses to the carousel.
 */
#include "game/frontend/swipe_probe.hpp"

#include "game/frontend/hero_screen.hpp"

namespace vusk {
namespace {

constexpr int probe_steps = 5;
constexpr double shortest_swipe_px = 40;

}  // namespace

void SwipeProbe::create(World& world) {
  start_ = position();
  alarm = probe_steps;
  arrow_cards_ = arrow_turn(world.input);
}

void SwipeProbe::ring(World& world) {
  if (auto* carousel = world.find<HeroCarousel>()) {
    carousel->settle(world, scr_tab(position()), arrow_cards_);
  }
  remove();
}

void SwipeProbe::step(World& world) {
  // From here on the position stays where the first touch was last seen, and further arrow presses
  // are not counted.
  if (world.input.new_touch()) superseded_ = true;
  if (!superseded_) arrow_cards_ += arrow_turn(world.input);
}

void SwipeProbe::end_step(World& world) {
  if (!superseded_) move_to(world.input.pointer());
}

Point SwipeProbe::finger(const World& world) const {
  return superseded_ || world.input.new_touch() ? position() : world.input.pointer();
}

int SwipeProbe::scr_tab(Point end) const {
  if (less(length(end - start_), shortest_swipe_px)) return 0;
  const double direction = direction_of(end - start_);
  // Rightward angles lie on both sides of 0, hence the "or": 350 and 10 give 1, 180 gives -1 and
  // 90 gives 0.
  if (greater(direction, 315) || less(direction, 45)) return 1;
  return between(135, direction, 225) ? -1 : 0;
}

bool is_swipe_under_way(const World& world) {
  return world.find<SwipeProbe>(
             [&](const SwipeProbe& it) { return it.scr_tab(it.finger(world)) != 0; }) != nullptr;
}

}  // namespace vusk
