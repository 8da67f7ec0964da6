/*
 * Turns a chapter and position, a running number, a two-digit code or a room into a checked Level,
 * and a Level back into its room. Input that names no level comes out as an empty optional. The
 * room table ties this together: its order is that of the running numbers, nine rooms to a
 * chapter, and the lookups in both directions count on that order.
 */
#include "game/state/level.hpp"

#include <algorithm>

#include "game/state/index.hpp"
#include "names/rooms/level_11.hpp"
#include "names/rooms/level_12.hpp"
#include "names/rooms/level_13.hpp"
#include "names/rooms/level_14.hpp"
#include "names/rooms/level_15.hpp"
#include "names/rooms/level_16.hpp"
#include "names/rooms/level_17.hpp"
#include "names/rooms/level_18.hpp"
#include "names/rooms/level_1b.hpp"
#include "names/rooms/level_21.hpp"
#include "names/rooms/level_22.hpp"
#include "names/rooms/level_23.hpp"
#include "names/rooms/level_24.hpp"
#include "names/rooms/level_25.hpp"
#include "names/rooms/level_26.hpp"
#include "names/rooms/level_27.hpp"
#include "names/rooms/level_28.hpp"
#include "names/rooms/level_2b.hpp"
#include "names/rooms/level_31.hpp"
#include "names/rooms/level_32.hpp"
#include "names/rooms/level_33.hpp"
#include "names/rooms/level_34.hpp"
#include "names/rooms/level_35.hpp"
#include "names/rooms/level_36.hpp"
#include "names/rooms/level_37.hpp"
#include "names/rooms/level_38.hpp"
#include "names/rooms/level_3b.hpp"
#include "names/rooms/level_41.hpp"
#include "names/rooms/level_42.hpp"
#include "names/rooms/level_43.hpp"
#include "names/rooms/level_44.hpp"
#include "names/rooms/level_45.hpp"
#include "names/rooms/level_46.hpp"
#include "names/rooms/level_47.hpp"
#include "names/rooms/level_48.hpp"
#include "names/rooms/level_4b.hpp"

namespace vusk {
namespace {

// clang-format off
constexpr std::array<Room, level_count> level_rooms{
    rooms::level_11, rooms::level_12, rooms::level_13, rooms::level_14, rooms::level_15,
    rooms::level_16, rooms::level_17, rooms::level_18, rooms::level_1b,
    rooms::level_21, rooms::level_22, rooms::level_23, rooms::level_24, rooms::level_25,
    rooms::level_26, rooms::level_27, rooms::level_28, rooms::level_2b,
    rooms::level_31, rooms::level_32, rooms::level_33, rooms::level_34, rooms::level_35,
    rooms::level_36, rooms::level_37, rooms::level_38, rooms::level_3b,
    rooms::level_41, rooms::level_42, rooms::level_43, rooms::level_44, rooms::level_45,
    rooms::level_46, rooms::level_47, rooms::level_48, rooms::level_4b};
// clang-format on

}  // namespace

std::optional<Level> Level::at(double chapter, int position) {
  // as_index counts from 0, so chapter 1 goes in as 0 and the 1 is added back below.
  const std::optional<int> index = as_index(chapter - 1, chapter_count);
  if (!index || position < 1 || position > levels_per_chapter) return std::nullopt;
  return Level{*index + 1, position};
}

std::optional<Level> Level::numbered(double number) {
  const std::optional<int> index = as_index(number - 1, level_count);
  if (!index) return std::nullopt;
  // Number 10 is index 9, which gives chapter 9 / 9 + 1 = 2 and position 9 % 9 + 1 = 1. Number 36
  // is index 35 and gives chapter 4, position 9.
  return Level{*index / levels_per_chapter + 1, *index % levels_per_chapter + 1};
}

std::optional<Level> Level::coded(double code) {
  const std::optional<int> digits = as_index(code, 100);
  if (!digits) return std::nullopt;
  const int chapter = *digits / 10;
  // Code 23 splits into chapter 2 and position 3. The bound of 100 only keeps the code to two
  // digits; at() turns down the likes of 40, whose position is 0.
  return at(chapter, *digits % 10);
}

std::optional<Level> Level::in_room(Room room) {
  // A room that is not in the table gives index 36 and so number 37, one past the last level,
  // which is left to numbered() to turn down.
  const auto index = std::ranges::find(level_rooms, room) - level_rooms.begin();
  return numbered(static_cast<double>(index + 1));
}

// Throws std::out_of_range for a Level built by hand whose number is not 1 to 36.
Room Level::room() const { return level_rooms.at(number() - 1); }

std::vector<Level> all_levels() {
  std::vector<Level> levels;
  for (int chapter = 1; chapter <= chapter_count; ++chapter) {
    for (int position = 1; position <= levels_per_chapter; ++position) {
      // Number n lands at index n - 1, as in the room table.
      levels.push_back({chapter, position});
    }
  }
  return levels;
}

}  // namespace vusk
