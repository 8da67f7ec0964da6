/*
 * Shows the picture story panel by panel and then goes on to the hero choice. A panel is drawn as
 * a background, figures and words, and Enter turns to the next. Finishing or skipping creates a
 * separate exit object, which lets the music run on for a moment before it stops it and changes
 * the room.
 */
#include "game/frontend/story.hpp"

#include <optional>

#include "game/state/keys.hpp"
#include "game/state/saved.hpp"
#include "game/state/screen.hpp"

namespace vusk {
namespace {

/// The frames of its three layers.
struct Panel {
  int background = 0;
  int figures = 0;
  // Empty for a panel without words, which is the seventeenth.
  std::optional<int> text;
};

constexpr std::array<Panel, 22> panels{{
    {0, 0, 0},  {0, 0, 1},  {0, 1, 2},  {0, 2, 3},  {0, 3, 4},  {0, 3, 5},  {0, 3, 6},  {0, 3, 7},
    {1, 4, 8},  {2, 4, 9},  {0, 4, 10}, {0, 4, 11}, {0, 4, 12}, {0, 4, 13}, {0, 4, 14}, {0, 4, 15},
    {0, 5, {}}, {0, 6, 16}, {0, 6, 17}, {0, 6, 18}, {0, 6, 19}, {0, 7, 20},
}};

constexpr PerLanguage<Sprite> texts{sprite_story_text_eng, sprite_story_text_por,
                                    sprite_story_text_esp, sprite_story_text_tur};
constexpr int exit_wait_steps = 20;
/// The pages are drawn 1920 x 1080 and stretched over the display, the skip button with them.
constexpr Point page_size{1920, 1080};
/// On the page, above the skip button at the bottom right corner, within its zone.
constexpr Point skip_cap_on_page{1822, 922};

}  // namespace

void Story::create(World& world) {
  const double left = world.global.ww - 300;
  const double top = world.global.hh - 300;
  world.input.add_zone({0, 0, left, world.global.hh}, Key::enter);
  world.input.add_zone(Box::sized(left, 0, 200, top), Key::enter);
  world.input.add_zone(Box::sized(left, top, 300, 300), keys::skip);
  world.play_effect(sound_lovelyday);
  // Cleared as soon as the story opens, so from then on Title leads straight to the hero choice,
  // even if the story was left halfway.
  assign(world, saved::story, 0);
}

void Story::key_press(World& world, Key key) {
  if (key == Key::enter) click(world);
  // On the last panel, index 21, Enter no longer advances and falls through to the exit, as skip
  // does from any panel.
  if (key == Key::enter && panel_ + 1 < panels.size()) {
    ++panel_;
  } else if (key == Key::enter || key == keys::skip) {
    world.create(controller_wait_story, position());
  }
}

void Story::draw_gui(const World& world, Canvas& canvas) const {
  const Global& global = world.global;
  const Panel& panel = panels.at(panel_);
  canvas.stretch(sprite_story_base_background, panel.background);
  canvas.stretch(sprite_story_base_characters, panel.figures);
  if (equal(global.language, 0)) canvas.draw(skip_eng, 0, {global.ww - 50, global.hh - 80});
  const auto text = pick(texts, global.language);
  if (text && panel.text) canvas.stretch(*text, *panel.text);
  draw_key_cap(
      canvas, keys::skip,
      {global.ww * skip_cap_on_page.x / page_size.x, global.hh * skip_cap_on_page.y / page_size.y});
}

void StoryExit::step(World& world) {
  // True for nineteen steps; the twentieth leaves.
  if (++wait_for_it_ < exit_wait_steps) return;
  world.audio.stop(sound_lovelyday);
  world.go_to(rooms::character_choose);
  remove();
}

}  // namespace vusk
