// The six heroes.
#pragma once

#include "game/level/hero.hpp"
#include "game/level/hero_rise.hpp"
#include "game/state/index.hpp"
#include "names/art/heroes/player1.hpp"
#include "names/art/heroes/player2.hpp"
#include "names/art/heroes/player3.hpp"
#include "names/art/heroes/player4.hpp"
#include "names/art/heroes/player5.hpp"
#include "names/art/heroes/player6.hpp"

namespace vusk {

// With the defaults a corpse reaches frame 4, where it stops, after 16 steps at 0.25 a step. The
// corpses and souls stand before the heroes, and the heroes before the rises, because each row
// takes the address of earlier ones.
inline constexpr CorpseKind object_player1_dying{.sprite = sprite_player1_dying};
inline constexpr CorpseKind object_player2_dying{.sprite = sprite_player2_dying};
inline constexpr CorpseKind object_player3_dying{.sprite = sprite_player3_dying};
inline constexpr CorpseKind object_player4_dying{.sprite = sprite_player4_dying};
// Shows a new frame in each step, and so holds frame 19 after 19 steps.
inline constexpr CorpseKind object_player5_dying{
    .sprite = sprite_player5_dying, .animation_speed = 1, .last_frame = 19};
// Keeps the default last frame of 4, and so stops after only 4 steps.
inline constexpr CorpseKind object_player6_dying{.sprite = sprite_player6_dying,
                                                 .animation_speed = 1};

inline constexpr SoulKind object_player1_dead{sprite_player1_dead};
inline constexpr SoulKind object_player2_dead{sprite_player2_dead};
inline constexpr SoulKind object_player3_dead{sprite_player3_dead};
inline constexpr SoulKind object_player4_dead{sprite_player4_dead};
inline constexpr SoulKind object_player5_dead{sprite_player5_dead};
inline constexpr SoulKind object_player6_dead{sprite_player6_dead};

// The only one whose sprite is chosen before he moves. He has no weapon, so the space key does
// nothing for him.
inline constexpr HeroKind object_player1{
    .number = 1,
    .poses = {sprite_player1_idle, sprite_player1_walks, sprite_player1_jumps},
    .hurt = {sprite_player1_idle_hurt, sprite_player1_walks_hurt, sprite_player1_jumps_hurt},
    .gait = {.chosen_before_moving = true},
    .corpse = &object_player1_dying,
    .soul = &object_player1_dead,
};

// As he takes the jump pose whenever he is off the ground, walking off a ledge also starts the
// jump sound.
inline constexpr HeroKind object_player2{
    .number = 2,
    .poses = {sprite_player2_idle, sprite_player2_walks, sprite_player2_jumps},
    .hurt = {sprite_player2_idle_hurt, sprite_player2_walks_hurt, sprite_player2_jumps_hurt},
    .gait = {.walk_speed = 0.4, .falls_in_jump_pose = true},
    .weapon = &object_player2_fire,
    .corpse = &object_player2_dying,
    .soul = &object_player2_dead,
};

// His stronger jump also lifts his bounce, which is half of it: 11 instead of the usual 9. His
// jump in the air stays at the default 15.
inline constexpr HeroKind object_player3{
    .number = 3,
    .poses = {sprite_player3_idle, sprite_player3_walks, sprite_player3_jumps},
    .hurt = {sprite_player3_idle_hurt, sprite_player3_walks_hurt, sprite_player3_jumps_hurt},
    .jumpspeed = 22,
    .corpse = &object_player3_dying,
    .soul = &object_player3_dead,
};

// Pays for his weapon with lower jumps, 17 from the ground and 14 in the air, and with a bounce of
// 8.5.
inline constexpr HeroKind object_player4{
    .number = 4,
    .poses = {sprite_player4_idle, sprite_player4_walks, sprite_player4_jumps},
    .hurt = {sprite_player4_idle_hurt, sprite_player4_walks_hurt, sprite_player4_jumps_hurt},
    .jumpspeed = 17,
    .air_jumpspeed = 14,
    .weapon = &object_player4_fire,
    .corpse = &object_player4_dying,
    .soul = &object_player4_dead,
};

inline constexpr HeroKind object_player5{
    .number = 5,
    .poses = {sprite_player5_idle, sprite_player5_walks, sprite_player5_jumps},
    .hurt = {sprite_player5_idle_hurt, sprite_player5_walks_hurt, sprite_player5_jumps_hurt},
    .gait = {.idle_speed = 0.25, .falls_in_jump_pose = true},
    .weapon = &object_player5_fire,
    .corpse = &object_player5_dying,
    .soul = &object_player5_dead,
};

// The bonus hero. `runs_by_itself` does more than hold the right key down for him: he ignores left
// and never turns, `find_ordinary_hero` passes him over, and hazards use their
// `bonus_hero_damage`. He is missing from `chosen_rises`, so the player cannot pick him there.
inline constexpr HeroKind object_player6{
    .number = 6,
    .poses = {sprite_player6_idle, sprite_player6_walks, sprite_player6_jumps},
    .hurt = {sprite_player6_idle_hurt, sprite_player6_walks_hurt, sprite_player6_jumps_hurt},
    .gait = {.idle_speed = 0.25, .falls_in_jump_pose = true},
    .jumpspeed = 22,
    .runs_by_itself = true,
    .corpse = &object_player6_dying,
    .soul = &object_player6_dead,
};

// The first four rises hand over at the default frame 7.
inline constexpr RiseKind object_player1_rise{&object_player1, sprite_player1_rise};
inline constexpr RiseKind object_player2_rise{&object_player2, sprite_player2_rise};
inline constexpr RiseKind object_player3_rise{&object_player3, sprite_player3_rise};
inline constexpr RiseKind object_player4_rise{&object_player4, sprite_player4_rise};
// Waits until the whole animation has played, instead of stopping at frame 7.
inline constexpr RiseKind object_player5_rise{&object_player5, sprite_player5_rise,
                                              past_last_frame};
inline constexpr RiseKind object_player6_rise{&object_player6, sprite_player6_rise,
                                              past_last_frame};

/// The heroes that the player chooses from, by hero index.
inline constexpr std::array chosen_rises{&object_player1_rise, &object_player2_rise,
                                         &object_player3_rise, &object_player4_rise,
                                         &object_player5_rise};

// Goes from the index through the rise to its hero, as the rises are the only list of the heroes
// to choose from. An index that picks no rise counts as unarmed. The display asks this before it
// shows the fire button and the shots left, so a hero who gains a weapon in his row gets both
// without further change.
inline bool chosen_hero_is_armed(const Global& global) {
  const auto rise = pick(chosen_rises, global.character);
  return rise && (*rise)->hero->weapon != nullptr;
}

}  // namespace vusk
