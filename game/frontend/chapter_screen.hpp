/*
 * Declares the chapter menu's objects and chains them together: controller_chapter_buttons waits,
 * then spawns menu_chapter_creator, whose create picks one entry of chapter_carousels by language.
 * The carousel itself acts on key presses and leaves turning and easing to its base class.
 */
#pragma once

#include "game/frontend/carousel.hpp"
#include "game/frontend/menu_parts.hpp"
#include "names/art/menus/chapters.hpp"

namespace vusk {

struct ChapterCarousel : Carousel {
  explicit ChapterCarousel(const CarouselKind<ChapterCarousel>& kind);

  void create(World& world);
  void key_press(World& world, Key key);
  void step(World& world) { rotate(world); }
};

inline constexpr CarouselKind<ChapterCarousel> menu_chapter_eng{sprite_menu_chapter_eng};
inline constexpr CarouselKind<ChapterCarousel> menu_chapter_por{sprite_menu_chapter_por};
inline constexpr CarouselKind<ChapterCarousel> menu_chapter_esp{sprite_menu_chapter_esp};
inline constexpr CarouselKind<ChapterCarousel> menu_chapter_tur{sprite_menu_chapter_tur};
// The language indexes this list, so its order must match that of the other per-language lists.
inline constexpr std::array chapter_carousels{&menu_chapter_eng, &menu_chapter_por,
                                              &menu_chapter_esp, &menu_chapter_tur};

/// Brings in the carousel of the player's language.
struct ChapterScreenCreator : Object {
  void create(World& world);
};

inline constexpr Plain<ChapterScreenCreator> menu_chapter_creator;
inline constexpr SpawnerKind controller_chapter_buttons{.wait_steps = 16,
                                                        .spawn = spawn<menu_chapter_creator>};

}  // namespace vusk
