#pragma once

#include <string_view>

#include "game/state/index.hpp"
#include "game/state/world.hpp"

namespace vusk {

/// The signed shortest way from angle `b` to angle `a`, from -180 to below 180 degrees.
double angleDifference(double a, double b);

/// +1 when the right arrow went down in this step, -1 for the left one, else 0.
int arrow_turn(const Input& input);

/// A ring of cards, one for each frame of its sprite, that turns to bring the chosen one to the
/// front. The hero screen and the chapter screen add what choosing and going back do.
class Carousel : public Object {
 public:
  /// +1 for the next card, -1 for the previous.
  void turn(int cards) { selected_ -= cards; }

  void draw(const World& world, Canvas& canvas) const;
  void draw_gui(const World& world, Canvas& canvas) const;

 protected:
  Carousel(Sprite cards, std::string_view stored_item) : stored_item_(stored_item) {
    sprite = cards;
  }

  /// Turns to the stored item and adds the touch zones.
  void open(World& world, double arrow_zone_width);
  /// Turns by what the arrows ask for in this step, and eases toward the chosen card.
  void rotate(World& world);
  /// Turns by `cards` arrow presses, with a click if it turns at all.
  void turn_by_arrows(World& world, int cards);
  /// Brings the drawn ring a step closer to the chosen card.
  void ease(World& world);
  /// Stores the item and returns true, unless the carousel has only just appeared.
  bool choose(World& world) const;

  /// The card that it turns to, which may not be at the front yet.
  int item(const World& world) const { return wrapped(-selected_, world.frame_count(*this)); }

 private:
  std::string_view stored_item_;
  int selected_ = 0;             ///< Never wrapped; it falls as the ring turns to the next card.
  double rot_ = 0;               ///< Degrees.
  std::uint64_t esperando_ = 0;  ///< Steps since it appeared.
};

/// The kind of a carousel that has an object for each language.
template <class T>
struct CarouselKind {
  using Type = T;

  RequiredSprite<"cards"> cards;
};

}  // namespace vusk
