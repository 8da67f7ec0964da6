// Chapter 3: city folk, sawyers and soldiers.
#pragma once

#include "game/enemies/chaser.hpp"
#include "game/enemies/following_attacker.hpp"
#include "game/enemies/stationary_attacker.hpp"
#include "game/enemies/walker.hpp"
#include "names/art/enemies/army1.hpp"
#include "names/art/enemies/army2.hpp"
#include "names/art/enemies/army3.hpp"
#include "names/art/enemies/berliner1.hpp"
#include "names/art/enemies/berliner2.hpp"
#include "names/art/enemies/newyorker1.hpp"
#include "names/art/enemies/newyorker2.hpp"
#include "names/art/enemies/sawguy1.hpp"
#include "names/art/enemies/sawguy2.hpp"

namespace vusk {

// The simulation benchmark looks this kind up by its name as text, which the compiler cannot
// check, so a new name must be carried over there by hand.
inline constexpr WalkerKind object_newyorker1{
    .chapter = 3,
    .walk = sprite_newyorker1_walks,
    .movespeed = 4,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_newyorker1_dying},
};

// The one enemy of this chapter that sets calms_down. Its attack runs at 0.3, half as fast again
// as the 0.2 it idles at, and its point of fire is 27 where the second New Yorker has 60.
inline constexpr StationaryAttackerKind object_newyorker1_attacks1{
    .chapter = 3,
    .idle = sprite_newyorker1_idle,
    .attack = at_every_hero(sprite_newyorker1_attacks1),
    .range_px = 358,
    .animation_speed = 0.2,
    .attack_animation_speed = 0.3,
    .calms_down = true,
    .gun = firing(ShotNumber::newyorker1_fire, {40, 27}),
    .death = {.sprite = sprite_newyorker1_dying, .speed_up = kill_speed_up},
};

// Has the numbers of object_newyorker1; only the sprites differ.
inline constexpr WalkerKind object_newyorker2{
    .chapter = 3,
    .walk = sprite_newyorker2_walks,
    .movespeed = 4,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_newyorker2_dying},
};

// Sets no range, so the default of the kind applies, and no attack animation speed.
inline constexpr StationaryAttackerKind object_newyorker2_attacks1{
    .chapter = 3,
    .idle = sprite_newyorker2_idle,
    .attack = at_every_hero(sprite_newyorker2_attacks1),
    .animation_speed = 0.1,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 60}),
    .death = {.sprite = sprite_newyorker2_dying, .speed_up = kill_speed_up},
};

// The sprint goes from 3 to 5 and falls back to 3, the walking speed. The lead of 8 px is for
// contact with the first hero only, and no other enemy here sets one.
inline constexpr ChaserKind object_newyorker2_following{
    .chapter = 3,
    .walk = sprite_newyorker2_walks,
    .idle = sprite_newyorker2_idle,
    .movespeed = 3,
    .animation_speed = 0.2,
    .sprint = Sprint{.sprite = sprite_newyorker2_runs, .speed = 5, .fallback_speed = 3},
    .death = {.sprite = sprite_newyorker2_dying, .speed_up = kill_speed_up},
    .contact = {.hero1_lead_px = 8},
};

// Walks with an animation speed of 0.4, twice that of the chaser above, though both move at 3. The
// attack runs at a quarter of it.
inline constexpr FollowingAttackerKind object_newyorker2_following_attacks{
    .chapter = 3,
    .walk = sprite_newyorker2_walks,
    .idle = sprite_newyorker2_idle,
    .attack = sprite_newyorker2_attacks1,
    .movespeed = 3,
    .animation_speed = 0.4,
    .attack_animation_speed = 0.1,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 60}),
    .death = {.sprite = sprite_newyorker2_dying},
};

// The only walker of this chapter told to start to the left; the others keep the default
// direction.
inline constexpr WalkerKind object_berliner1{
    .chapter = 3,
    .walk = sprite_berliner1_walks,
    .movespeed = 4,
    .animation_speed = 0.2,
    .starts_left = true,
    .death = {.sprite = sprite_berliner1_dying},
};

