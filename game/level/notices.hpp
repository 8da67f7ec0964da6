// Score popups and banners: still pictures that stay for a while.
#pragma once

#include "game/state/language.hpp"
#include "game/state/order.hpp"
#include "game/state/world.hpp"
#include "names/art/level/banners.hpp"
#include "names/art/level/pickups.hpp"

namespace vusk {

// What sets one notice apart from another. `Type` names the class of the instances that are made
// from it.
struct NoticeKind {
  using Type = class Notice;

  Label label;
  int wait_steps = 0;
};

class Notice : public Object {
 public:
  static constexpr int depth = depths::notice;

  explicit Notice(const NoticeKind& kind) : kind_(kind), wait_(kind.wait_steps) {}

  void create(World& world);
  void step(World& world);

 private:
  // A reference, so the kind must outlive the notice. The constants below do, as they last for the
  // whole run.
  const NoticeKind& kind_;
  // Unpaused steps still to go. It falls to -1 in the step that removes the notice.
  int wait_;
};

// All four languages share frame 1, and the popup stays for 30 steps.
constexpr NoticeKind score_popup(Named<Sprite> sprite) { return {{sprite, {1, 1, 1, 1}}, 30}; }

inline constexpr NoticeKind object_10_points = score_popup(sprite_10_points);
inline constexpr NoticeKind object_50_points = score_popup(sprite_50_points);
inline constexpr NoticeKind object_100_points = score_popup(sprite_100_points);
// The four numbers are the frames for the four languages, of which `Notice::create` picks one.
inline constexpr NoticeKind object_checkpoint_text{{sprite_checkpoint_text, {1, 3, 4, 5}}, 160};
inline constexpr NoticeKind object_levelends_text{{sprite_levelends_text, {0, 6, 7, 8}}, 160};
// Checked as the code is compiled, so a frame number changed to another language's drawing stops
// the build.
static_assert(speaks_each_language(object_checkpoint_text.label,
                                   frame_languages::sprite_checkpoint_text),
              "a language's frame of sprite_checkpoint_text is drawn in another");
static_assert(speaks_each_language(object_levelends_text.label,
                                   frame_languages::sprite_levelends_text),
              "a language's frame of sprite_levelends_text is drawn in another");

/// Shows the chapter and position in the middle of the display as a level begins.
struct LevelBanner : Notice {
  // There is no sprite to show because `draw_gui` writes the name itself. The 80 steps are still
  // counted by `Notice::step`. It is static, so the reference kept by the base stays valid.
  static constexpr NoticeKind without_picture{{Named<Sprite>::none, {}}, 80};

  LevelBanner() : Notice(without_picture) {}

  void draw_gui(const World& world, Canvas& canvas) const;
};

inline constexpr Plain<LevelBanner> object_chapter_text;

}  // namespace vusk
