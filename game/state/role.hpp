// What a thing in a level is to the player. The HUD and the level measures tell threats and
// pickups by it alike.
#pragma once

namespace vusk {

enum class Role {
  enemy,     ///< One of the enemies of the ordinary levels.
  creature,  ///< One of the bonus levels' creatures.
  hazard,    ///< A piece of a hazard, or a bomb dropper.
  shot,      ///< An enemy's bullet, bomb or grenade.
  pickup,
  level_end,  ///< Where the level is won.
  other,
};

}  // namespace vusk
