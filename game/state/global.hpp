#pragma once

#include <span>
#include <string_view>

#include "runtime/geometry.hpp"

namespace vusk {

/// The state that all objects share. It is all reals, like the save file.
struct Global {
  // The run.
  double pause = 0;        ///< 1 while a level is paused.
  double ava = 0;          ///< 1 while a pause panel exists.
  double health_left = 0;  ///< 120 is full; the hero dies below 0.1.
  double lives_left = 0;
  double flesh = 0;       ///< Every 100 become a life.
  double fire = 0;        ///< Ammunition.
  double tscore = 0;      ///< The points of this life.
  double timecount = 0;   ///< The level timer, from 200 down.
  double checkpoint = 0;  ///< 1 once the hero has passed it.

  // Where the player is.
  double curlevel = 0;     ///< The number of the level being played, 1 to 36.
  double level = 0;        ///< The highest level number that is open.
  double selectlevel = 0;  ///< The code of the level that was picked.
  double character = 0;    ///< The hero index, 0 to 4.
  double chapter = 0;      ///< 1 to 4.

  // Settings and the device.
  double language = 0;  ///< 0 English, 1 Portuguese, 2 Spanish, 3 Turkish.
  double idioma = 0;    ///< The device's own language, likewise.
  double music = 0;
  double sound = 0;
  double ww = 0;  ///< The display's width.
  double hh = 0;  ///< The display's height.
  double wx = 0;  ///< The view's left edge at start-up.
  double hy = 0;  ///< The view's top edge at start-up.
  double isAndroid = 0;

  // The ids of a level's touch zones.
  double button_left = 0;
  double button_right = 0;
  double button_up = 0;
  double button_space = 0;
  double button_enter = 0;

  // 1 until the thing has been shown or heard.
  double story = 0;
  double selecttutorial = 0;
  double tutorial = 0;
  double tutorial2 = 0;
  double tutorial3 = 0;
  double tutorial4 = 0;
  double tutorial5 = 0;
  double tutorial6 = 0;
  double player1_sound = 0;
  double player2_sound = 0;
  double player3_sound = 0;
  double player4_sound = 0;
  double player5_sound = 0;
  double player6_sound = 0;
  double player1_home_sound = 0;
  double player2_home_sound = 0;
  double player3_home_sound = 0;
  double player4_home_sound = 0;
  double player5_home_sound = 0;
  double player6_home_sound = 0;

  // The title clears these.
  double exit_button = 0;
  double ava_exit = 0;
  double ulkacheck = 0;

  Point display_centre() const { return {ww / 2, hh / 2}; }
  bool has_large_display() const { return greater(hh, 640) && greater(ww, 1024); }
};

/// A flag is set only while it is 1.
constexpr bool is_set(double flag) { return equal(flag, 1); }

/// A field of the state under its name, which is also its key if it is saved.
struct GlobalField {
  std::string_view name;
  double Global::*member = nullptr;
};

std::span<const GlobalField> global_fields();

}  // namespace vusk
