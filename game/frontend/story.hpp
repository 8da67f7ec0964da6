#pragma once

#include "game/state/world.hpp"

namespace vusk {

/// The picture story, shown on the first play only.
class Story : public Object {
 public:
  void create(World& world);
  void key_press(World& world, Key key);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  std::size_t panel_ = 0;
};

/// Leaves the story a moment after it was finished or skipped.
class StoryExit : public Object {
 public:
  void step(World& world);

 private:
  int wait_for_it_ = 0;
};

inline constexpr Plain<Story> controller_story;
inline constexpr Plain<StoryExit> controller_wait_story;

}  // namespace vusk
