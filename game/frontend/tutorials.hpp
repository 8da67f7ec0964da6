// The six tutorials. Those of heroes 2 and 3 share their sprites, as do those of heroes 4 and 5.
#pragma once

#include "game/frontend/menu_parts.hpp"
#include "game/frontend/tutorial.hpp"
#include "names/art/tutorials/bonk_and_zuzu.hpp"
#include "names/art/tutorials/grum_and_volt.hpp"
#include "names/art/tutorials/nib.hpp"
#include "names/art/tutorials/pip.hpp"
#include "names/rooms/room_tutorial.hpp"
#include "names/rooms/room_tutorial2.hpp"
#include "names/rooms/room_tutorial3.hpp"
#include "names/rooms/room_tutorial4.hpp"
#include "names/rooms/room_tutorial5.hpp"
#include "names/rooms/room_tutorial6.hpp"

namespace vusk {

namespace tutorial_pages {
// Each pair is a picture frame and a words frame. The words run on from 0 to 12 while a picture
// may stay for two pages, as 2 does for words 2 and 3; the last page returns to picture 0. The
// kinds below hold only a span over these arrays, which therefore have to live as long as the
// kinds do.
inline constexpr std::array<TutorialPage, 13> first_steps{{{0, 0},
                                                           {1, 1},
                                                           {2, 2},
                                                           {2, 3},
                                                           {3, 4},
                                                           {3, 5},
                                                           {4, 6},
                                                           {5, 7},
                                                           {6, 8},
                                                           {6, 9},
                                                           {7, 10},
                                                           {8, 11},
                                                           {0, 12}}};
// Used with two different sprite sets, by controller_tutorial2 and controller_tutorial4, so
// pictures 0 to 2 and words 0 to 4 have to suit this order in both.
inline constexpr std::array<TutorialPage, 5> first_of_a_pair{
    {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {0, 4}}};
// Carries on in the sprites of controller_tutorial2: pictures 3 and 4 with words 5 to 8, then the
// same closing words, frame 4, as the first of the pair.
inline constexpr std::array<TutorialPage, 5> hero3{{{3, 5}, {3, 6}, {4, 7}, {4, 8}, {3, 4}}};
// Words 2 and 3 are those of controller_tutorial4, shown here over pictures 4 and 5, so a change
// to those frames shows in both tutorials.
inline constexpr std::array<TutorialPage, 5> hero5{{{3, 5}, {3, 6}, {4, 2}, {5, 3}, {3, 4}}};
// The words advance by one on each page, and the last five pages keep picture 4.
inline constexpr std::array<TutorialPage, 12> bonus{{{0, 0},
                                                     {0, 1},
                                                     {1, 2},
                                                     {2, 3},
                                                     {3, 4},
                                                     {3, 5},
                                                     {3, 6},
                                                     {4, 7},
                                                     {4, 8},
                                                     {4, 9},
                                                     {4, 10},
                                                     {4, 11}}};
}  // namespace tutorial_pages

// The words stand in the order English, Portuguese, Spanish, Turkish, because the language number
// picks among them: language 2 takes sprite_tutorial1_esp.
inline constexpr TutorialKind controller_tutorial{
    .room = rooms::room_tutorial,
    .flag = saved::hero_tutorials[0],
    .pictures = base_tutorial1,
    .words = {sprite_tutorial1, sprite_tutorial1_por, sprite_tutorial1_esp, sprite_tutorial1_tur},
    .pages = tutorial_pages::first_steps,
};

inline constexpr TutorialKind controller_tutorial2{
    .room = rooms::room_tutorial2,
    .flag = saved::hero_tutorials[1],
    .pictures = base_tutorial2,
    .words = {sprite_tutorial2, sprite_tutorial2_por, sprite_tutorial2_esp, sprite_tutorial2_tur},
    .pages = tutorial_pages::first_of_a_pair,
};

// Has the same sprites as controller_tutorial2 and differs in its pages; its own flag records
// separately that it was shown.
inline constexpr TutorialKind controller_tutorial3{
    .room = rooms::room_tutorial3,
    .flag = saved::hero_tutorials[2],
    .pictures = base_tutorial2,
    .words = {sprite_tutorial2, sprite_tutorial2_por, sprite_tutorial2_esp, sprite_tutorial2_tur},
    .pages = tutorial_pages::hero3,
};

inline constexpr TutorialKind controller_tutorial4{
    .room = rooms::room_tutorial4,
    .flag = saved::hero_tutorials[3],
    .pictures = base_tutorial3,
    .words = {sprite_tutorial3, sprite_tutorial3_por, sprite_tutorial3_esp, sprite_tutorial3_tur},
    .pages = tutorial_pages::first_of_a_pair,
};

inline constexpr TutorialKind controller_tutorial5{
    .room = rooms::room_tutorial5,
    .flag = saved::hero_tutorials[4],
    .pictures = base_tutorial3,
    .words = {sprite_tutorial3, sprite_tutorial3_por, sprite_tutorial3_esp, sprite_tutorial3_tur},
    .pages = tutorial_pages::hero5,
};

// Its flag stands outside the hero list. After the last page the chosen level only tells the
// chapter, whose bonus room is entered.
inline constexpr TutorialKind controller_tutorial6{
    .room = rooms::room_tutorial6,
    .flag = saved::bonus_tutorial,
    .pictures = base_tutorial_ulka,
    .words = {sprite_tutorial_ulka_eng, sprite_tutorial_ulka_por, sprite_tutorial_ulka_esp,
              sprite_tutorial_ulka_tur},
    .pages = tutorial_pages::bonus,
    .leads_to_bonus = true,
};

// Each spawner takes its tutorial as a template argument, so the tutorial has to be a constant
// defined above it.
inline constexpr SpawnerKind controller_wait_tutorial{.spawn = spawn<controller_tutorial>};
inline constexpr SpawnerKind controller_wait_tutorial2{.spawn = spawn<controller_tutorial2>};
inline constexpr SpawnerKind controller_wait_tutorial3{.spawn = spawn<controller_tutorial3>};
inline constexpr SpawnerKind controller_wait_tutorial4{.spawn = spawn<controller_tutorial4>};
inline constexpr SpawnerKind controller_wait_tutorial5{.spawn = spawn<controller_tutorial5>};
inline constexpr SpawnerKind controller_wait_tutorial6{.spawn = spawn<controller_tutorial6>};

}  // namespace vusk
