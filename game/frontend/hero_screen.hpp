#pragma once

#include "game/frontend/carousel.hpp"
#include "game/frontend/menu_parts.hpp"
#include "game/state/order.hpp"

namespace vusk {

/// It acts when a key is released, which leaves room for a touch to become a swipe. For the same
/// reason an arrow that a new touch raises waits for the swipe probe's verdict on that touch.
class HeroCarousel : public Carousel {
 public:
  static constexpr bool findable = true;

  explicit HeroCarousel(const CarouselKind<HeroCarousel>& kind);

  void create(World& world);
  void key_release(World& world, Key key);
  void step(World& world);

  /// Takes the swipe probe's verdict on a touch: a swipe of `swiped_cards` turns the ring by
  /// that alone, and keeps the finger from also choosing or turning it by an arrow; a touch that
  /// was no swipe turns it by the `arrow_cards` that it pressed on the arrows.
  void settle(World& world, int swiped_cards, int arrow_cards);

 private:
  bool swiped_ = false;
};

inline constexpr CarouselKind<HeroCarousel> menu_character_eng{sprite_menu_character_eng};
inline constexpr CarouselKind<HeroCarousel> menu_character_por{sprite_menu_character_por};
inline constexpr CarouselKind<HeroCarousel> menu_character_esp{sprite_menu_character_esp};
inline constexpr CarouselKind<HeroCarousel> menu_character_tur{sprite_menu_character_tur};
inline constexpr std::array hero_carousels{&menu_character_eng, &menu_character_por,
                                           &menu_character_esp, &menu_character_tur};

struct HintKind {
  using Type = class Hint;

  RequiredSprite<"sprite"> sprite;
};

/// Tells a new player how the carousel works. It comes back until it has once been seen out.
class Hint : public Object {
 public:
  static constexpr int depth = depths::notice;

  explicit Hint(const HintKind& kind) { sprite = kind.sprite; }

  void step(World& world);

 private:
  int wait_to_destroy_ = 0;
};

inline constexpr HintKind controller_game_tutorial_eng{sprite_game_tutorial_eng};
inline constexpr HintKind controller_game_tutorial_por{sprite_game_tutorial_por};
inline constexpr HintKind controller_game_tutorial_esp{sprite_game_tutorial_esp};
inline constexpr HintKind controller_game_tutorial_tur{sprite_game_tutorial_tur};

/// Brings in the hint and the carousel of the player's language.
struct HeroScreenCreator : Object {
  void create(World& world);
};

inline constexpr Plain<HeroScreenCreator> menu_character_creator;
inline constexpr SpawnerKind controller_character_buttons{.spawn = spawn<menu_character_creator>};

}  // namespace vusk
