// Pickups, hazards, bonus creatures, and what the HUD makes of them.
#include "tests/support/arena.hpp"

namespace vusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A hero's position is at his feet, so this is 60 px up his body, where a pickup touches him at
// once.
constexpr Point at_chest = arena::start - Point{0, 60};

TEST(Pickup, HealthHealsOnlyBelow100ButAlwaysScores) {
  // Below 100 the full 50 is added, even past 100: 99 becomes 149. At exactly 100 nothing is
  // added, but the 50 points still come.
  for (const auto& [before, after] : {std::pair{99, 149}, {100, 100}}) {
    Arena game(1, fmt::format("store temphealth {}", before));
    game.place("object_health", at_chest).step();
    EXPECT_EQ(game.global().health_left, after);
    EXPECT_EQ(game.global().tscore, 50);
    EXPECT_EQ(game.step_until([&] { return game.count("object_50_points") == 0; }), 31);
  }
}

TEST(Pickup, TheHundredthFleshIsALifeUpTo99) {
  // The hundredth piece sets the count back to 0 and sounds even at 99 lives, where no life is
  // added.
  for (const auto& [before, after] : {std::pair{3, 4}, {99, 99}}) {
    Arena game(1, fmt::format("store tempflesh 99\nstore templive {}", before));
    EXPECT_EQ(game.place("object_flesh", at_chest).step().started(sound_100_flesh), 1);
    EXPECT_EQ(game.global().flesh, 0);
    EXPECT_EQ(game.global().lives_left, after);
  }
}

TEST(Pickup, FireIsForArmedHeroesAndVanishesForTheOthers) {
  for (int hero = 1; hero <= 5; ++hero) {
    const bool armed = hero != 1 && hero != 3;
    Arena game(hero);
    // The second pickup is out of reach. An armed hero takes the near one and leaves this one, so
    // one remains; for heroes 1 and 3 both must go.
    game.place("object_get_fire", at_chest).place("object_get_fire", {3000, 1000}).step();
    EXPECT_EQ(game.global().fire, armed ? 1 : 0);
    EXPECT_EQ(game.count("object_get_fire"), armed ? 1 : 0);
    EXPECT_EQ(game.gui_frames(get_fire_score).size(), armed ? 1 : 0);
  }
}

TEST(Hazard, CostsEachKindOfHeroItsDamageInOneStep) {
  struct Row {
    const char* object;
    double ordinary, bonus;
  };
  for (const Row row : {Row{"object_danger", 120, 0}, Row{"object_danger2", 120, 120},
                        Row{"object_electric", 120, 120}, Row{"object_path1", 10, 5},
                        Row{"object_mechanics", 100, 0}, Row{"object_bonus1", 0, 2},
                        Row{"object_bonusred_stable", 0, 2}, Row{"object_caveman1", 1, 0}}) {
    // Hero 1 stands for the ordinary heroes and hero 6 is the bonus one. Some objects hurt only
    // one of the two: `object_mechanics` costs hero 1 100 and hero 6 nothing.
    for (const auto& [hero, damage] : {std::pair{1, row.ordinary}, {6, row.bonus}}) {
      Arena game(hero);
      game.place(row.object, game.hero().position() - Point{0, 10}).step();
      // He starts with 120 health, so a damage of 120 leaves exactly 0 after the single step.
      EXPECT_EQ(120 - game.global().health_left, damage) << row.object << " " << hero;
      EXPECT_EQ(game.hero().looks_hurt(), damage > 0) << row.object << " " << hero;
    }
  }
}

TEST(Hazard, TravelsUpAndBackFlippingAtEachEnd) {
  Arena game;
  const Instance& hazard = game.place("object_path1", {3000, 1000}).the("object_path1");
  game.step(72);
  // 72 steps of 4 px make 288 up, and the next 72 bring it back to where it began. Its scale
  // changes sign at each end.
  EXPECT_EQ(hazard.y, 1000 - 288);
  EXPECT_EQ(hazard.vertical_scale, -1);
  game.step(72);
  EXPECT_EQ(hazard.y, 1000);
  EXPECT_EQ(hazard.vertical_scale, 1);
}

