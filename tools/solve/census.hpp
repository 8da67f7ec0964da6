// What a level meets the player with along its way, counted from its map.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/state/world.hpp"
#include "runtime/catalog.hpp"
#include "runtime/room_map.hpp"
#include "tools/solve/course.hpp"

namespace vusk {

/// What a player sees of the way at once, in px.
inline constexpr double screen_px = 1920;
/// Hazard pieces closer than this in x are one obstacle.
inline constexpr double hazard_cluster_px = 200;
/// A kind is met alone if no other enemy is this close to it in x.
inline constexpr double alone_px = 960;

/// What an object is to the player, as its instances tell.
Role role_of(const ObjectType& object);

/// The first enemy of a kind along a map's way.
struct Meeting {
  std::string_view kind;
  double x = 0;
  std::optional<double> nearest_px;  ///< In x, to any other enemy of the map.

  bool alone() const { return !nearest_px || *nearest_px >= alone_px; }
};

struct Census {
  double screens = 0;           ///< The way's length, from where the hero rises to the level end.
  std::vector<double> threats;  ///< Where each enemy, creature and cluster of hazards begins, in x.
  int pickups = 0;
  std::vector<Meeting> meetings;  ///< Of the kinds that this map shows first, in the order met.

  double threats_per_screen() const { return static_cast<double>(threats.size()) / screens; }
  double pickups_per_screen() const { return pickups / screens; }
  /// The screen's width of the way that holds the most threats.
  struct Stretch {
    int threats = 0;
    double from_x = 0;  ///< Where it begins; 0 in a level without threats.
  };
  Stretch busiest_stretch() const;
  /// The most threats within a screen's width of the way.
  int busiest_screen() const { return busiest_stretch().threats; }
};

/// Where the level end stands; a map without one has no way through, and throws.
double x_of_level_end(const RoomMap& map);

/// Counts all that lies on the way; the meetings are those of every kind in the map.
Census census_of(const RoomMap& map);

/// Keeps in each census only the meetings with kinds that no earlier one shows.
void keep_first_meetings(std::span<Census> in_play_order);

/// Of the levels, which are given in play order.
std::vector<Census> census_of(const Catalog& catalog, std::span<const Course> courses);

}  // namespace vusk
