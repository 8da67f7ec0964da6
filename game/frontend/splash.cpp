/*
 * Prepares the game while the logo shows, then moves on to the start room after a tap or a
 * countdown. Creation keeps a fixed order: the display is measured before the touch zones are laid
 * out from its size, and the language is settled before the reminder is written in it. Releasing
 * the skip key and running out of steps both lead to the same room.
 */
#include "game/frontend/splash.hpp"

#include <algorithm>

#include "build_settings.hpp"
#include "game/state/keys.hpp"
#include "game/state/language.hpp"
#include "game/state/saved.hpp"
#include "game/state/screen.hpp"

namespace vusk {
namespace {

struct Reminder {
  const char* title;
  const char* body;
};

constexpr PerLanguage<std::string_view> language_codes{"en", "pt", "es", "tr"};
constexpr PerLanguage<Reminder> reminders{{
    {"The Vusk need you!", "Help them to escape from Earth!"},
    {"A Vuskue precisa de você!", "Ajude-a a escapar da Terra!"},
    {"¡La Morvassa te necesita!", "¡Ayúdala a escapar de la Tierra!"},
    {"Kelmo Drelsi'nin sana ihtiyacı var!", "Kelmo Drelsi'nin Dünya'dan kaçmasına yardım et!"},
}};
constexpr std::chrono::days reminder_delay{2};
constexpr double margin_px = 200;
/// From the lower right corner of the large zone to the skip mark, which says what the S key does,
/// and to the middle of its cap, beside it.
constexpr Point skip_mark_from_corner{80, -60};
constexpr Point skip_cap_from_corner{-30, -60};

void start_analytics(World& world) {
  // Any system other than iOS counts as Android here, for the flag and the keys alike.
  const bool is_ios = world.device().system == OperatingSystem::ios;
  world.global.isAndroid = is_ios ? 0 : 1;
  Analytics& analytics = *world.services().analytics;
  analytics.start(is_ios ? build_settings::ios_keys : build_settings::android_keys);
  analytics.log_start_up();
}

void measure_display(World& world) {
  world.global.wx = world.camera.view().left;
  world.global.hy = world.camera.view().top;
  world.global.ww = world.device().display.width;
  world.global.hh = world.device().display.height;
}

void choose_language(World& world) {
  // A language that is not listed leaves the search at the end, index 4, which the remainder turns
  // into 0, English; "es" gives 2.
  const auto* const code = std::ranges::find(language_codes, world.device().language);
  const int idioma = static_cast<int>(code - language_codes.begin()) % language_count;
  world.global.idioma = idioma;
  // With any other stored value the hero screen would have no carousel.
  world.global.language =
      as_index(world.save.read(saved::language.key, idioma), language_count).value_or(idioma);
}

void renew_reminder(World& world) {
  Notifications& notifications = *world.services().notifications;
  // A negative number means that nothing is pending. Cancelling first lets a new start push the
  // reminder back to two days from now instead of adding another.
  if (const int pending = notifications.first_pending(); pending >= 0)
    notifications.cancel(pending);
  const Reminder& reminder = reminders.at(whole_part(world.global.language));
  notifications.schedule(
      {world.services().calendar->now() + reminder_delay, reminder.title, reminder.body, "reward"});
}

}  // namespace

void Splash::create(World& world) {
  start_analytics(world);
  measure_display(world);
  const double right = world.global.ww - margin_px;
  const double bottom = world.global.hh - margin_px;
  // Together the zones span the display's width but leave out its lowest 200 pixels: at 1920 x
  // 1080 they meet at x = 1720 and end at y = 880.
  world.input.add_zone({0, 0, right, bottom}, keys::leave_splash);
  world.input.add_zone({right, 0, world.global.ww, bottom}, keys::leave_splash);
  load(world, std::array{saved::music, saved::sound});
  choose_language(world);
  renew_reminder(world);
}

void Splash::key_release(World& world, Key key) {
  if (key == keys::leave_splash) world.go_to(rooms::start);
}

void Splash::step(World& world) {
  // Starting from 250, the count first falls below zero on the 251st step.
  if (--wait_start_ < 0) world.go_to(rooms::start);
}

void Splash::draw_gui(const World& world, Canvas& canvas) const {
  canvas.draw(sprite_logo_generic, 0, world.global.display_centre());
  const Point corner{world.global.ww - margin_px, world.global.hh - margin_px};
  canvas.draw(sprite_skip_mark, 0, corner + skip_mark_from_corner);
  draw_key_cap(canvas, keys::leave_splash, corner + skip_cap_from_corner);
}

}  // namespace vusk
