/*
 * Counts what lies between the start and the end of a level. It reads the placements of a map and
 * makes an instance of each object type to learn its role, without running a step of the game.
 * Threats and enemies are sorted by x because the later steps rely on it. Levels must come in play
 * order, so that a kind of enemy stays only where it is first met.
 */
#include "tools/solve/census.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "game/game.hpp"
#include "game/level/markers.hpp"
#include "game/level/run_controller.hpp"

namespace vusk {
namespace {

template <class T>
bool is_a(const Instance& instance) {
  return dynamic_cast<const T*>(&instance) != nullptr;
}

double x_of_the(const RoomMap& map, const auto& is_wanted) {
  // Of several matches the first in the map's list counts, which need not be the leftmost.
  const auto found = std::ranges::find_if(
      map.placements, [&](const Placement& it) { return is_wanted(*it.object->make()); });
  if (found == map.placements.end()) throw std::runtime_error(map.name + " has no way through");
  return found->at.x;
}

/// Each cluster of pieces less than `hazard_cluster_px` apart begins where its first piece lies.
std::vector<double> cluster_starts(std::vector<double> pieces) {
  std::ranges::sort(pieces);
  std::vector<double> starts;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The gap is measured from the piece before, not from the start of the cluster, so pieces at
    // 0, 0.6 and 1.2 times the limit form one cluster that starts at 0.
    if (i == 0 || pieces[i] - pieces[i - 1] >= hazard_cluster_px) starts.push_back(pieces[i]);
  }
  return starts;
}

std::vector<Meeting> meetings_in(const std::vector<const Placement*>& enemies) {
  std::vector<Meeting> meetings;
  for (const Placement* enemy : enemies) {
    const std::string_view kind = enemy->object->name;
    // With the enemies sorted by x, the first of a kind is the leftmost. An enemy with no other in
    // the list leaves nearest_px empty.
    if (std::ranges::find(meetings, kind, &Meeting::kind) != meetings.end()) continue;
    Meeting meeting{kind, enemy->at.x};
    for (const Placement* other : enemies) {
      if (other == enemy) continue;
      const double distance = std::abs(other->at.x - enemy->at.x);
      meeting.nearest_px = std::min(meeting.nearest_px.value_or(distance), distance);
    }
    meetings.push_back(meeting);
  }
  return meetings;
}

}  // namespace

Role role_of(const ObjectType& object) { return role_of(*object.make()); }

double x_of_level_end(const RoomMap& map) { return x_of_the(map, is_a<LevelEnd>); }

Census::Stretch Census::busiest_stretch() const {
  Stretch busiest;
  for (auto first = threats.begin(); first != threats.end(); ++first) {
    // The window ends just short of screen_px from its first threat. With threats at 0, 0.5 and 1
    // screens, the first window holds 2 and so does the second, and the strict comparison keeps
    // the earlier one.
    const auto beyond = std::lower_bound(first, threats.end(), *first + screen_px);
    const auto held = static_cast<int>(beyond - first);
    if (held > busiest.threats) busiest = {.threats = held, .from_x = *first};
  }
  return busiest;
}

Census census_of(const RoomMap& map) {
  const double start = x_of_the(map, is_a<RunController>);
  const double end = x_of_level_end(map);
  Census census{.screens = (end - start) / screen_px};
  std::vector<const Placement*> enemies;
  std::vector<double> hazard_pieces;
  for (const Placement& placed : map.placements) {
    if (placed.at.x < start || placed.at.x > end) continue;
    switch (role_of(*placed.object)) {
      // An enemy is a threat as well as a meeting, hence the fall through.
      case Role::enemy: enemies.push_back(&placed); [[fallthrough]];
      case Role::creature: census.threats.push_back(placed.at.x); break;
      case Role::hazard: hazard_pieces.push_back(placed.at.x); break;
      case Role::pickup: ++census.pickups; break;
      case Role::shot:
      case Role::level_end:
      case Role::other: break;
    }
  }
  // A cluster of hazards counts as one threat. busiest_stretch() uses a binary search, so the
  // joined list has to be sorted.
  std::ranges::copy(cluster_starts(hazard_pieces), std::back_inserter(census.threats));
  std::ranges::sort(census.threats);
  std::ranges::sort(enemies, {}, [](const Placement* it) { return it->at.x; });
  census.meetings = meetings_in(enemies);
  return census;
}

void keep_first_meetings(std::span<Census> in_play_order) {
  std::set<std::string_view> met;
  for (Census& census : in_play_order) {
    // Kinds A and B in the first level and B and C in the second leave A and B, then C.
    std::erase_if(census.meetings, [&](const Meeting& it) { return met.contains(it.kind); });
    for (const Meeting& meeting : census.meetings) met.insert(meeting.kind);
  }
}

std::vector<Census> census_of(const Catalog& catalog, std::span<const Course> courses) {
  World world = start_game(catalog, {});
  std::vector<Census> censuses;
  for (const Course& course : courses) {
    course.enter(world);
    censuses.push_back(census_of(world.map()));
  }
  keep_first_meetings(censuses);
  return censuses;
}

}  // namespace vusk
