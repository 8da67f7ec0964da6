/*
 * Gathers the kinds of object from the level, enemy, panel and menu headers into one table, each
 * under its own name as text. The table is built from constants and never changes, and
 * `all_objects` is the only way to it from outside. Such names matter beyond C++:
 * `check_level_map` compares them with a map's placements, and `PauseControl` asks for its panel
 * by name.
 */
#include "game/objects.hpp"

#include <array>

#include "game/enemies/cast/ancient.hpp"
#include "game/enemies/cast/future.hpp"
#include "game/enemies/cast/modern.hpp"
#include "game/enemies/cast/prehistoric.hpp"
#include "game/enemies/shots.hpp"
#include "game/frontend/chapter_screen.hpp"
#include "game/frontend/credits.hpp"
#include "game/frontend/hero_screen.hpp"
#include "game/frontend/level_carousel.hpp"
#include "game/frontend/level_grid.hpp"
#include "game/frontend/parade.hpp"
#include "game/frontend/settings.hpp"
#include "game/frontend/splash.hpp"
#include "game/frontend/story.hpp"
#include "game/frontend/swipe_probe.hpp"
#include "game/frontend/title.hpp"
#include "game/frontend/tutorials.hpp"
#include "game/level/creatures.hpp"
#include "game/level/effects.hpp"
#include "game/level/hazards.hpp"
#include "game/level/heroes.hpp"
#include "game/level/markers.hpp"
#include "game/level/notices.hpp"
#include "game/level/pause_control.hpp"
#include "game/level/pickups.hpp"
#include "game/level/run_controller.hpp"
#include "game/level/weapons.hpp"
#include "game/panels/congratulations.hpp"
#include "game/panels/failure_screen.hpp"
#include "game/panels/pause_panel.hpp"
#include "game/panels/success_screen.hpp"

