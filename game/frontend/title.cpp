/*
 * Runs the start screen: it loads the progress, lays out zones for play, settings and exit, and
 * acts when one of their keys is released. The progress must be loaded on creation, because each
 * step stores the level held in the global state. Zones and pictures are placed from the same
 * display measures, so that a button is drawn where it is touched. The parade runs alongside, one
 * step for each step of the title.
 */
#include "game/frontend/title.hpp"

#include "game/frontend/menu_parts.hpp"
#include "game/state/keys.hpp"
#include "game/state/saved.hpp"
#include "names/art/menus/title.hpp"
#include "names/art/panels/energy.hpp"
#include "names/music/sound_home.hpp"
#include "names/rooms/character_choose.hpp"
#include "names/rooms/room_stngs.hpp"
#include "names/rooms/room_story.hpp"

namespace vusk {
namespace {

constexpr double corner_zone_px = 300;
/// From the middle of a corner button to the middle of its key's cap, toward the display's middle.
constexpr Point corner_cap_offset{112, 50};
/// From the top left of the play zone to its key's cap, under the button's left end, where a small
/// display's settings zone does not reach.
constexpr Point play_cap_offset{90, 232};

// Its top left corner is the display's middle, shifted: on a large display of 1920 x 1080 it spans
// x 960 to 1510 and y 600 to 900. The drawing starts from this zone too, so the button, its cap
// and the touch area move together.
Box play_zone(const Global& global) {
  const Point offset = global.has_large_display() ? Point{0, 60} : Point{-100, 0};
  return Box{0, 0, 550, 300}.moved(global.display_centre() + offset);
}

void load_progress(World& world) {
  load(world, saved::level);
  // Taken from the level, so it has to follow the load above.
  world.global.curlevel = world.global.level;
  load(world, std::array{saved::story, saved::selecttutorial, saved::bonus_tutorial});
  load(world, saved::hero_tutorials);
  load(world, saved::level_voices);
}

void leave_for(World& world, Room room) {
  // Play and settings both leave through here, so the home music ends before the room changes.
  world.audio.stop(sound_home);
  click(world);
  world.go_to(room);
}

void draw_energy_over_play_button(Canvas& canvas, const Global& global) {
  const Point centre = global.display_centre();
  // The offsets depend on the sprites' heights: with an icon 40 pixels high, those from the middle
  // are 60 - 60 = 0 and 60 - 40 = 20.
  const double icon_height = canvas.bounds_of(sprite_electric_icon).height();
  const double mark_height = canvas.bounds_of(sprite_infinite).height();
  draw_energy(canvas, centre.x + canvas.bounds_of(sprite_play_button2).width() / 2,
              centre.y + 60 - 1.5 * icon_height, centre.y + 50 - 1.5 * mark_height,
              centre.y + 60 - icon_height);
}

}  // namespace

void Title::create(World& world) {
  Global& global = world.global;
  load_progress(world);
  keep_menu_music_playing(world, sound_home);
  for (const Saved& voice : saved::parade_voices) assign(world, voice, 1);
  global.exit_button = global.ava_exit = global.ulkacheck = 0;

  const double top = global.hh - corner_zone_px;
  world.input.add_zone(play_zone(global), keys::play);
  world.input.add_zone({global.ww - corner_zone_px, top, global.ww, global.hh}, keys::settings);
  world.input.add_zone({0, top, corner_zone_px, global.hh}, keys::exit);
}

void Title::key_release(World& world, Key key) {
  if (key == keys::play) {
    // The flag stays set until Story::create clears it, so the story comes before the first hero
    // choice only.
    leave_for(world, is_set(world, saved::story) ? rooms::room_story : rooms::character_choose);
  }
  if (key == keys::settings) leave_for(world, rooms::room_stngs);
  if (key == keys::exit) world.end_game();
}

void Title::step(World& world) {
  store_progress(world, world.global.level);
  parade_.step(world);
}

void Title::draw_gui(const World& world, Canvas& canvas) const {
  const Global& global = world.global;
  const Point settings_at{global.ww - 130, global.hh - 120};
  const Point exit_at{130, global.hh - 120};
  canvas.draw(settings_button, 0, settings_at);
  draw_key_cap(canvas, keys::settings,
               settings_at + Point{-corner_cap_offset.x, corner_cap_offset.y});
  canvas.draw(sprite_exit, 0, exit_at);
  draw_key_cap(canvas, keys::exit, exit_at + corner_cap_offset);
  draw_energy_over_play_button(canvas, global);
  const Box play = play_zone(global);
  draw_label(canvas, global, {sprite_play_button2}, {play.left + 337, play.top});
  draw_key_cap(canvas, keys::play, Point{play.left, play.top} + play_cap_offset);
  draw_label(canvas, global, {sprite_game_title},
             {global.ww / 2, global.has_large_display() ? 90.0 : 40.0});
  canvas.draw(sprite_copyright_text, 0, {global.ww / 2, global.hh - 60});
}

}  // namespace vusk
