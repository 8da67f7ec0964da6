/*
 * Holds a level as a chapter and a position and derives the rest from that pair: its number, code,
 * room, track and high score key, and whether the player's progress opens it. The static functions
 * turn outside values into a Level or nothing. A Level built directly is a plain aggregate and
 * checks nothing, so the members count on a pair that is in range.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/state/global.hpp"
#include "names/music/sound_level_11.hpp"
#include "names/music/sound_level_12.hpp"
#include "names/music/sound_level_13.hpp"
#include "names/music/sound_level_14.hpp"
#include "names/music/sound_level_15.hpp"
#include "names/music/sound_level_16.hpp"
#include "names/music/sound_level_17.hpp"
#include "names/music/sound_level_18.hpp"
#include "names/music/sound_level_1b.hpp"
#include "runtime/asset_ids.hpp"

namespace vusk {

inline constexpr int chapter_count = 4;
inline constexpr int levels_per_chapter = 9;
inline constexpr int level_count = chapter_count * levels_per_chapter;

/// Every chapter plays the same tracks, by position.
inline constexpr std::array level_tracks{sound_level_11, sound_level_12, sound_level_13,
                                         sound_level_14, sound_level_15, sound_level_16,
                                         sound_level_17, sound_level_18, sound_level_1b};

/// One of the 36 levels. The last of each chapter is its bonus level.
struct Level {
  // From 1 to chapter_count; the default pair is the first level.
  int chapter = 1;
  int position = 1;

  static std::optional<Level> at(double chapter, int position);
  static std::optional<Level> numbered(double number);
  // The inverse of code(), so 49 gives the bonus level of chapter 4.
  static std::optional<Level> coded(double code);
  static std::optional<Level> in_room(Room room);

  /// 1 to 36.
  constexpr int number() const { return levels_per_chapter * (chapter - 1) + position; }
  /// 11 to 49.
  constexpr int code() const { return 10 * chapter + position; }
  constexpr bool is_bonus() const { return position == levels_per_chapter; }
  constexpr bool is_last() const { return number() == level_count; }
  constexpr Level chapter_bonus() const { return {chapter, levels_per_chapter}; }

  Room room() const;
  // Position 9 takes the last track, so level_tracks needs an entry for each position of a
  // chapter.
  Sound track() const { return level_tracks.at(position - 1); }
  // Built from code(), so the bonus level of chapter 1 has the key "highscore19", though its room
  // is level_1b.
  std::string highscore_key() const { return "highscore" + std::to_string(code()); }

  bool is_open(const Global& global) const { return at_least(global.level, number()); }
  bool is_in_completed_chapter(const Global& global) const {
    // Progress must be past the bonus level, not just at it: chapter 2 ends at number 18, so 18 is
    // not enough.
    return greater(global.level, chapter_bonus().number());
  }
};

/// In the order in which they are played.
std::vector<Level> all_levels();

inline std::optional<Level> current_level(const Global& global) {
  return Level::numbered(global.curlevel);
}

}  // namespace vusk
