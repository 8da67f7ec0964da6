// Chapter 4: people of the future, spacemen and aliens.
#pragma once

#include "game/enemies/chaser.hpp"
#include "game/enemies/flyer.hpp"
#include "game/enemies/following_attacker.hpp"
#include "game/enemies/stationary_attacker.hpp"
#include "game/enemies/walker.hpp"
#include "names/art/enemies/alien.hpp"
#include "names/art/enemies/alien2.hpp"
#include "names/art/enemies/futureguy.hpp"
#include "names/art/enemies/spaceman.hpp"
#include "names/art/enemies/spacemanred.hpp"
#include "names/art/enemies/tech1.hpp"
#include "names/art/enemies/tech2.hpp"
#include "names/art/enemies/tech3.hpp"
#include "names/art/enemies/tech4.hpp"

namespace vusk {

// The walkers of this chapter leave speed_up unset, while its stationary attackers and its chaser
// set it.
inline constexpr WalkerKind object_futureguy{
    .chapter = 4,
    .walk = sprite_futureguy_walks,
    .movespeed = 4,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_futureguy_dying},
};

// Fires a shot that the city folk of chapter 3 use as well, so a change to that shot is felt in
// both chapters. No range is given, so the default of the kind applies.
inline constexpr StationaryAttackerKind object_futureguy_attacks1{
    .chapter = 4,
    .idle = sprite_futureguy_idle,
    .attack = at_every_hero(sprite_futureguy_attacks1),
    .animation_speed = 0.2,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 70}),
    .death = {.sprite = sprite_futureguy_dying, .speed_up = kill_speed_up},
};

// Shares the attack sprite and the point {44, 70} with the stationary form. If the drawing moves,
// both points need the same change. The stop distance and range are left at their defaults.
inline constexpr FollowingAttackerKind object_futureguy_following_attacks1{
    .chapter = 4,
    .walk = sprite_futureguy_walks,
    .idle = sprite_futureguy_idle,
    .attack = sprite_futureguy_attacks1,
    .movespeed = 3,
    .animation_speed = 0.2,
    .attack_animation_speed = 0.15,
    .gun = firing(ShotNumber::newyorker1_fire, {44, 70}),
    .death = {.sprite = sprite_futureguy_dying},
};

// Floating and the hanging death go together: the walkers and stationary attackers here that set
// floats also die through hanging(). The stomp margin concerns the second hero alone and is set
// for no other enemy of this chapter.
inline constexpr WalkerKind object_spaceman{
    .chapter = 4,
    .walk = sprite_spaceman_walks,
    .movespeed = 2,
    .animation_speed = 0.2,
    .floats = true,
    .death = hanging(sprite_spaceman_dying),
    .contact = {.hero2_stomp_margin_px = 20},
};

inline constexpr StationaryAttackerKind object_spaceman_attacks1{
    .chapter = 4,
    .idle = sprite_spaceman_walks,
    .attack = at_every_hero(sprite_spaceman_attacks1),
    .range_px = 358,
    .animation_speed = 0.2,
    .attack_animation_speed = 0.3,
    .gun = firing(ShotNumber::spaceman_fire, {40, 60}),
    .floats = true,
    .death = hanging(sprite_spaceman_dying, kill_speed_up),
};

// Drawn with the red sprites in spite of its name, so changes to the sprites of object_spaceman do
// not show here. It is a FlyerKind, which is given a flyspeed and no floats, movespeed or idle
// sprite.
inline constexpr FlyerKind object_spaceman_following{
    .chapter = 4,
    .walk = sprite_spacemanred_walks,
    .attack = sprite_spacemanred_attacks1,
    .flyspeed = 4,
    .gun = firing(ShotNumber::spaceman_fire, {44, 60}),
    .death = hanging(sprite_spacemanred_dying),
};

// Has the numbers of object_spaceman, but no stomp margin.
inline constexpr WalkerKind object_alien{
    .chapter = 4,
    .walk = sprite_alien_walks,
    .movespeed = 2,
    .animation_speed = 0.2,
    .floats = true,
    .death = hanging(sprite_alien_dying),
};

// The fastest flyer of the chapter, at 6 against 4. It passes firing() a third argument, which the
// spacemen leave at its default.
inline constexpr FlyerKind object_alien_following{
    .chapter = 4,
    .walk = sprite_alien_walks,
    .attack = sprite_alien_attacks1,
    .flyspeed = 6,
    .gun = firing(ShotNumber::spaceman_fire, {60, 80}, 8),
    .death = hanging(sprite_alien_dying),
};

// Same gun as object_alien_following, written out again, so the two have to be changed together to
// stay alike.
inline constexpr FlyerKind object_alien2_following{
    .chapter = 4,
    .walk = sprite_alien2_walks,
    .attack = sprite_alien2_attacks1,
    .flyspeed = 4,
    .gun = firing(ShotNumber::spaceman_fire, {60, 80}, 8),
    .death = hanging(sprite_alien2_dying),
};

