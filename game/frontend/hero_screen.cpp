/*
 * Runs the hero menu, which also resets the run's globals as it opens. Each new touch gets a
 * SwipeProbe; while one exists, step leaves the arrows' presses to it, and settle takes the cards
 * to turn by. Releasing space first takes any arrow presses still held by a probe, then stores the
 * choice and goes on to the chapter room.
 */
#include "game/frontend/hero_screen.hpp"

#include "game/frontend/swipe_probe.hpp"
#include "game/level/run_controller.hpp"
#include "game/state/saved.hpp"
#include "names/music/sound_prev_game.hpp"
#include "names/rooms/chapter_choose.hpp"
#include "names/rooms/start.hpp"

namespace vusk {
namespace {

constexpr PerLanguage<const HintKind*> hints{
    &controller_game_tutorial_eng, &controller_game_tutorial_por, &controller_game_tutorial_esp,
    &controller_game_tutorial_tur};
constexpr int hint_steps = 120;

void prepare_run(World& world) {
  load(world, saved::carry_over);
  load(world, std::array{saved::level, saved::music, saved::sound});
  Global& global = world.global;
  // Copied from level, so the saved level has to be loaded before this.
  global.curlevel = global.level;
  global.checkpoint = 0;
  global.timecount = full_timer;
  global.character = 1;
}

}  // namespace

HeroCarousel::HeroCarousel(const CarouselKind<HeroCarousel>& kind)
    : Carousel(kind.cards, saved::character_temp) {}

void HeroCarousel::create(World& world) {
  keep_menu_music_playing(world, sound_prev_game);
  prepare_run(world);
  open(world, world.global.ww / 6);
}

void HeroCarousel::key_release(World& world, Key key) {
  if (key == Key::back) {
    click(world);
    world.audio.stop(sound_prev_game);
    world.go_to(rooms::start);
  }
  if (key != Key::space || swiped_ || is_swipe_under_way(world)) return;
  // An arrow tapped just before counts, though its touch has not been judged yet.
  while (auto* probe =
             world.find<SwipeProbe>([](const SwipeProbe& it) { return it.holds_arrows(); })) {
    // This must come before choose, which stores the card selected at that moment. The loop ends
    // once no probe holds arrows, so take_arrow_cards has to empty the probe it is called on.
    turn_by_arrows(world, probe->take_arrow_cards());
  }
  if (choose(world)) {
    // Unlike the chapter, the hero counts from 0, as the cards do.
    world.global.character = item(world);
    world.go_to(rooms::chapter_choose);
  }
}

void HeroCarousel::step(World& world) {
  const std::optional<Point> touch = world.input.new_touch();
  if (touch) world.create(otab, *touch);
  // A new touch is itself among the fingers down, so it is discounted: with a new touch, two
  // fingers down mean that an earlier one lasts, and one finger means that none does.
  const bool earlier_touch_lasts = world.input.fingers_down() > (touch ? 1U : 0U);
  if (!earlier_touch_lasts) swiped_ = false;
  // While a probe judges a touch, it keeps the arrows' presses.
  if (!swiped_ && world.find<SwipeProbe>() == nullptr) {
    turn_by_arrows(world, arrow_turn(world.input));
  }
  ease(world);
}

void HeroCarousel::settle(World& world, int swiped_cards, int arrow_cards) {
  if (swiped_cards == 0) {
    turn_by_arrows(world, arrow_cards);
    return;
  }
  turn(swiped_cards);
  // Stays set until step finds no finger down but a new one.
  swiped_ = true;
}

void Hint::step(World& world) {
  if (++wait_to_destroy_ < hint_steps) return;
  assign(world, saved::selecttutorial, 0);
  remove();
}

void HeroScreenCreator::create(World& world) {
  const auto hint = pick(hints, world.global.language);
  if (hint && is_set(world, saved::selecttutorial)) world.create(**hint, {0, 0});
  if (const auto carousel = pick(hero_carousels, world.global.language)) {
    world.create(**carousel, world.global.display_centre());
  }
}

}  // namespace vusk
