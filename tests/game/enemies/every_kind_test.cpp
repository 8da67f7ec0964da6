// The rules work only with the right origins, masks and frame counts, so every kind is tried with
// its real sprites.
#include <set>

#include "game/enemies/enemy.hpp"
#include "game/enemies/shots.hpp"
#include "game/game.hpp"
#include "game/objects.hpp"
#include "tests/support/arena.hpp"
#include "tests/support/cast_row.hpp"

namespace vusk {
namespace {

// Makes an instance of each registered object and keeps the name if the instance is an Enemy, so a
// new kind joins the whole suite below with no list to edit.
std::vector<std::string> enemy_kinds() {
  std::vector<std::string> names;
  for (const ObjectType& type : all_objects()) {
    if (dynamic_cast<const Enemy*>(type.make().get()) != nullptr) names.emplace_back(type.name);
  }
  return names;
}

// Goes by the C++ type and not by the object's name, so one call finds a shot whatever kind it is.
// The result is null while none is active.
template <class T>
const Instance* first_of(Playtest& game) {
  for (const Instance* instance : game.world().instances().active()) {
    if (dynamic_cast<const T*>(instance) != nullptr) return instance;
  }
  return nullptr;
}

struct EveryKind : testing::TestWithParam<std::string> {
  static CastRow row() { return row_of(*game_rules().object_named(GetParam())); }

  // The x is the caller's choice, but the height is fixed at the arena's line for enemies.
  static const Instance& place(Arena& game, double x) {
    return game.place(GetParam(), {x, arena::enemy_y}).the(GetParam());
  }

