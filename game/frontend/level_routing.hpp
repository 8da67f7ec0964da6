// From a chosen level to its room, by way of a tutorial that has not been seen yet.
#pragma once

#include "game/frontend/tutorials.hpp"
#include "game/state/level.hpp"
#include "names/rooms/chapter_choose.hpp"

namespace vusk {

/// The level choosers read the first-time flags anew as they open, all but the bonus tutorial's.
inline void reload_tutorial_flags(World& world) {
  load(world, saved::story);
  load(world, saved::hero_tutorials);
}

/// Null for a hero index that is none.
inline const TutorialKind* tutorial_of_chosen_hero(const Global& global) {
  constexpr std::array tutorials{&controller_tutorial, &controller_tutorial2, &controller_tutorial3,
                                 &controller_tutorial4, &controller_tutorial5};
  return pick(tutorials, global.character).value_or(nullptr);
}

inline void enter_level(World& world, Level level, const TutorialKind* tutorial) {
  const bool pending = tutorial != nullptr && is_set(world, tutorial->flag);
  world.go_to(pending ? tutorial->room : level.room());
}

/// The back key of both choosers.
inline void return_to_chapters(World& world) {
  click(world);
  world.go_to(rooms::chapter_choose);
}

}  // namespace vusk