// The range of 500 px is shared by the stationary tech aliens, and is wider than the 358 px of the
// spaceman.
inline constexpr StationaryAttackerKind object_tech_alien1_attacks1{
    .chapter = 4,
    .idle = sprite_tech1_idle,
    .attack = at_every_hero(sprite_tech1_attacks),
    .range_px = 500,
    .animation_speed = 0.2,
    .gun = firing(ShotNumber::tech_bullet, {44, 95}),
    .death = {.sprite = sprite_tech1_dying, .speed_up = kill_speed_up},
};

// The gun repeats that of the stationary form, because both draw the attack with the same sprite.
inline constexpr FollowingAttackerKind object_tech_alien1_following_attacks{
    .chapter = 4,
    .walk = sprite_tech1_walks,
    .idle = sprite_tech1_idle,
    .attack = sprite_tech1_attacks,
    .movespeed = 3,
    .animation_speed = 0.2,
    .attack_animation_speed = 0.25,
    .gun = firing(ShotNumber::tech_bullet, {44, 95}),
    .death = {.sprite = sprite_tech1_dying},
};

// The fastest walker of the chapter.
inline constexpr WalkerKind object_tech_alien2{
    .chapter = 4,
    .walk = sprite_tech2_walks,
    .movespeed = 5,
    .animation_speed = 0.7,
    .death = {.sprite = sprite_tech2_dying},
};

// The fallback speed of 3 lies below the walking speed of 4, so falling back from the sprint of 6
// is not the same as walking again. Raising movespeed leaves both sprint speeds as they are.
inline constexpr ChaserKind object_tech_alien2_following{
    .chapter = 4,
    .walk = sprite_tech2_walks,
    .idle = sprite_tech2_idle,
    .movespeed = 4,
    .animation_speed = 0.5,
    .range_px = 458,
    .sprint = Sprint{.sprite = sprite_tech2_runs, .speed = 6, .fallback_speed = 3},
    .death = {.sprite = sprite_tech2_dying, .speed_up = kill_speed_up},
};

inline constexpr WalkerKind object_tech_alien3{
    .chapter = 4,
    .walk = sprite_tech3_walks,
    .movespeed = 4,
    .animation_speed = 0.4,
    .death = {.sprite = sprite_tech3_dying},
};

// The second coordinate is negative, unlike at the other guns here. That is no slip of one entry:
// the following form below uses the same point.
inline constexpr StationaryAttackerKind object_tech_alien3_attacks1{
    .chapter = 4,
    .idle = sprite_tech3_idle,
    .attack = at_every_hero(sprite_tech3_attacks),
    .range_px = 500,
    .animation_speed = 0.4,
    .gun = firing(ShotNumber::tech_bullet2, {70, -3}),
    .death = {.sprite = sprite_tech3_dying, .speed_up = kill_speed_up},
};

// Attacks at 0.25 and walks at 0.4, so the two animation speeds must be tuned one by one.
inline constexpr FollowingAttackerKind object_tech_alien3_following_attacks{
    .chapter = 4,
    .walk = sprite_tech3_walks,
    .idle = sprite_tech3_idle,
    .attack = sprite_tech3_attacks,
    .movespeed = 4,
    .animation_speed = 0.4,
    .attack_animation_speed = 0.25,
    .gun = firing(ShotNumber::tech_bullet2, {70, -3}),
    .death = {.sprite = sprite_tech3_dying},
};

// Two different shots leave at the same height, 120 px apart: the rear at -10 and the front at
// 110. The front one has its own window of frames, and the counting starts anew with each attack.
inline constexpr StationaryAttackerKind object_tech_alien4_attacks1{
    .chapter = 4,
    .idle = sprite_tech4_idle,
    .attack = at_every_hero(sprite_tech4_attacks),
    .range_px = 500,
    .animation_speed = 0.4,
    .gun = TwoShots{.rear = {ShotNumber::tech_bullet, {-10, 38}},
                    .front = {ShotNumber::tech_bullet2, {110, 38}},
                    .front_window = past_last_frame,
                    .counting = TwoShots::Counting::anew_each_attack},
    .death = {.sprite = sprite_tech4_dying, .speed_up = kill_speed_up},
};

// Not a copy of the gun above: the rear point is 5 px further back, the front window is counted
// from the end of the sprite, and the counting is carried on between attacks. Copying one gun over
// the other would change when the shots fall.
inline constexpr FollowingAttackerKind object_tech_alien4_following_attacks{
    .chapter = 4,
    .walk = sprite_tech4_walks,
    .idle = sprite_tech4_idle,
    .attack = sprite_tech4_attacks,
    .movespeed = 4,
    .animation_speed = 0.4,
    .attack_animation_speed = 0.25,
    .gun = TwoShots{.rear = {ShotNumber::tech_bullet, {-15, 38}},
                    .front = {ShotNumber::tech_bullet2, {110, 38}},
                    .front_window = past_frame(from_end(2)),
                    .counting = TwoShots::Counting::carried_on},
    .death = {.sprite = sprite_tech4_dying},
};

}  // namespace vusk
