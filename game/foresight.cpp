/*
 * Lists the pictures that the present room may soon need, so that they can load before they are
 * shown. Sprites from the map, and from the parade or the level's cast where the room has them,
 * gather in one set, which drops duplicates, and then go into the scene list frame by frame. The
 * pause panel and the carousel cards skip the set and are added directly.
 */
#include "game/foresight.hpp"

#include <set>

#include "game/frontend/chapter_screen.hpp"
#include "game/frontend/hero_screen.hpp"
#include "game/level/heroes.hpp"
#include "game/level/run_controller.hpp"
#include "game/panels/result_panel.hpp"
#include "game/state/language.hpp"
#include "names/rooms/chapter_choose.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/start.hpp"

namespace vusk {
namespace {

using Sprites = std::set<Sprite>;

void add_sheets(Sprites& sprites, const Catalog& catalog, const auto& wanted) {
  for (std::size_t i = 0; i < catalog.sprites().size(); ++i) {
    // The index becomes the sprite's value, so the catalog must keep its sprites in the order of
    // `Sprite`.
    if (wanted(catalog.sprites()[i].sheet)) sprites.insert(static_cast<Sprite>(i));
  }
}

/// Whoever is in a level may come to show any sprite of their own sheet.
void add_level_sprites(Sprites& sprites, const World& world) {
  std::set<std::string> cast;
  for (const Instance* instance : world.instances().active()) {
    if (instance->sprite == Sprite::none) continue;
    sprites.insert(instance->sprite);
    const std::string& sheet = world.catalog()[instance->sprite].sheet;
    // Sheets under "settings/" are shared scenery rather than a character's own, so one sprite
    // from them does not bring in the whole sheet.
    if (!sheet.starts_with("settings/")) cast.insert(sheet);
  }
  // The cast must be complete before this single pass over the catalog, which takes a sheet whole
  // or not at all.
  add_sheets(sprites, world.catalog(), [&](const std::string& sheet) {
    return sheet.starts_with("level/") || sheet.starts_with("hud/") || cast.contains(sheet);
  });
}

void add_parade(Sprites& sprites) {
  for (const HeroKind* hero : {&object_player1, &object_player2, &object_player3, &object_player4,
                               &object_player5, &object_player6}) {
    sprites.insert({hero->poses.walks, hero->poses.jumps});
  }
}

void add_frames(DrawList& list, const Catalog& catalog, Sprite sprite, Point scale = {1, 1}) {
  // An animation of 4 frames gives 4 pictures, all at the origin, as only their presence in the
  // list matters.
  for (int frame = 0; frame < catalog[sprite].frame_count; ++frame) {
    list.scene.emplace_back(Picture{sprite, frame, {}, scale});
  }
}

/// A card that loaded as it swung into view would make the carousel stutter.
void add_cards(DrawList& list, const World& world, const auto& carousels) {
  constexpr Point any_zoom{2, 2};
  // If no carousel is found for the language, no cards are added.
  if (const auto carousel = pick(carousels, world.global.language)) {
    add_frames(list, world.catalog(), (*carousel)->cards, any_zoom);
  }
}

}  // namespace

void foresee_pictures(const World& world, DrawList& list) {
  const RoomMap& map = world.map();
  Sprites sprites;
  for (const BackgroundLayer& layer : map.layers) {
    if (!layer.covers_display) sprites.insert(layer.sprite);
  }
  for (const Tiling& piece : map.ground) sprites.insert(piece.sprite);
  for (const Scenery& piece : map.scenery) sprites.insert(piece.sprite);
  for (const Scenery& piece : map.foreground) sprites.insert(piece.sprite);
  if (world.room() == rooms::start) add_parade(sprites);
  // The controller marks a level. It is looked for among deactivated instances too, so the level
  // is recognised even while its controller is switched off.
  if (world.find_even_deactivated<RunController>() != nullptr) {
    add_level_sprites(sprites, world);
    Canvas gui(world.catalog(), list.gui, {0, 0, world.global.ww, world.global.hh});
    // Drawing the panel itself puts exactly the pictures it uses into the `gui` list, with no
    // second list of them to keep in step.
    draw_result_panel(gui, world.global, {ResultPanel::Form::pause});
  }
  for (const Sprite sprite : sprites) add_frames(list, world.catalog(), sprite);
  if (world.room() == rooms::character_choose) add_cards(list, world, hero_carousels);
  if (world.room() == rooms::chapter_choose) add_cards(list, world, chapter_carousels);
}

}  // namespace vusk
