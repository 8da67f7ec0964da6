/*
 * Supplies the rules the runtime plays by and starts a world in the generic room.
 */
#include "game/game.hpp"

#include "game/level/level_room.hpp"
#include "game/objects.hpp"
#include "names/rooms/generic.hpp"

namespace vusk {
namespace {

void run_room_code(Stage& stage) {
  // Holds as long as each stage run under these rules is a World, as in start_game.
  auto& world = static_cast<World&>(stage);
  if (const auto level = Level::in_room(world.room())) start_level(world, *level);
  // The room that start_game enters resets pause to 0 and health to 100.
  if (world.room() == rooms::generic) {
    world.global.pause = 0;
    world.global.health_left = 100;
  }
}

}  // namespace

const Rulebook& game_rules() {
  static const Rulebook rules{.objects = all_objects(),
                              .wall = "object_simple_wall",
                              .check_map = check_level_map,
                              .room_code = run_room_code};
  return rules;
}

World start_game(const Catalog& catalog, const Device& device, const Services& services) {
  World world(catalog, game_rules(), device, services);
  world.enter(rooms::generic);
  return world;
}

}  // namespace vusk