  /// Runs on from just before a kill, and checks all that a kill must bring.
  static void expect_one_kill(Arena& game, const Instance& enemy, int pause_steps = 0) {
    int sounds = 0;
    // A popup stays for many steps and is met again in each, so its record id goes into a set: one
    // popup seen 30 times is still one reward.
    std::set<std::uint64_t> rewards;
    std::set<double> late_frames;
    for (int i = 0; i < 150; ++i) {
      sounds += game.step().started(sound_hit_enemy);
      // The pause comes after the first step of the loop. Its own steps are outside the 150, and a
      // hit sound that started during them would not be added to the sum.
      if (i == 0 && pause_steps > 0) game.tap(Key::back).step(pause_steps).run("press 8");
      for (const Instance* popup : game.all("object_100_points")) rewards.insert(popup->record.id);
      // Steps 130 to 149 gather the corpse's frames. One distinct value in these 20 steps means
      // that its animation has stopped; a looping one would leave several.
      if (i >= 130) late_frames.insert(enemy.frame);
    }
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(rewards.size(), 1);
    EXPECT_EQ(late_frames.size(), 1) << "the corpse does not rest";
  }
};

// The suite is built from the same list, so a kind that dropped out of it would lose its tests
// without a failure. This count makes that visible; change it when a kind is added or removed.
TEST(Enemies, Number72) { EXPECT_EQ(enemy_kinds().size(), 72); }

TEST_P(EveryKind, IsStompedByEveryHeroFromAFullFallOfAnyHeight) {
  for (int hero = 1; hero <= 5; ++hero) {
    // The fall repeats every 10 or 10.5 px, so these are all the ways in which it can arrive.
    for (int half_px = 0; half_px < 21; ++half_px) {
      SCOPED_TRACE(fmt::format("hero {}, {} px higher", hero, half_px / 2.0));
      Arena game(hero);
      const Instance& enemy = place(game, arena::start.x);
      // The hero starts 70 to 80 px above the enemy and already falls at full speed, so the hit
      // must come within the 10 steps allowed below.
      game.hero().y = enemy.y - 70 - half_px / 2.0;
      game.hero().vsp = hero == 4 ? 10.5 : 10;
      game.step_until([&] { return game.started(sound_hit_enemy) == 1; }, 10);
      // The stomp throws the hero up at half the jump speed, negative because y grows downwards,
      // and the full 120 health shows that no contact damage came with it.
      EXPECT_EQ(game.hero().vsp, -game.hero().kind.jumpspeed / 2);
      EXPECT_EQ(game.global().health_left, 120);
    }
  }
}

TEST_P(EveryKind, FallsToEachWeaponInTheHerosHand) {
  for (const int hero : {2, 4, 5}) {
    SCOPED_TRACE(hero);
    Arena game(hero, "store tempfire 1");
    const Instance& enemy = place(game, arena::start.x + 150);
    game.run("press 32");
    expect_one_kill(game, enemy);
  }
}

TEST_P(EveryKind, PaysOnceAfterItHasAttackedAndAcrossAPause) {
  for (const int pause_steps : {0, 3, 10, 19, 31, 44}) {
    for (const int steps_near_hero : {0, 3}) {
      SCOPED_TRACE(fmt::format("paused {}, near the hero {}", pause_steps, steps_near_hero));
      Arena game;
      const Instance& enemy = place(game, arena::start.x + 79);
      // With 3 steps near the hero the enemy has had time to begin an attack before the blast
      // lands on it; with 0 it is hit fresh.
      game.step(steps_near_hero).place("object_player5_fire", enemy.position());
      expect_one_kill(game, enemy, pause_steps);
    }
  }
}

TEST_P(EveryKind, IfItShootsItsShotMeetsAStandingHero) {
  const bool throws = std::ranges::count(row().shots, ShotNumber::grenade1_idle) > 0;
  bool has_shot = false;
  for (const double distance : {-115, 250, -295, 350, -395, 450, -495}) {
    // Bomb throwers are tried at -115 only, since the other distances are beyond 120. The rest go
    // through all seven, on both sides of the hero.
    if (throws && std::abs(distance) > 120) continue;
    Arena game(1, "store temphealth 1000");
    place(game, arena::start.x + distance);
    const Instance* shot = nullptr;
    for (int i = 0; i < 200 && shot == nullptr; ++i) {
      game.step();
      shot = throws ? first_of<Bomb>(game) : first_of<Bullet>(game);
    }
    // No shot from one distance is no failure, as the kind may have another range. The last check
    // asks for a shot from at least one distance, and for none if the row lists no shots.
    if (shot == nullptr) continue;
    has_shot = true;
    const double health = game.global().health_left;
    // A shot whose speed is 0 has stopped flying, and the health lost up to then must be at least
    // 200 for a bomb or 20 for a bullet. The hero starts with 1000 so that even a bomb leaves him
    // alive.
    game.step_until([&] { return shot->motion.speed == 0; }, 100);
    EXPECT_GE(health - game.global().health_left, throws ? 200 : 20) << distance;
  }
  EXPECT_EQ(has_shot, !row().shots.empty());
}

TEST_P(EveryKind, TurnsAtAWallWithoutSticking) {
  Arena game;
  const bool starts_left = GetParam() == "object_berliner1";
  // The kind that starts to the left is put to the right of the block, the others to its left, so
  // that each walks towards the wall.
  const double x = arena::block_left + (starts_left ? 301 : -101);
  const Instance& enemy = place(game, x);
  double nearest = x;
  for (int i = 0; i < 200; ++i) {
    game.step();
    ASSERT_FALSE(game.world().is_walled(game.world().mask_of(enemy)));
    // Holds the furthest point reached towards the wall. The end position is measured from it, so
    // an enemy that only trembles at the wall fails the 100 px check.
    nearest = starts_left ? std::min(nearest, enemy.x) : std::max(nearest, enemy.x);
  }
  if (nearest == x) return;  // It does not walk.
  EXPECT_EQ(enemy.facing, starts_left ? 1 : -1);
  EXPECT_GT(std::abs(enemy.x - nearest), 100);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryKind, testing::ValuesIn(enemy_kinds()),
                         [](const auto& kind) { return kind.param; });

}  // namespace
}  // namespace vusk
