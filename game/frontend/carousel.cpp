#include "game/frontend/carousel.hpp"

#include <algorithm>
#include <vector>

#include "game/frontend/menu_parts.hpp"
#include "runtime/time.hpp"

namespace vusk {
namespace {

constexpr double easing_seconds = 0.2;
constexpr std::uint64_t deaf_steps = 10;
/// From the origin of the card at the front to the middle of the space bar's cap: left of the
/// card's button, below the card.
constexpr Point space_cap_offset{-316, 412};
/// Half the space bar's cap, and a little more, which keeps it on its zone.
constexpr Point space_cap_reach{48, 30};

/// The ring that the cards go round, in the room, which is the display.
struct Ring {
  Point centre;
  Point radius;

  explicit Ring(Size room)
      : centre{room.width / 2, (room.height - 100) / 8},
        radius{room.width, (room.height - 50) * 7 / 16} {}

  Point at(Point on_circle) const {
    return centre + Point{radius.x * on_circle.x, radius.y * on_circle.y};
  }
};

}  // namespace

double angleDifference(double a, double b) {
  return std::fmod(std::fmod(a - b, 360) + 540, 360) - 180;
}

void Carousel::open(World& world, double arrow_zone_width) {
  turn(as_index(world.save.read(stored_item_, 0), world.frame_count(*this)).value_or(0));
  const double ww = world.global.ww;
  const double hh = world.global.hh;
  const Box arrow_zone = Box::sized(0, 250, arrow_zone_width, hh - 200);
  world.input.add_zone(arrow_zone, Key::left);
  world.input.add_zone(arrow_zone.moved({ww - arrow_zone_width, 0}), Key::right);
  add_back_zone(world);
  world.input.add_zone(choice_zone(world.global), Key::space);
}

int arrow_turn(const Input& input) {
  if (input.pressed(Key::right)) return 1;
  return input.pressed(Key::left) ? -1 : 0;
}

void Carousel::rotate(World& world) {
  turn_by_arrows(world, arrow_turn(world.input));
  ease(world);
}

void Carousel::turn_by_arrows(World& world, int cards) {
  if (cards == 0) return;
  turn(cards);
  click(world);
}

void Carousel::ease(World& world) {
  const int count = world.frame_count(*this);
  ++esperando_;
  rot_ -= angleDifference(rot_, selected_ * 360.0 / count) / (easing_seconds * steps_per_second);
}

bool Carousel::choose(World& world) const {
  if (esperando_ <= deaf_steps) return false;
  world.save.write(stored_item_, item(world));
  if (item(world) != 0) click(world);
  return true;
}

void Carousel::draw(const World& world, Canvas& canvas) const {
  // The menu's room is the display, so the arrows stand where the GUI would put them; drawn here,
  // under the cards, they let a card that slides past them stay in front.
  const bool large = greater(world.global.ww, 1280) || world.global.has_large_display();
  draw_arrows(canvas, world, Key::left, Key::right, large);

  struct Card {
    int frame;
    Point on_circle;
  };
  const int count = world.frame_count(*this);
  std::vector<Card> cards;
  cards.reserve(count);
  for (int i = 0; i < count; ++i) cards.push_back({i, heading(rot_ - 90 + i * 360.0 / count)});
  std::ranges::stable_sort(cards, {}, [](const Card& card) { return card.on_circle.y; });

  const Ring ring(world.map().size);
  for (const Card& card : cards) {
    const double scale = 1 + card.on_circle.y / 4;
    canvas.draw(sprite, card.frame, ring.at(card.on_circle), {scale, scale});
  }
}

void Carousel::draw_gui(const World& world, Canvas& canvas) const {
  draw_back_button(canvas, world.global);
  Point cap = Ring(world.map().size).at({0, 1}) + space_cap_offset;
  // On a small display the front card reaches past the zone, and the cap stays on the zone.
  if (!world.global.has_large_display()) {
    const Box zone = choice_zone(world.global);
    cap = {std::max(cap.x, zone.left + space_cap_reach.x),
           std::min(cap.y, zone.bottom - space_cap_reach.y)};
  }
  draw_key_cap(canvas, Key::space, cap);
}

}  // namespace vusk
