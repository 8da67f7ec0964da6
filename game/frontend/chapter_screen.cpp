/*
 * Runs the chapter menu: the creator picks the carousel for the current language, and that
 * carousel turns the chosen card into the global chapter number and leads on to the level room, or
 * back to the hero room.
 */
#include "game/frontend/chapter_screen.hpp"

#include "game/state/saved.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/level_select.hpp"

namespace vusk {

ChapterCarousel::ChapterCarousel(const CarouselKind<ChapterCarousel>& kind)
    : Carousel(kind.cards, saved::chapter_temp) {}

void ChapterCarousel::create(World& world) {
  open(world, world.global.ww / 4);
  world.global.chapter = 1;
}

void ChapterCarousel::key_press(World& world, Key key) {
  if (key == Key::back) {
    click(world);
    world.go_to(rooms::character_choose);
  }
  if (key == Key::space && choose(world)) {
    // Cards count from 0 and chapters from 1, so item 2 gives chapter 3.
    world.global.chapter = item(world) + 1;
    world.go_to(rooms::level_select);
  }
}

void ChapterScreenCreator::create(World& world) {
  if (const auto carousel = pick(chapter_carousels, world.global.language)) {
    world.create(**carousel, world.global.display_centre());
  }
}

}  // namespace vusk