// The point {44, 55} is repeated in the following form below, as both use the same attack sprite.
inline constexpr StationaryAttackerKind object_berliner1_attacks1{
    .chapter = 3,
    .idle = sprite_berliner1_idle,
    .attack = at_every_hero(sprite_berliner1_attacks1),
    .range_px = 358,
    .animation_speed = 0.1,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 55}),
    .death = {.sprite = sprite_berliner1_dying, .speed_up = kill_speed_up},
};

// Stops much further off than the swordsmen of chapter 2, at 300 px instead of 80, as it attacks
// with shots. The range must stay above that: 550 leaves 250 px in which it closes in.
inline constexpr FollowingAttackerKind object_berliner1_following_attacks{
    .chapter = 3,
    .walk = sprite_berliner1_walks,
    .idle = sprite_berliner1_idle,
    .attack = sprite_berliner1_attacks1,
    .movespeed = 3,
    .animation_speed = 0.2,
    .attack_animation_speed = 0.1,
    .stop_distance_px = 300,
    .range_px = 550,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 55}),
    .death = {.sprite = sprite_berliner1_dying},
};

// As object_berliner1, without the start to the left.
inline constexpr WalkerKind object_berliner2{
    .chapter = 3,
    .walk = sprite_berliner2_walks,
    .movespeed = 4,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_berliner2_dying},
};

// Fires from 5 px further along the second coordinate than the first Berliner; range and animation
// are the same.
inline constexpr StationaryAttackerKind object_berliner2_attacks1{
    .chapter = 3,
    .idle = sprite_berliner2_idle,
    .attack = at_every_hero(sprite_berliner2_attacks1),
    .range_px = 358,
    .animation_speed = 0.1,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 60}),
    .death = {.sprite = sprite_berliner2_dying, .speed_up = kill_speed_up},
};

// Keeps the distances of object_berliner1_following_attacks, 300 and 550, which are written out in
// each, so tuning one leaves the other behind.
inline constexpr FollowingAttackerKind object_berliner2_following_attacks{
    .chapter = 3,
    .walk = sprite_berliner2_walks,
    .idle = sprite_berliner2_idle,
    .attack = sprite_berliner2_attacks1,
    .movespeed = 3,
    .animation_speed = 0.2,
    .attack_animation_speed = 0.1,
    .stop_distance_px = 300,
    .range_px = 550,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 60}),
    .death = {.sprite = sprite_berliner2_dying},
};

// Moves at 4 like the other city walkers, but with an animation speed of 0.5 instead of 0.2.
inline constexpr WalkerKind object_sawguy1{
    .chapter = 3,
    .walk = sprite_sawguy1_walks,
    .movespeed = 4,
    .animation_speed = 0.5,
    .death = {.sprite = sprite_sawguy1_dying},
};

// Its range of 458 px is 100 px more than that of the Berliners and the first New Yorker.
inline constexpr StationaryAttackerKind object_sawguy1_attacks1{
    .chapter = 3,
    .idle = sprite_sawguy1_idle,
    .attack = at_every_hero(sprite_sawguy1_attacks1),
    .range_px = 458,
    .animation_speed = 0.15,
    .gun = firing(ShotNumber::newyorker1_fire, {46, 62}),
    .death = {.sprite = sprite_sawguy1_dying, .speed_up = kill_speed_up},
};

// The sprint speed equals the walking speed, so sprinting changes the sprite and not the pace. The
// fallback is 1, a quarter of that, where the second New Yorker falls back to its full walking
// speed.
inline constexpr ChaserKind object_sawguy1_following{
    .chapter = 3,
    .walk = sprite_sawguy1_walks,
    .idle = sprite_sawguy1_idle,
    .movespeed = 4,
    .animation_speed = 0.5,
    .sprint = Sprint{.sprite = sprite_sawguy1_runs, .speed = 4, .fallback_speed = 1},
    .death = {.sprite = sprite_sawguy1_dying, .speed_up = kill_speed_up},
};

// Gives no distances, so the defaults of the kind decide where it stops and how far it sees,
// unlike the Berliners.
inline constexpr FollowingAttackerKind object_sawguy1_following_attacks{
    .chapter = 3,
    .walk = sprite_sawguy1_walks,
    .idle = sprite_sawguy1_idle,
    .attack = sprite_sawguy1_attacks1,
    .movespeed = 4,
    .animation_speed = 0.5,
    .attack_animation_speed = 0.15,
    .gun = firing(ShotNumber::newyorker1_fire, {46, 62}),
    .death = {.sprite = sprite_sawguy1_dying},
};

