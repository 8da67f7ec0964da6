// Chapter 2: gladiators, mummies, vikings and samurai.
#pragma once

#include "game/enemies/chaser.hpp"
#include "game/enemies/following_attacker.hpp"
#include "game/enemies/stationary_attacker.hpp"
#include "game/enemies/walker.hpp"
#include "names/art/enemies/gladiator.hpp"
#include "names/art/enemies/gladiator2.hpp"
#include "names/art/enemies/mummy1.hpp"
#include "names/art/enemies/mummy2.hpp"
#include "names/art/enemies/mummy3.hpp"
#include "names/art/enemies/samurai1.hpp"
#include "names/art/enemies/samurai2.hpp"
#include "names/art/enemies/viking1.hpp"
#include "names/art/enemies/viking2.hpp"

namespace vusk {

// Fields left out of an initializer keep the defaults of their kind, and those given must follow
// the order in which the kind declares them. Being inline, each constant is one object however
// many files include this header. The hold counts frames from the start of the dying sprite, so it
// must be looked at again if that sprite's frames change.
inline constexpr WalkerKind object_gladiator1{
    .chapter = 2,
    .walk = sprite_gladiator_walks,
    .movespeed = 3,
    .animation_speed = 0.3,
    .death = {.sprite = sprite_gladiator_dying, .hold = past_frame(3)},
};

// Shares its speeds and death with the walking gladiator above and adds an idle sprite. The values
// are written out twice, so a change to one does not reach the other.
inline constexpr ChaserKind object_gladiator1_following{
    .chapter = 2,
    .walk = sprite_gladiator_walks,
    .idle = sprite_gladiator_idle,
    .movespeed = 3,
    .animation_speed = 0.3,
    .death = {.sprite = sprite_gladiator_dying, .hold = past_frame(3)},
};

// Differs from object_gladiator1 in its sprites alone.
inline constexpr WalkerKind object_gladiator2{
    .chapter = 2,
    .walk = sprite_gladiator2_walks,
    .movespeed = 3,
    .animation_speed = 0.3,
    .death = {.sprite = sprite_gladiator2_dying, .hold = past_frame(3)},
};

// The two distances belong together: from 258 px down to 80 px leaves a band of 178 px for closing
// in. A stop distance above the range would leave no such band. The attack animation is set apart
// from the walk, at a third of its speed.
inline constexpr FollowingAttackerKind object_gladiator2_following_attacks{
    .chapter = 2,
    .walk = sprite_gladiator2_walks,
    .idle = sprite_gladiator2_idle,
    .attack = sprite_gladiator2_attacks,
    .movespeed = 3,
    .animation_speed = 0.3,
    .attack_animation_speed = 0.1,
    .stop_distance_px = 80,
    .range_px = 258,
    .death = {.sprite = sprite_gladiator2_dying, .hold = past_frame(3)},
};

// Unlike the gladiators, the mummies name a reward frame counted from the end, so it does not
// depend on how long the dying sprite is.
inline constexpr WalkerKind object_mummy1{
    .chapter = 2,
    .walk = sprite_mummy1_walks,
    .movespeed = 2,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_mummy1_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

// The death has no speed_up here, though the walking mummy with the same sprite has one.
inline constexpr ChaserKind object_mummy1_following{
    .chapter = 2,
    .walk = sprite_mummy1_walks,
    .idle = sprite_mummy1_idle,
    .movespeed = 2,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_mummy1_dying, .reward = second_last_frame},
};

// The numbers match object_mummy1; keep the two in step if both are meant to move alike.
inline constexpr WalkerKind object_mummy2{
    .chapter = 2,
    .walk = sprite_mummy2_walks,
    .movespeed = 2,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_mummy2_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

// As with the first mummy, following drops the speed_up of the walker.
inline constexpr ChaserKind object_mummy2_following{
    .chapter = 2,
    .walk = sprite_mummy2_walks,
    .idle = sprite_mummy2_idle,
    .movespeed = 2,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_mummy2_dying, .reward = second_last_frame},
};

inline constexpr WalkerKind object_mummy3{
    .chapter = 2,
    .walk = sprite_mummy3_walks,
    .movespeed = 2,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_mummy3_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

// Keeps the distances of object_gladiator2_following_attacks, 80 and 258, but moves at 2 instead
// of 3, so it takes half as long again to cross the same band.
inline constexpr FollowingAttackerKind object_mummy3_following_attacks{
    .chapter = 2,
    .walk = sprite_mummy3_walks,
    .idle = sprite_mummy3_idle,
    .attack = sprite_mummy3_attacks,
    .movespeed = 2,
    .animation_speed = 0.2,
    .attack_animation_speed = 0.1,
    .stop_distance_px = 80,
    .range_px = 258,
    .death = {.sprite = sprite_mummy3_dying, .reward = second_last_frame},
};

// Sets speed_up but no reward, so the reward keeps its default; the two other forms of this viking
// set both.
inline constexpr WalkerKind object_viking1{
    .chapter = 2,
    .walk = sprite_viking1_walks,
    .movespeed = 3,
    .animation_speed = 0.2,
    .death = {.sprite = sprite_viking1_dying, .speed_up = kill_speed_up},
};

// The list is spelled out because its entries differ: at_every_hero, used by the samurai below,
// takes a single sprite. The order and the repeats carry meaning, so entries cannot be merged or
// sorted.
inline constexpr StationaryAttackerKind object_viking1_attacks{
    .chapter = 2,
    .idle = sprite_viking1_idle,
    .attack = {sprite_viking1_attacks1, sprite_viking1_attacks2, sprite_viking1_attacks2,
               sprite_viking1_attacks1, sprite_viking1_attacks2},
    .animation_speed = 0.1,
    .death = {.sprite = sprite_viking1_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

// The sprint adds 2 to the walking speed, and its fallback speed of 3 is that walking speed again.
// Changing movespeed alone would pull the two apart.
inline constexpr ChaserKind object_viking1_following{
    .chapter = 2,
    .walk = sprite_viking1_walks,
    .idle = sprite_viking1_idle,
    .movespeed = 3,
    .animation_speed = 0.2,
    .sprint = Sprint{.sprite = sprite_viking1_runs, .speed = 5, .fallback_speed = 3},
    .death = {.sprite = sprite_viking1_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

// Moves slower than object_viking1, 2 against 3, with an animation speed three and a half times as
// high.
inline constexpr WalkerKind object_viking2{
    .chapter = 2,
    .walk = sprite_viking2_walks,
    .movespeed = 2,
    .animation_speed = 0.7,
    .death = {.sprite = sprite_viking2_dying},
};

inline constexpr WalkerKind object_samurai1{
    .chapter = 2,
    .walk = sprite_samurai1_walks,
    .movespeed = 3,
    .animation_speed = 0.25,
    .death = {.sprite = sprite_samurai1_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

// Uses the second attack sprite, whereas the following attacker of this samurai uses another, so a
// change to one drawing does not touch both.
inline constexpr StationaryAttackerKind object_samurai1_attacks{
    .chapter = 2,
    .idle = sprite_samurai1_idle,
    .attack = at_every_hero(sprite_samurai1_attacks2),
    .animation_speed = 0.1,
    .death = {.sprite = sprite_samurai1_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

// The same sprint as the viking's, 5 with a fallback to 3. The reward is left at its default,
// unlike in the walking and the stationary form.
inline constexpr ChaserKind object_samurai1_following{
    .chapter = 2,
    .walk = sprite_samurai1_walks,
    .idle = sprite_samurai1_idle,
    .movespeed = 3,
    .animation_speed = 0.3,
    .sprint = Sprint{.sprite = sprite_samurai1_runs, .speed = 5, .fallback_speed = 3},
    .death = {.sprite = sprite_samurai1_dying, .speed_up = kill_speed_up},
};

// The range of 350 px is the widest of this chapter's following attackers, and with the same stop
// distance the band grows from 178 to 270 px.
inline constexpr FollowingAttackerKind object_samurai1_following_attacks{
    .chapter = 2,
    .walk = sprite_samurai1_walks,
    .idle = sprite_samurai1_idle,
    .attack = sprite_samurai1_attacks,
    .movespeed = 3,
    .animation_speed = 0.3,
    .attack_animation_speed = 0.1,
    .stop_distance_px = 80,
    .range_px = 350,
    .death = {.sprite = sprite_samurai1_dying, .reward = second_last_frame},
};

// Takes the walking speed of object_samurai1, but an animation speed of 0.7 against 0.25.
inline constexpr WalkerKind object_samurai2{
    .chapter = 2,
    .walk = sprite_samurai2_walks,
    .movespeed = 3,
    .animation_speed = 0.7,
    .death = {.sprite = sprite_samurai2_dying, .speed_up = kill_speed_up},
};

// With no attack_animation_speed given, only animation_speed is set here; it is five times that of
// object_samurai1_attacks.
inline constexpr StationaryAttackerKind object_samurai2_attacks{
    .chapter = 2,
    .idle = sprite_samurai2_idle,
    .attack = at_every_hero(sprite_samurai2_attacks),
    .animation_speed = 0.5,
    .death = {.sprite = sprite_samurai2_dying,
              .reward = second_last_frame,
              .speed_up = kill_speed_up},
};

}  // namespace vusk
