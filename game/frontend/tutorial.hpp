#pragma once

#include <span>

#include "game/state/language.hpp"
#include "game/state/saved.hpp"

namespace vusk {

/// The frames of a page's two layers.
struct TutorialPage {
  int picture = 0;
  int words = 0;
};

struct TutorialKind {
  using Type = class Tutorial;

  Room room;
  Saved flag;  ///< 1 until it has been shown.
  RequiredSprite<"pictures"> pictures;
  PerLanguage<Sprite> words{};
  std::span<const TutorialPage> pages;
  bool leads_to_bonus = false;  ///< Of the chosen chapter, whichever level was chosen in it.
};

/// Pages that a tap turns, and then the level that was chosen.
class Tutorial : public Object {
 public:
  explicit Tutorial(const TutorialKind& kind) : kind_(kind) {}

  void create(World& world);
  void key_press(World& world, Key key);
  void draw_gui(const World& world, Canvas& canvas) const;

 private:
  const TutorialKind& kind_;
  std::size_t page_ = 0;
};

}  // namespace vusk
