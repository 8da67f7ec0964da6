#pragma once

#include "game/level/notices.hpp"
#include "game/state/order.hpp"
#include "game/state/world.hpp"

namespace vusk {

struct PickupKind {
  using Type = class Pickup;

  RequiredSprite sprite;
  double animation_speed = 1;
  void (*give)(Global&) = nullptr;
  double points = 10;
  const NoticeKind* popup = &object_10_points;
  Point popup_offset;
  Sound sound{};
  bool cuts_its_sound = true;  ///< So that a row of them does not pile up.
  bool needs_weapon = false;   ///< It vanishes before a hero who has none.
};

/// Bobs on the spot until a hero touches it, even during a pause.
class Pickup : public Object {
 public:
  Role role() const override { return Role::pickup; }
  static constexpr int depth = depths::pickup;

  explicit Pickup(const PickupKind& kind) : kind_(kind) {}

  void create(World& world);
  void step(World& world);

 private:
  void collect(World& world);

  const PickupKind& kind_;
};

inline constexpr PickupKind object_flesh{
    .sprite = sprite_flesh,
    .give = [](Global& global) { global.flesh += 1; },
    .sound = sound_eat_meat,
};

inline constexpr PickupKind object_get_fire{
    .sprite = sprite_get_fire,
    .give = [](Global& global) { global.fire += 1; },
    .sound = sound_fire_collect,
    .needs_weapon = true,
};

inline constexpr PickupKind object_health{
    .sprite = sprite_health,
    .animation_speed = 0,
    .give = [](Global& global) { global.health_left += less(global.health_left, 100) ? 50 : 0; },
    .points = 50,
    .popup = &object_50_points,
    .popup_offset = {0, 70},
    .sound = sound_collect_health,
    .cuts_its_sound = false,
};

}  // namespace vusk
