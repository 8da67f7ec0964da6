#include "game/frontend/settings.hpp"

#include <utility>

#include "build_settings.hpp"
#include "game/frontend/menu_parts.hpp"
#include "game/state/keys.hpp"
#include "game/state/saved.hpp"

namespace vusk {
namespace {

/// A square button at one side of the window, with its label under it.
struct SideButton {
  Key key;
  bool on_right;
  double top;  ///< From the middle of the display.
  int frame;
  Label label;
  double label_y;

  Box zone(const Global& global) const {
    return Box::sized(on_right ? global.ww - 150 : 50, global.hh / 2 + top, 100, 100);
  }
};

struct Link {
  SideButton button;
  std::string_view address;
};

// The photo-sharing link is labelled with a picture, the others with each language's word.
constexpr Link photo_link{
    {keys::photo_link, false, -150, 2, {sprite_credits_text, {4, 4, 4, 4}}, -50},
    build_settings::photo_link};
constexpr Link social_link{
    {keys::social_link, false, 50, 0, {sprite_credits_text, {3, 6, 3, 7}}, 155},
    build_settings::social_link};
constexpr Link professional_link{
    {keys::professional_link, true, -150, 1, {sprite_credits_text, {5, 5, 5, 8}}, -50},
    build_settings::professional_link};
constexpr std::array links{social_link, photo_link, professional_link};
constexpr SideButton credits_button{
    keys::credits, true, 50, 3, {sprite_credits_text, {0, 1, 1, 2}}, 155};

/// A row of the window that is on or off. Each frame for "on" follows the one for "off".
struct Toggle {
  Key key;
  double Global::*setting;
  double y;  ///< From the middle of the display.
  int off_icon;
  PerLanguage<int> off_texts;
};

constexpr Toggle music_toggle{keys::music, &Global::music, -125, 1, {1, 5, 5, 11}};
constexpr Toggle sound_toggle{keys::sound, &Global::sound, 0, 3, {3, 7, 9, 13}};
constexpr double language_row_y = 125;
/// From a row's middle to its key's cap, just before the switch.
constexpr double row_cap_x = 140;
/// From the inner edge of a side button's zone, at its top, to its key's cap: beside the button,
/// which is drawn toward that edge, on the side of the window.
constexpr Point side_cap_offset{35, 38};
/// A small display's window covers that side, and there the key's badge stands in the zone's lower
/// corner toward the display's edge, from the zone's outer edge and top.
constexpr Point small_display_side_cap_offset{24, 75};

void add_row_zone(World& world, Key key, double y) {
  world.input.add_zone(Box{-300, y - 30, 300, y + 30}.moved(world.global.display_centre()), key);
}

void draw_side_button(Canvas& canvas, const Global& global, const SideButton& button) {
  const Box zone = button.zone(global);
  canvas.draw(sprite_socialmedia_buttons, button.frame, {zone.left, zone.top});
  draw_label(canvas, global, button.label, {zone.left + 50, global.hh / 2 + button.label_y});
  if (!global.has_large_display()) {
    const double badge_x = button.on_right ? zone.right - small_display_side_cap_offset.x
                                           : zone.left + small_display_side_cap_offset.x;
    draw_key_cap(canvas, button.key, {badge_x, zone.top + small_display_side_cap_offset.y},
                 KeyCapSize::badge);
    return;
  }
  const double cap_x =
      button.on_right ? zone.left - side_cap_offset.x : zone.right + side_cap_offset.x;
  draw_key_cap(canvas, button.key, {cap_x, zone.top + side_cap_offset.y});
}

void draw_toggle(Canvas& canvas, const Global& global, const Toggle& toggle) {
  const int on = is_set(global.*toggle.setting) ? 1 : 0;
  const Point centre = global.display_centre();
  canvas.draw(sprite_settings_icon, toggle.off_icon + on, centre + Point{-175, toggle.y});
  if (const auto off_text = pick(toggle.off_texts, global.language)) {
    canvas.draw(sprite_settings_text, *off_text + on, centre + Point{-150, toggle.y});
  }
  draw_key_cap(canvas, toggle.key, centre + Point{row_cap_x, toggle.y});
}

}  // namespace

void Settings::create(World& world) {
  add_row_zone(world, music_toggle.key, music_toggle.y);
  add_row_zone(world, sound_toggle.key, sound_toggle.y);
  add_row_zone(world, keys::language, language_row_y);
  add_back_zone(world);
  for (const SideButton& button :
       {photo_link.button, social_link.button, professional_link.button, credits_button}) {
    world.input.add_zone(button.zone(world.global), button.key);
  }
}

void Settings::key_press(World& world, Key key) {
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (key != links.at(i).button.key) continue;
    world.services().browser->open(links.at(i).address);
    if (!std::exchange(link_opened_.at(i), true)) click(world);
  }
}

void Settings::key_release(World& world, Key key) {
  if (key != Key::back) return;
  click(world);
  world.go_to(rooms::start);
}

void Settings::step(World& world) {
  Global& global = world.global;
  for (const Toggle& toggle : {music_toggle, sound_toggle}) {
    double& setting = global.*toggle.setting;
    if (world.input.pressed(toggle.key)) setting = equal(setting, 0) ? 1 : 0;
  }
  if (world.input.pressed(keys::language)) global.language += 1;
  if (equal(global.language, language_count)) global.language = 0;
  if (world.input.pressed(keys::credits)) world.go_to(rooms::room_credits);
  // After the toggles, so that turning sound on is heard and turning it off is not.
  for (const Key key : {keys::music, keys::sound, keys::language, keys::credits}) {
    if (world.input.pressed(key)) click(world);
  }
  store(world, std::array{saved::music, saved::sound, saved::language});
}

void Settings::draw_gui(const World& world, Canvas& canvas) const {
  const Global& global = world.global;
  canvas.text(std::string(build_settings::version_text), {global.ww - 100, global.hh},
              TextAnchor::right_bottom);
  for (const Link& link : links) draw_side_button(canvas, global, link.button);
  canvas.draw(sprite_settings_windows, 1, global.display_centre());
  draw_back_button(canvas, global);
  draw_toggle(canvas, global, sound_toggle);
  draw_toggle(canvas, global, music_toggle);
  draw_side_button(canvas, global, credits_button);
  draw_label(canvas, global, {sprite_settings_lang},
             global.display_centre() + Point{0, language_row_y});
  draw_key_cap(canvas, keys::language, global.display_centre() + Point{row_cap_x, language_row_y});
}

}  // namespace vusk
