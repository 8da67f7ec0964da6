// What the rules and the screens count on in the baked assets.
#include <map>

#include "game/state/level.hpp"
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

}  // namespace
}  // namespace vusk
