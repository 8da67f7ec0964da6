#include <algorithm>
#include <iterator>
#include <set>
#include <span>

#include "game/state/keys.hpp"
#include "game/state/screen.hpp"
#include "runtime/canvas.hpp"
#include "runtime/draw_stage.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

using testing::IsEmpty;

bool holds(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
         inner.bottom <= outer.bottom;
}

/// A picture that caps may stand on, as long as they keep `rim_px` inside its edges: a window or
/// board with its frame, or a settings row.
struct Plate {
  Sprite sprite;
  double rim_px;
};

constexpr double frame_rim_px = 32;
constexpr std::array plates{
    Plate{sprite_window_lev_suc, frame_rim_px},
    Plate{sprite_window_lev_suc_smaller, frame_rim_px},
    Plate{sprite_window_lev_choose, frame_rim_px},
    Plate{sprite_settings_windows, frame_rim_px},
    Plate{sprite_settings_icon, 8},
    Plate{sprite_settings_lang, 8},
};
/// Between a cap and any other picture, so that the two are seen apart.
constexpr double gap_px = 4;

struct Drawn {
  Picture picture;
  Box box;
};

/// What the display shows, but for what covers all of it. The room is drawn with it when the
/// room is the display.
std::vector<Drawn> drawn_pictures(Playtest& game) {
  DrawList list;
  draw_stage(game.world(), list);
  const Box display{0, 0, game.global().ww, game.global().hh};
  std::vector<Drawn> drawn;
  const auto add = [&](const std::vector<DrawCommand>& layer) {
    for (const DrawCommand& command : layer) {
      const auto* picture = std::get_if<Picture>(&command);
      if (picture == nullptr) continue;
      const Box box = drawn_box(catalog(), *picture);
      // The room's scenery, like the pictures that fill the display, is a backdrop.
      const bool scenery = catalog()[picture->sprite].sheet.starts_with("settings/");
      if (!holds(box, display) && !scenery) drawn.push_back({*picture, box});
    }
  };
  if (list.view == display) add(list.scene);
  add(list.gui);
  return drawn;
}

bool stands_clear(const Box& cap, const Drawn& other) {
  const auto* plate = std::ranges::find(plates, other.picture.sprite, &Plate::sprite);
  if (plate != plates.end() && holds(other.box.grown(-plate->rim_px), cap)) return true;
  return !cap.grown(gap_px).overlaps(other.box);
}

std::string name_of(const Picture& picture) {
  return fmt::format("{} {}", catalog()[picture.sprite].name, picture.frame);
}

/// How far a cap may stand from its key's zone, beside it, where the zone has no room for it.
constexpr double beside_px = 24;

double distance(const Box& one, const Box& other) {
  return std::max({0.0, one.left - other.right, other.left - one.right, one.top - other.bottom,
                   other.top - one.bottom});
}

