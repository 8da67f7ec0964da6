// What the game keeps in its save file, and the moments at which several keys go together.
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string_view>

#include "game/state/world.hpp"

namespace vusk {

/// A field of the game state that has a key in the save file.
struct Saved {
  std::string_view key;
  double Global::*field = nullptr;
  double fallback = 1;
  // A stored value outside these bounds would leave the game unplayable, and counts as missing.
  double lowest = std::numeric_limits<double>::lowest();
  double highest = std::numeric_limits<double>::max();
};

namespace saved {

inline constexpr Saved music{"music", &Global::music};
inline constexpr Saved sound{"sound", &Global::sound};
inline constexpr Saved language{"language", &Global::language};
inline constexpr Saved level{"level", &Global::level, 36, 1};

// The carry-over from one life or level to the next. The fallbacks are a fresh run.
inline constexpr Saved health{"temphealth", &Global::health_left, 120};
inline constexpr Saved lives{"templive", &Global::lives_left, 3};
inline constexpr Saved flesh{"tempflesh", &Global::flesh, 0, 0, 9999};
inline constexpr Saved fire{"tempfire", &Global::fire, 0};
inline constexpr std::array carry_over{health, lives, flesh, fire};

// First-time flags.
inline constexpr Saved story{"story", &Global::story};
inline constexpr Saved selecttutorial{"selecttutorial", &Global::selecttutorial};
inline constexpr Saved bonus_tutorial{"tutorial6", &Global::tutorial6};
inline constexpr std::array hero_tutorials{
    Saved{"tutorial", &Global::tutorial}, Saved{"tutorial2", &Global::tutorial2},
    Saved{"tutorial3", &Global::tutorial3}, Saved{"tutorial4", &Global::tutorial4},
    Saved{"tutorial5", &Global::tutorial5}};
inline constexpr std::array level_voices{
    Saved{"player1_sound", &Global::player1_sound}, Saved{"player2_sound", &Global::player2_sound},
    Saved{"player3_sound", &Global::player3_sound}, Saved{"player4_sound", &Global::player4_sound},
    Saved{"player5_sound", &Global::player5_sound}, Saved{"player6_sound", &Global::player6_sound}};
inline constexpr std::array parade_voices{Saved{"player1_home_sound", &Global::player1_home_sound},
                                          Saved{"player2_home_sound", &Global::player2_home_sound},
                                          Saved{"player3_home_sound", &Global::player3_home_sound},
                                          Saved{"player4_home_sound", &Global::player4_home_sound},
                                          Saved{"player5_home_sound", &Global::player5_home_sound},
                                          Saved{"player6_home_sound", &Global::player6_home_sound}};

// The items on which the carousels open.
inline constexpr std::string_view character_temp = "character_temp";
inline constexpr std::string_view chapter_temp = "chapter_temp";

}  // namespace saved

void load(World& world, const Saved& saved);
void load(World& world, std::span<const Saved> all);
void store(World& world, const Saved& saved);
void store(World& world, std::span<const Saved> all);

/// Sets both the field and its key.
void assign(World& world, const Saved& saved, double value);

inline bool is_set(const World& world, const Saved& flag) {
  return is_set(world.global.*flag.field);
}

/// Stores a level number as the progress level, unless a higher one is stored.
void store_progress(World& world, double level_number);

void store_fresh_run(World& world);

/// Full health with the lives, flesh and fire that are left; a fresh run if no life is.
void store_lost_life(World& world);

}  // namespace vusk