// Has the numbers of object_sawguy1 with its own sprites.
inline constexpr WalkerKind object_sawguy2{
    .chapter = 3,
    .walk = sprite_sawguy2_walks,
    .movespeed = 4,
    .animation_speed = 0.5,
    .death = {.sprite = sprite_sawguy2_dying},
};

// The sprint is the same as in object_sawguy1_following: 4, no faster than walking, with a
// fallback of 1.
inline constexpr ChaserKind object_sawguy2_following{
    .chapter = 3,
    .walk = sprite_sawguy2_walks,
    .idle = sprite_sawguy2_idle,
    .movespeed = 4,
    .animation_speed = 0.5,
    .sprint = Sprint{.sprite = sprite_sawguy2_runs, .speed = 4, .fallback_speed = 1},
    .death = {.sprite = sprite_sawguy2_dying, .speed_up = kill_speed_up},
};

// Throws grenades in place of firing a numbered shot, so no point is given here. The argument is
// 6, against 5 for object_army3_attacks2.
inline constexpr StationaryAttackerKind object_army1_attacks2{
    .chapter = 3,
    .idle = sprite_army1_idle,
    .attack = at_every_hero(sprite_army1_attacks2),
    .animation_speed = 0.1,
    .gun = throwing_grenades(6),
    .death = {.sprite = sprite_army1_dying, .speed_up = kill_speed_up},
};

// Uses the first attack sprite and a gun, whereas the stationary form uses the second sprite and
// grenades. The two share only the idle and dying sprites, so changing one attack leaves the other
// alone.
inline constexpr FollowingAttackerKind object_army1_following_attack{
    .chapter = 3,
    .walk = sprite_army1_walks,
    .idle = sprite_army1_idle,
    .attack = sprite_army1_attacks1,
    .movespeed = 3,
    .animation_speed = 0.6,
    .attack_animation_speed = 0.2,
    .gun = firing(ShotNumber::newyorker1_fire, {47, 49}),
    .death = {.sprite = sprite_army1_dying},
};

// Moves at 3 like its following form, with an animation speed of 0.4 against 0.6.
inline constexpr WalkerKind object_army2{
    .chapter = 3,
    .walk = sprite_army2_walks,
    .movespeed = 3,
    .animation_speed = 0.4,
    .death = {.sprite = sprite_army2_dying},
};

// Matches object_army1_following_attack except for the sprites and the point of fire, which has to
// fit its own drawing.
inline constexpr FollowingAttackerKind object_army2_following_attack{
    .chapter = 3,
    .walk = sprite_army2_walks,
    .idle = sprite_army2_idle,
    .attack = sprite_army2_attacks1,
    .movespeed = 3,
    .animation_speed = 0.6,
    .attack_animation_speed = 0.2,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 52}),
    .death = {.sprite = sprite_army2_dying},
};

// One of two stationary forms of this soldier, with the same idle and dying sprites. This one
// fires, and animates at 0.2, twice the speed of the grenade thrower below.
inline constexpr StationaryAttackerKind object_army3_attacks1{
    .chapter = 3,
    .idle = sprite_army3_idle,
    .attack = at_every_hero(sprite_army3_attacks1),
    .animation_speed = 0.2,
    .gun = firing(ShotNumber::newyorker1_fire, {70, 70}),
    .death = {.sprite = sprite_army3_dying, .speed_up = kill_speed_up},
};

// The attack sprite and the gun are chosen as a pair: the second sprite goes with grenades, as for
// object_army1_attacks2. Swapping only one of them would show one attack and carry out the other.
inline constexpr StationaryAttackerKind object_army3_attacks2{
    .chapter = 3,
    .idle = sprite_army3_idle,
    .attack = at_every_hero(sprite_army3_attacks2),
    .animation_speed = 0.1,
    .gun = throwing_grenades(5),
    .death = {.sprite = sprite_army3_dying, .speed_up = kill_speed_up},
};

}  // namespace vusk
