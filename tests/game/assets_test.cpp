// What the rules and the screens count on in the baked assets.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "game/state/level.hpp"
#include "names/music/sound_home.hpp"
#include "names/music/sound_prev_game.hpp"
#include "tests/support/playtest.hpp"

namespace vusk {
namespace {

TEST(Assets, EveryLoopingTrackLasts40To70Seconds) {
  std::vector<Sound> loops{sound_home, sound_prev_game};
  loops.insert(loops.end(), level_tracks.begin(), level_tracks.end());
  for (const Sound loop : loops) {
    EXPECT_TRUE(catalog()[loop].track) << catalog()[loop].name;
    EXPECT_NEAR(catalog()[loop].seconds, 55, 15) << catalog()[loop].name;
  }
}

/// Or a turn or a change of sprite could push it into a wall.
TEST(Assets, ACharacterHasOneSymmetricMask) {
  std::map<std::string, Box> masks;
  for (const SpriteInfo& sprite : catalog().sprites()) {
    const bool is_hero = sprite.sheet.starts_with("heroes/") &&
                         sprite.name.starts_with("sprite_player") &&
                         !sprite.name.ends_with("_fire");
    if (!is_hero && !sprite.sheet.starts_with("enemies/")) continue;
    EXPECT_EQ(sprite.mask, masks.try_emplace(sprite.sheet, sprite.mask).first->second)
        << sprite.name;
    EXPECT_EQ(sprite.mask.left, -sprite.mask.right) << sprite.name;
  }
}

/// The names in a source text: runs of letters, digits and underscores.
void add_names(const std::string& text, std::set<std::string>& names) {
  const auto is_name = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  for (auto it = text.begin(); it != text.end();) {
    const auto end = std::find_if_not(it, text.end(), is_name);
    if (end != it) names.emplace(it, end);
    it = end == text.end() ? end : end + 1;
  }
}

/// A sprite that the bake names for the code, and that no code draws, is art that a row forgot.
TEST(Assets, EverySpriteThatTheCodeIsGivenIsUsed) {
  std::set<std::string> words;
  for (const char* folder : {"app", "game", "runtime"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source_path(folder))) {
      if (entry.is_regular_file()) add_names(read_text(entry.path()), words);
    }
  }
  for (const std::string_view name : named_assets.sprites) {
    EXPECT_TRUE(words.contains(std::string(name)))
        << name << ", drawn in assets/art/" << catalog()[*catalog().sprite_named(name)].sheet
        << ".svg, is used by no code";
  }
}

}  // namespace
}  // namespace vusk