namespace vusk {
namespace {

// `#name` makes text of the constant's own name, so `OBJECT(object_flesh)` becomes
// `object_type<object_flesh>("object_flesh")` and the two cannot drift apart. It also means that
// renaming a constant renames its object. The compiler cannot follow that into names written as
// text, such as the four in `check_level_map` or "controller_pause_draw" in `PauseControl`, which
// must be changed by hand. The kind is a template argument, so it has to be a compile-time
// constant, as the `inline constexpr` kinds in the headers are.
#define OBJECT(name) object_type<name>(#name)
// `std::to_array` counts the entries itself, so a new kind needs only its line here and its header
// above. A misspelt entry does not compile, but nothing here notices a kind that was left out or
// entered twice. Kinds that share a class still need a line each: `object_flesh`,
// `object_get_fire` and `object_health` are all a `Pickup`, yet each has its own name and data.
// Being `constexpr`, the table is ready before any code runs, so it does not depend on the order
// in which other files set up their globals.
constexpr auto all = std::to_array({
    // The level.
    OBJECT(object_bonus1_stable),
    OBJECT(object_bonusred_stable),
    OBJECT(runs_bonus1),
    OBJECT(object_bonus1),
    OBJECT(object_crocodile1_walks),
    OBJECT(object_bonus1_following),
    OBJECT(object_doublejump),
    OBJECT(object_crash),
    OBJECT(object_exploded_barrel),
    OBJECT(object_exploded_barrel_1),
    OBJECT(object_exploded_barrel_2),
    OBJECT(object_firelight),
    OBJECT(object_danger),
    OBJECT(object_danger2),
    OBJECT(object_electric),
    OBJECT(object_path1),
    OBJECT(object_mechanics),
    OBJECT(object_player1_dying),
    OBJECT(object_player2_dying),
    OBJECT(object_player3_dying),
    OBJECT(object_player4_dying),
    OBJECT(object_player5_dying),
    OBJECT(object_player6_dying),
    OBJECT(object_player1_dead),
    OBJECT(object_player2_dead),
    OBJECT(object_player3_dead),
    OBJECT(object_player4_dead),
    OBJECT(object_player5_dead),
    OBJECT(object_player6_dead),
    OBJECT(object_player1),
    OBJECT(object_player2),
    OBJECT(object_player3),
    OBJECT(object_player4),
    OBJECT(object_player5),
    OBJECT(object_player6),
    OBJECT(object_player1_rise),
    OBJECT(object_player2_rise),
    OBJECT(object_player3_rise),
    OBJECT(object_player4_rise),
    OBJECT(object_player5_rise),
    OBJECT(object_player6_rise),
    OBJECT(object_checkpoint),
    OBJECT(object_level_end),
    OBJECT(object_10_points),
    OBJECT(object_50_points),
    OBJECT(object_100_points),
    OBJECT(object_checkpoint_text),
    OBJECT(object_levelends_text),
    OBJECT(object_chapter_text),
    OBJECT(controller_pause),
    OBJECT(object_flesh),
    OBJECT(object_get_fire),
    OBJECT(object_health),
    OBJECT(controller_11),
    OBJECT(object_player2_fire),
    OBJECT(object_player4_fire),
    OBJECT(object_player5_fire),
    // Enemies and their shots.
    OBJECT(object_gladiator1),
    OBJECT(object_gladiator1_following),
    OBJECT(object_gladiator2),
    OBJECT(object_gladiator2_following_attacks),
    OBJECT(object_mummy1),
    OBJECT(object_mummy1_following),
    OBJECT(object_mummy2),
    OBJECT(object_mummy2_following),
    OBJECT(object_mummy3),
    OBJECT(object_mummy3_following_attacks),
    OBJECT(object_viking1),
    OBJECT(object_viking1_attacks),
    OBJECT(object_viking1_following),
    OBJECT(object_viking2),
    OBJECT(object_samurai1),
    OBJECT(object_samurai1_attacks),
    OBJECT(object_samurai1_following),
    OBJECT(object_samurai1_following_attacks),
    OBJECT(object_samurai2),
    OBJECT(object_samurai2_attacks),
    OBJECT(object_futureguy),
    OBJECT(object_futureguy_attacks1),
    OBJECT(object_futureguy_following_attacks1),
    OBJECT(object_spaceman),
    OBJECT(object_spaceman_attacks1),
    OBJECT(object_spaceman_following),
    OBJECT(object_alien),
    OBJECT(object_alien_following),
    OBJECT(object_alien2_following),
    OBJECT(object_tech_alien1_attacks1),
    OBJECT(object_tech_alien1_following_attacks),
    OBJECT(object_tech_alien2),
    OBJECT(object_tech_alien2_following),
    OBJECT(object_tech_alien3),
    OBJECT(object_tech_alien3_attacks1),
    OBJECT(object_tech_alien3_following_attacks),
    OBJECT(object_tech_alien4_attacks1),
    OBJECT(object_tech_alien4_following_attacks),
    OBJECT(object_newyorker1),
    OBJECT(object_newyorker1_attacks1),
    OBJECT(object_newyorker2),
    OBJECT(object_newyorker2_attacks1),
    OBJECT(object_newyorker2_following),
    OBJECT(object_newyorker2_following_attacks),
    OBJECT(object_berliner1),
    OBJECT(object_berliner1_attacks1),
    OBJECT(object_berliner1_following_attacks),
    OBJECT(object_berliner2),
    OBJECT(object_berliner2_attacks1),
    OBJECT(object_berliner2_following_attacks),
    OBJECT(object_sawguy1),
    OBJECT(object_sawguy1_attacks1),
    OBJECT(object_sawguy1_following),
    OBJECT(object_sawguy1_following_attacks),
    OBJECT(object_sawguy2),
    OBJECT(object_sawguy2_following),
    OBJECT(object_army1_attacks2),
    OBJECT(object_army1_following_attack),
    OBJECT(object_army2),
    OBJECT(object_army2_following_attack),
    OBJECT(object_army3_attacks1),
    OBJECT(object_army3_attacks2),
    OBJECT(object_caveman1),
    OBJECT(runs_caveman1),
    OBJECT(object_caveman2),
    OBJECT(runs_caveman2),
    OBJECT(object_enemy_following),
    OBJECT(object_dino1),
    OBJECT(runs_dino1),
    OBJECT(object_dino2),
    OBJECT(object_dino3),
    OBJECT(object_dino4),
    OBJECT(object_newyorker1_fire),
    OBJECT(object_spaceman_fire),
    OBJECT(object_tech_bullet),
    OBJECT(object_tech_bullet2),
    OBJECT(object_bomb1_idle),
    OBJECT(object_grenade1_idle),
    OBJECT(object_bomb1_controller),
    // Panels.
    OBJECT(controller_congratulations),
    OBJECT(controller_level_fail),
    OBJECT(controller_pause_draw),
    OBJECT(controller_level_success),
    OBJECT(obj_sparkle),
    // Menus.
    OBJECT(menu_chapter_eng),
    OBJECT(menu_chapter_por),
    OBJECT(menu_chapter_esp),
    OBJECT(menu_chapter_tur),
    OBJECT(menu_chapter_creator),
    OBJECT(controller_chapter_buttons),
    OBJECT(controller_credits),
    OBJECT(menu_character_eng),
    OBJECT(menu_character_por),
    OBJECT(menu_character_esp),
    OBJECT(menu_character_tur),
    OBJECT(controller_game_tutorial_eng),
    OBJECT(controller_game_tutorial_por),
    OBJECT(controller_game_tutorial_esp),
    OBJECT(controller_game_tutorial_tur),
    OBJECT(menu_character_creator),
    OBJECT(controller_character_buttons),
    OBJECT(controller_level),
    OBJECT(level_buttons_test),
    OBJECT(controller_level_buttons),
    OBJECT(object_player1_home),
    OBJECT(object_player2_home),
    OBJECT(object_player3_home),
    OBJECT(object_player4_home),
    OBJECT(object_player5_home),
    OBJECT(object_player6_home),
    OBJECT(controller_settings),
    OBJECT(controller_generic),
    OBJECT(controller_story),
    OBJECT(controller_wait_story),
    OBJECT(otab),
    OBJECT(controller_start),
    OBJECT(controller_tutorial),
    OBJECT(controller_tutorial2),
    OBJECT(controller_tutorial3),
    OBJECT(controller_tutorial4),
    OBJECT(controller_tutorial5),
    OBJECT(controller_tutorial6),
    OBJECT(controller_wait_tutorial),
    OBJECT(controller_wait_tutorial2),
    OBJECT(controller_wait_tutorial3),
    OBJECT(controller_wait_tutorial4),
    OBJECT(controller_wait_tutorial5),
    OBJECT(controller_wait_tutorial6),
});
#undef OBJECT

}  // namespace

// The span only views the table, which lasts for the whole run, so a caller may keep it and need
// not copy the entries. They are read-only and come in the order written above.
std::span<const ObjectType> all_objects() { return all; }

}  // namespace vusk
