// Chapter 1: cavemen and dinosaurs.
#pragma once

#include "game/enemies/chaser.hpp"
#include "game/enemies/stationary_attacker.hpp"
#include "game/enemies/walker.hpp"
#include "names/art/enemies/caveman1.hpp"
#include "names/art/enemies/caveman2.hpp"
#include "names/art/enemies/dino1.hpp"
#include "names/art/enemies/dino2.hpp"
#include "names/art/enemies/dino3.hpp"
#include "names/art/enemies/dino4.hpp"

namespace vusk {

// Frame 1 of the dying animation pays the reward and frame 4 brings the corpse to rest. If frame 1
// is skipped, coming to rest pays instead.
inline constexpr WalkerKind object_caveman1{
    .chapter = 1,
    .walk = sprite_caveman1_walks,
    .movespeed = 2,
    .animation_speed = 0.5,
    .death = {.sprite = sprite_caveman1_dying, .hold = at_frame(4), .reward = at_frame(1)},
};

// Its death names no reward frame, so `pay_reward_when_due` counts steps: `score_count_` goes to
// 1, then 2, and the second pays.
inline constexpr WalkerKind runs_caveman1{
    .chapter = 1,
    .walk = sprite_caveman1_runs,
    .movespeed = 6,
    .animation_speed = 0.7,
    .death = {.sprite = sprite_caveman1_dying},
};

inline constexpr WalkerKind object_caveman2{
    .chapter = 1,
    .walk = sprite_caveman2_walks,
    .movespeed = 2,
    .animation_speed = 0.5,
    .death = {.sprite = sprite_caveman2_dying, .hold = at_frame(4), .reward = at_frame(1)},
};

inline constexpr WalkerKind runs_caveman2{
    .chapter = 1,
    .walk = sprite_caveman2_runs,
    .movespeed = 6,
    .animation_speed = 0.7,
    .death = {.sprite = sprite_caveman2_dying},
};

// It borrows the art of caveman2. Its walking and idle sprites must differ from the dying one,
// since `alive()` compares nothing else.
inline constexpr ChaserKind object_enemy_following{
    .chapter = 1,
    .walk = sprite_caveman2_walks,
    .idle = sprite_caveman2_idle,
    .movespeed = 3,
    .animation_speed = 0.5,
    .death = {.sprite = sprite_caveman2_dying, .hold = at_frame(4), .reward = at_frame(1)},
};

// A blast drops its flesh at y - 100, and other weapons drop it at y.
inline constexpr WalkerKind object_dino1{
    .chapter = 1,
    .walk = sprite_dino1_walks,
    .movespeed = 2,
    .animation_speed = 0.4,
    .death = {.sprite = sprite_dino1_dying, .hold = at_frame(2), .blast_flesh_height = 100},
};

inline constexpr WalkerKind runs_dino1{
    .chapter = 1,
    .walk = sprite_dino1_attacks,
    .movespeed = 6,
    .animation_speed = 0.7,
    .death = {.sprite = sprite_dino1_dying},
};

// `floats` clears gravity for the living only: `falls` stays true, so the knock-out restores
// gravity and the corpse drops.
inline constexpr WalkerKind object_dino2{
    .chapter = 1,
    .walk = sprite_dino2_walks,
    .movespeed = 2,
    .animation_speed = 0.2,
    .floats = true,
    .death = {.sprite = sprite_dino2_dying, .hold = at_frame(1)},
};

inline constexpr WalkerKind object_dino3{
    .chapter = 1,
    .walk = sprite_dino3_walks,
    .movespeed = 4,
    .animation_speed = 0.5,
    .death = {.sprite = sprite_dino3_dying, .hold = at_frame(4), .reward = at_frame(1)},
};

// With no `gun`, the attack sprite fires nothing. A touch from the side passes 0.5 to `hurt` in
// each step, so four such steps pass 2 in all.
inline constexpr StationaryAttackerKind object_dino4{
    .chapter = 1,
    .idle = sprite_dino4_idle,
    .attack = at_every_hero(sprite_dino4_attack),
    .range_px = 100,
    .animation_speed = 0.125,
    .rooted = true,
    .death = {.sprite = sprite_dino4_dying, .hold = at_frame(3)},
    .contact = {.damage = 0.5},
};

}  // namespace vusk
