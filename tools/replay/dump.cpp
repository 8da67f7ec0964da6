/*
 * Turns a World or a Catalog into JSON, reading both through const references. Most of the state
 * is taken straight from the world, but what the GUI shows has to be drawn first: gui() runs
 * draw_stage() into a list of its own and reads the commands back. Keys stay in the order written
 * here, since ordered_json keeps it, so two dumps can be compared as text.
 */
#include "tools/replay/dump.hpp"

#include "game/level/run_controller.hpp"
#include "runtime/draw_stage.hpp"

namespace vusk {
namespace {

using Json = nlohmann::ordered_json;

/// A whole number is written without a point.
Json real(double value) {
  // 2.0 comes out as 2 and 2.5 as 2.5, as only a value equal to its whole part becomes an integer.
  const int whole = whole_part(value);
  return value == whole ? Json(whole) : Json(value);
}

Json reals(std::initializer_list<double> values) {
  Json list = Json::array();
  for (const double value : values) list.push_back(real(value));
  return list;
}

Json place_and_size(const Box& box) {
  return reals({box.left, box.top, box.width(), box.height()});
}

Json next_room(const World& world) {
  const std::optional<Room> next = world.next_room();
  if (!next) return nullptr;
  // Going to the current room again shows the name of its map, the same string that dump_world()
  // writes under "room".
  return *next == world.room() ? world.map().name : next->name;
}

Json instances(const World& world) {
  Json list = Json::array();
  for (const Instance* instance : world.instances().active()) {
    // Sprite::none is kept out of the catalog lookup, and its instance gets a null sprite.
    const bool has_sprite = instance->sprite != Sprite::none;
    list.push_back({{"id", instance->record.id},
                    {"object", world.rules().name_of(*instance)},
                    {"x", real(instance->x)},
                    {"y", real(instance->y)},
                    {"sprite", has_sprite ? Json(world.catalog()[instance->sprite].name) : Json()},
                    {"frame", real(instance->frame)},
                    {"facing", real(instance->facing)}});
  }
  return list;
}

Json zones(const World& world) {
  Json list = Json::array();
  for (const TouchZone& zone : world.input.zones()) {
    list.push_back({{"key", code_of(zone.key)}, {"box", place_and_size(zone.box)}});
  }
  return list;
}

Json gui(const World& world) {
  DrawList frame;
  draw_stage(world, frame);
  Json list = Json::array();
  for (const DrawCommand& command : frame.gui) {
    // Commands of other kinds are passed over, so the list can be shorter than what is drawn.
    if (const auto* picture = std::get_if<Picture>(&command)) {
      list.push_back({{"sprite", world.catalog()[picture->sprite].name},
                      {"frame", picture->frame},
                      {"x", real(picture->at.x)},
                      {"y", real(picture->at.y)}});
    }
  }
  return list;
}

/// Each on-screen button's opacity as drawn, that of its most opaque part; 0 where none is.
Json buttons(const World& world) {
  // Without a RunController each look stays empty, and the loop below still lists every button, at
  // opacity 0.
  PerButton<std::optional<ButtonLook>> looks;
  if (const RunController* controller = world.find<RunController>()) {
    looks = button_looks(world, controller->hud());
  }
  Json all;
  for (std::size_t i = 0; i < hud_button_count; ++i) {
    all[std::string(name_of(static_cast<HudButton>(i)))] = real(looks[i] ? looks[i]->opacity : 0);
  }
  return all;
}

Json started_sounds(const World& world) {
  Json list = Json::array();
  for (const AudioCommand& command : world.audio.commands()) {
    // A sound shows here by its command to play, and in playing_loops() by its voice.
    if (command.action != AudioCommand::Action::play) continue;
    list.push_back(world.catalog()[command.voice.sound].name);
  }
  return list;
}

Json playing_loops(const World& world) {
  Json list = Json::array();
  for (const Voice& voice : world.audio.voices()) {
    if (voice.loops && !voice.paused) list.push_back(world.catalog()[voice.sound].name);
  }
  return list;
}

}  // namespace

Json dump_world(const World& world) {
  Json global;
  for (const GlobalField& field : global_fields()) {
    global[std::string(field.name)] = real(world.global.*field.member);
  }
  // An empty save must come out as {}, and a Json left without a value would come out as null.
  Json save = Json::object();
  for (const auto& [key, value] : world.save.values()) save[key] = real(value);
  return {{"step", world.steps_run()},
          {"room", world.map().name},
          {"next_room", next_room(world)},
          {"ended", world.has_ended()},
          {"global", global},
          {"save", save},
          {"view", place_and_size(world.camera.view())},
          {"instances", instances(world)},
          {"zones", zones(world)},
          {"gui", gui(world)},
          {"buttons", buttons(world)},
          {"started", started_sounds(world)},
          {"playing", playing_loops(world)}};
}

Json dump_sprites(const Catalog& catalog) {
  Json all;
  for (const SpriteInfo& sprite : catalog.sprites()) {
    const Box& mask = sprite.mask;
    // The bounds are measured from the origin, so negating their left and top gives the origin
    // within the picture: a left of -8 puts it 8 from the left edge. The mask is written as its
    // four edges, unlike the boxes of dump_world(), which have a width and a height.
    all[sprite.name] = {{"frames", sprite.frame_count},
                        {"size", reals({sprite.bounds.width(), sprite.bounds.height()})},
                        {"origin", reals({-sprite.bounds.left, -sprite.bounds.top})},
                        {"mask", reals({mask.left, mask.top, mask.right, mask.bottom})}};
  }
  return all;
}

}  // namespace vusk
