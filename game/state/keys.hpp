// What the letter keys stand for. A screen's touch zones raise the same keys.
#pragma once

#include "runtime/key.hpp"

namespace vusk::keys {

inline constexpr Key leave_splash = letter_key('S');

// The title and the story.
inline constexpr Key play = letter_key('P');
inline constexpr Key settings = letter_key('A');
inline constexpr Key exit = letter_key('E');
inline constexpr Key skip = letter_key('S');

// The settings.
inline constexpr Key music = letter_key('M');
inline constexpr Key sound = letter_key('S');
inline constexpr Key language = letter_key('D');
inline constexpr Key credits = letter_key('C');
inline constexpr Key photo_link = letter_key('G');
inline constexpr Key social_link = letter_key('F');
inline constexpr Key professional_link = letter_key('L');

// The credits and the level choosers.
inline constexpr Key previous_page = letter_key('A');
inline constexpr Key next_page = letter_key('D');
inline constexpr Key best_scores = letter_key('B');

// The panels.
inline constexpr Key home = letter_key('H');
inline constexpr Key restart = letter_key('R');
inline constexpr Key resume = letter_key('M');
inline constexpr Key change_hero = letter_key('C');

}  // namespace vusk::keys