Point middle(const Box& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

/// What is wrong with one cap of a key: it is neither on the key's zone nor beside it, or not all
/// on the display; or, on a large display, its middle is on another key's zone, so that a tap on it
/// would work another button, or it touches any other picture but for standing well inside a window
/// or row. A small display has no room beside its cards and windows, and its zones overlap: there
/// caps are held only to their own zones.
std::vector<std::string> faults_of_cap(const Drawn& cap, Key key, const std::vector<Drawn>& drawn,
                                       std::span<const TouchZone> zones, const Global& global) {
  const std::string where =
      fmt::format("the cap of key {}, from ({}, {}) to ({}, {}),", code_of(key), cap.box.left,
                  cap.box.top, cap.box.right, cap.box.bottom);
  std::vector<std::string> faults;
  if (std::ranges::none_of(zones, [&](const TouchZone& zone) {
        return zone.key == key && distance(zone.box, cap.box) <= beside_px;
      })) {
    faults.push_back(where + " is away from its zone");
  }
  if (!holds({0, 0, global.ww, global.hh}, cap.box))
    faults.push_back(where + " is off the display");
  if (!global.has_large_display()) return faults;
  for (const TouchZone& zone : zones) {
    if (zone.key != key && zone.box.contains(middle(cap.box)))
      faults.push_back(fmt::format("{} is on the zone of key {}", where, code_of(zone.key)));
  }
  for (const Drawn& other : drawn) {
    if (&other != &cap && !stands_clear(cap.box, other)) {
      faults.push_back(fmt::format("{} touches {}, from ({}, {}) to ({}, {})", where,
                                   name_of(other.picture), other.box.left, other.box.top,
                                   other.box.right, other.box.bottom));
    }
  }
  return faults;
}

/// What is wrong with the caps that a screen shows, and a key with a zone and no cap.
std::vector<std::string> faults_of_caps(Playtest& game, const std::set<Key>& shown_nowhere) {
  const auto zones = game.world().input.zones();
  const std::vector<Drawn> drawn = drawn_pictures(game);
  std::vector<std::string> faults;
  std::set<Key> shown;
  for (const Drawn& cap : drawn) {
    if (cap.picture.sprite != sprite_key_caps) continue;
    const Key key = key_caps.at(cap.picture.frame % key_caps.size());
    shown.insert(key);
    std::ranges::move(faults_of_cap(cap, key, drawn, zones, game.global()),
                      std::back_inserter(faults));
  }
  for (const TouchZone& zone : zones) {
    if (std::ranges::find(key_caps, zone.key) == key_caps.end() ||
        shown_nowhere.contains(zone.key)) {
      continue;
    }
    if (!shown.contains(zone.key))
      faults.push_back(fmt::format("no cap of key {}", code_of(zone.key)));
  }
  return faults;
}

TEST(KeyCaps, AreAFrameForEachKeyInEachSize) {
  EXPECT_EQ(catalog()[sprite_key_caps].frame_count, 2 * key_caps.size());
}

TEST(KeyCaps, ShowEveryKeyOfAScreenOnItsOwnZoneClearOfEveryOtherPictureInEveryLanguageAndSize) {
  // Under the pause panel the level's own buttons keep their zones. The failure panel's next
  // button is locked: its Enter only sounds the lock.
  const std::string pause = "goto level_11\nset level 12\nstep 5\npress 8\nstep 1\nrelease 8";
  const std::vector<std::tuple<std::string, std::string, std::set<Key>>> screens{
      {"logo", "step 1", {}},
      {"title", "goto start", {}},
      {"heroes", "goto character_choose", {}},
      {"chapters", "goto chapter_choose", {}},
      {"level grid", "goto start\nset chapter 1\ngoto level_select", {}},
      {"best scores", "goto start\nset chapter 1\ngoto level_choose", {}},
      {"settings", "goto room_stngs", {}},
      {"credits", "goto room_credits", {}},
      {"story", "goto room_story", {Key::enter}},  // Its pages show Enter in their own words.
      {"pause", pause, {Key::left, Key::right, Key::space, Key::back}},
      {"success", "goto level_11\nset level 12\nstep 5\ngoto level_success", {}},
      {"failure", "goto level_11\nset level 12\nstep 5\ngoto level_fail", {Key::enter}},
  };
  for (const std::string display : {"1920 1080", "1920 1440", "1024 768"}) {
    for (const std::string locale : {"en", "pt", "es", "tr"}) {
      for (const auto& [screen, script, shown_nowhere] : screens) {
        Playtest game(fmt::format("display {}\nlocale {}\n{}\nstep 30", display, locale, script));
        EXPECT_THAT(faults_of_caps(game, shown_nowhere), IsEmpty())
            << screen << " in " << locale << " on " << display;
      }
    }
  }
}

TEST(KeyCaps, OfTheChangeHeroButtonShowOnlyWhileItWorks) {
  for (const auto& [level, shown] : {std::pair{1, false}, {12, true}}) {
    Playtest game(fmt::format(
        "goto level_11\nset level {}\nstep 5\npress 8\nstep 1\nrelease 8\nstep 5", level));
    const auto caps = game.gui_frames(sprite_key_caps);
    const int frame_of_c =
        static_cast<int>(std::ranges::find(key_caps, keys::change_hero) - key_caps.begin());
    EXPECT_EQ(std::ranges::count(caps, frame_of_c), shown ? 1 : 0) << level;
  }
}

}  // namespace
}  // namespace vusk
