#include <algorithm>
#include <set>

#include "game/state/keys.hpp"
#include "game/state/screen.hpp"
#include "names/art/keys.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

using testing::IsEmpty;

bool holds(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
         inner.bottom <= outer.bottom;
}

/// What is wrong with the caps that a screen shows: a cap that is not wholly on a touch zone of its
/// key, so that a tap on it would miss, or a key with a zone and no cap.
std::vector<std::string> faults_of_caps(Playtest& game, const std::set<Key>& shown_nowhere) {
  const SpriteInfo& caps = catalog()[sprite_key_caps];
  const auto zones = game.world().input.zones();
  std::vector<std::string> faults;
  std::set<Key> shown;
  for (const Picture& cap : game.menu_pictures(sprite_key_caps)) {
    const Key key = key_caps.at(cap.frame % key_caps.size());
    shown.insert(key);
    const Box box = caps.frames.at(cap.frame).box.moved(cap.at);
    if (std::ranges::none_of(zones, [&](const TouchZone& zone) {
          return zone.key == key && holds(zone.box, box);
        })) {
      faults.push_back(fmt::format("the cap of key {}, from ({}, {}) to ({}, {}), is off its zone",
                                   code_of(key), box.left, box.top, box.right, box.bottom));
    }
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

TEST(KeyCaps, ShowEveryKeyOfAScreenOnItsOwnZoneInEveryLanguageAndOnASmallDisplay) {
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
  for (const std::string display : {"1920 1080", "1024 768"}) {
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