TEST(Creature, TurnsToSnapOrFollowWhenTheBonusHeroIsNear) {
  Arena game(6);
  // The bonus hero runs by himself; without this the distances set up below would change before
  // they are judged.
  game.hero().movespeed = 0;
  const Point hero = game.hero().position();
  // The two stand on either side of the limit: at 99 px a creature snaps, at 100 px it stays idle.
  game.place("object_bonus1_stable", hero - Point{99, 0});
  game.place("object_bonusred_stable", hero - Point{100, 0});
  game.place("object_bonus1_following", hero - Point{200, 0}).step(2);
  EXPECT_EQ(game.the("object_bonus1_stable").sprite, sprite_bonus1_attacks);
  EXPECT_EQ(game.the("object_bonus1_stable").facing, -1) << "it is drawn looking left";
  EXPECT_EQ(game.the("object_bonusred_stable").sprite, sprite_bonusred_idle);
  EXPECT_EQ(game.the("object_bonus1_following").x, hero.x - 200 - 10 + 8);
  EXPECT_EQ(game.step(30).the("object_bonus1_following").sprite, sprite_bonus1_idle);
}

TEST(Hud, ShowsHealthAsHearts) {
  Arena game;
  // Each heart goes through frames 0, 1 and 2 as health falls, the last heart first. The values
  // sit close to the limits: 100.5 still shows three at frame 0 while 100 doesn't, and 0.05 keeps
  // the first heart from frame 2.
  for (const auto& [health, hearts] :
       std::vector<std::pair<double, std::vector<int>>>{{100.5, {0, 0, 0}},
                                                        {100, {0, 0, 1}},
                                                        {79, {0, 0, 2}},
                                                        {59, {0, 1, 2}},
                                                        {19.5, {0, 2, 2}},
                                                        {0.05, {1, 2, 2}},
                                                        {-80, {2, 2, 2}}}) {
    // No step is needed: the HUD is drawn straight from the health set here.
    game.global().health_left = health;
    EXPECT_EQ(game.gui_frames(druvan_hearth_score), hearts) << health;
  }
}

TEST(Hud, ShowsTheScoreAsFiveDigitsAndNeverANegativeOne) {
  Arena game;
  // Fractions are cut, so 34.5 reads 00034. A negative score reads as five zeros, while exactly 0
  // and anything too long for five digits, such as 100000, show no digits at all.
  for (const auto& [score, digits] :
       std::vector<std::pair<double, std::vector<int>>>{{34.5, {0, 0, 0, 3, 4}},
                                                        {99999, {9, 9, 9, 9, 9}},
                                                        {100000, {}},
                                                        {-15, {0, 0, 0, 0, 0}},
                                                        {0, {}}}) {
    // The HUD shows 120 more than `tscore`, as much as the health he starts with, so 120 is taken
    // off here.
    game.global().tscore = score - 120;
    EXPECT_EQ(game.step().gui_frames(sprite_number_smallest), digits) << score;
  }
}

TEST(Hud, ShowsTheCountersAndForAWhileTheLevelsName) {
  Playtest game("store tempflesh 7\nstore templive 12\ngoto level_2b\nstep 20");
  game.hero().movespeed = 0;
  game.step(60);
  // The first four frames are 7 pieces of flesh as 07 and 12 lives. The last three are the level's
  // name, with 2 for the chapter and 9 for the level in room 2b; they are gone one step later.
  EXPECT_THAT(game.gui_frames(sprite_number_small), ElementsAre(0, 7, 1, 2, 2, 11, 9));
  EXPECT_THAT(game.gui_frames(sprite_player_live), ElementsAre(5));
  EXPECT_THAT(game.gui_frames(sprite_time_saydam), IsEmpty());
  EXPECT_THAT(game.step().gui_frames(sprite_number_small), ElementsAre(0, 7, 1, 2));
}

/// Where the HUD puts the fire button's origin on a display of 1920 x 1080.
constexpr Point fire_button{1800, 720};
/// A tap between two steps, away from every touch zone of a level.
constexpr const char* touch_nothing = "touch 0 960 400\nlift 0\nstep 1";

// All the buttons share one sprite, so the fire button is found by its place. The result is empty
// when it isn't drawn; the callers read it without asking, which needs a hero who has the button,
// such as hero 4.
std::optional<Picture> fire_button_picture(Playtest& game) {
  for (const Picture& it : game.gui_pictures(arrow_buttons)) {
    if (it.at == fire_button) return it;
  }
  return std::nullopt;
}

