#pragma once

#include "game/state/world.hpp"
#include "names/art/panels/unlock_messages.hpp"

namespace vusk {

/// The summary that the pause, success and failure screens show. It holds no state of its own.
struct ResultPanel {
  enum class Form { pause, success, failure };

  Form form{};
  double tempscore = 0;
  bool if_highscore = false;
};

void draw_result_panel(Canvas& canvas, const Global& global, const ResultPanel& panel);

/// The unlock message has a sprite for each language.
inline constexpr std::array unlock_messages{
    sprite_character_unlocked, sprite_character_unlocked_por, sprite_character_unlocked_esp,
    sprite_character_unlocked_tur};

}  // namespace vusk