TEST(HudButtons, FadeWithinSixStepsWhileWhatMattersIsBehindThem) {
  for (const auto& [object, matters] :
       std::vector<std::pair<const char*, bool>>{{"object_caveman1", true},
                                                 {"object_health", true},
                                                 {"object_danger", true},
                                                 {"object_level_end", true},
                                                 {"object_checkpoint", false}}) {
    Arena game(4);
    // Buttons are faint until the display is touched, so without this there would be no fading to
    // see.
    game.run(touch_nothing);
    const Box& view = game.world().camera.view();
    // The button's place is on the display and the object's is in the room, so the view's left
    // edge is added.
    game.place(object, {view.left + fire_button.x, arena::enemy_y});
    int steps_seen_above = 0;
    for (int i = 0; i < 20; ++i) {
      // Counts the steps in which the button is still plainly visible: at most 6 of the 20 when
      // the object matters, all 20 when it doesn't.
      if (fire_button_picture(game.step())->opacity > 0.3) ++steps_seen_above;
    }
    if (!matters) {
      EXPECT_EQ(steps_seen_above, 20) << object;
      continue;
    }
    EXPECT_LE(steps_seen_above, 6) << object;
    EXPECT_LE(fire_button_picture(game)->opacity, 0.3) << object;

    const Picture raised = *fire_button_picture(game);
    const Picture pressed = *fire_button_picture(game.run("press 32\nstep 1"));
    // Pressing the button must change its frame but not bring its opacity back while the object is
    // behind it.
    EXPECT_EQ(pressed.frame, raised.frame + 1) << object;
    EXPECT_LE(pressed.opacity, 0.3) << object;
    game.run("release 32\nstep 1");
    // Moving the hero 1000 px takes the view with him, so the object is no longer behind the
    // button, which then has 12 steps to come back.
    game.put_hero(arena::start - Point{1000, 0});
    game.step(12);
    EXPECT_GT(fire_button_picture(game)->opacity, 0.9) << object << " has gone";
  }
}

TEST(HudButtons, AreFaintOutlinesOnTheKeysAndGlassOnceTouched) {
  Arena game(4);
  game.run("press 39\npress 38\npress 32");
  for (int i = 0; i < 60; ++i) {
    const std::vector<Picture> buttons = game.step().gui_pictures(arrow_buttons);
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(buttons.size(), 4);
    for (const Picture& button : buttons) ASSERT_LE(button.opacity, 0.3) << "step " << i;
  }
  // One touch, even away from every button, is enough to bring them all back.
  game.run("release 39\nrelease 38\nrelease 32").run(touch_nothing);
  for (const Picture& button : game.gui_pictures(arrow_buttons)) EXPECT_GT(button.opacity, 0.9);
}

TEST(Parallax, ScrollsEachLayerWithThisStepsCamera) {
  // A factor of 1 keeps a layer still on the display and 0 keeps it still in the room. With the
  // view's left edge at 400, a factor of 0.85 puts the layer at 340, so it slides 60 px to the
  // left on the display.
  for (const auto& [room, factors] :
       std::vector<std::pair<const char*, std::vector<double>>>{{"level_11", {1, 0.85, 0.75}},
                                                                {"level_23", {0.85, 0.65}},
                                                                {"level_38", {0}},
                                                                {"level_3b", {1, 0.85, 0.75, 0.65}},
                                                                {"level_44", {0.85, 0.99, 0.75}}}) {
    Playtest game(fmt::format("set checkpoint 1\ngoto {}\npress 39\nstep 30", room));
    // Has to stop the test on a mismatch, because the loop below asks for a layer by each factor's
    // index.
    ASSERT_EQ(game.world().map().layers.size(), factors.size()) << room;
    for (std::size_t i = 0; i < factors.size(); ++i) {
      // He is still running here, so a layer placed by the last step's camera would miss this
      // exact match.
      EXPECT_EQ(game.world().layer_x(i), factors[i] * game.world().camera.view().left) << room;
    }
  }
}

}  // namespace
}  // namespace vusk
