/*
 * Turns a stage into the three command lists of one frame, without changing the stage. The
 * backdrop is worked out in display pixels, the scene stays in room pixels beside the view that it
 * is seen through, and the gui is in display pixels again. Commands are meant to be drawn in the
 * order they are added, so the order of the calls decides what hides what.
 */
#include "runtime/draw_stage.hpp"

#include <algorithm>

#include "runtime/canvas.hpp"
#include "runtime/time.hpp"

namespace vusk {
namespace {

constexpr Rgb plain_wall_colour{110, 84, 96};
constexpr double scenery_frames_per_second = 8;

// Takes the larger of the two ratios, so that no edge is left bare and the excess is cropped
// evenly: bounds of 400 by 200 on a display of 800 by 600 give 2 and 3, so the picture becomes
// 1200 by 600 and loses 200 at either side. The display must start at (0, 0), since its centre is
// taken from its size alone.
void cover_display(Sprite sprite, Canvas& canvas) {
  const Box& display = canvas.visible();
  const Box& bounds = canvas.bounds_of(sprite);
  const double scale =
      std::max(display.width() / bounds.width(), display.height() / bounds.height());
  const Point centre = Point{bounds.left + bounds.right, bounds.top + bounds.bottom} * 0.5;
  canvas.draw(sprite, 0, Point{display.width(), display.height()} * 0.5 - centre * scale,
              {scale, scale});
}

Tiling tiling_of(const Stage& stage, std::size_t index, const Box& display) {
  const BackgroundLayer& layer = stage.map().layers[index];
  const Box& bounds = stage.catalog()[layer.sprite].bounds;
  const Box& view = stage.camera.view();
  // How far the view's bottom is above the room's. With a height of 1000, a view bottom of 800 and
  // a sink rate of 0.5, the layer goes down by 100 pixels, before its offset.
  const double climbed = stage.map().size.height - view.bottom;
  // A layer's origin is its ground line. Raised by its offset, it would leave a band of bare sky
  // under it where the view is low, so there it rests on the view's bottom instead.
  const double ground = display.bottom + layer.offset_y + climbed * layer.sink_rate;
  return {.sprite = layer.sprite,
          .anchor = {stage.layer_x(index) - view.left, std::max(ground, display.bottom)},
          .period = {bounds.width(), layer.repeats_upward ? bounds.height() : 0},
          .area = display};
}

/// Filling a whole frame that the first layer then hides would be wasted work.
bool hides_sky(const Stage& stage, const Box& display) {
  if (stage.map().layers.empty()) return false;
  const BackgroundLayer& layer = stage.map().layers.front();
  const SpriteInfo& sprite = stage.catalog()[layer.sprite];
  // A see-through first frame, or one smaller than the sprite's bounds, would let the sky show
  // between the tiles.
  if (!sprite.frames[0].opaque || sprite.frames[0].box != sprite.bounds) return false;
  // Only top and bottom are compared below, since the tiling repeats across in any case.
  const Box covered = sprite.bounds.moved(tiling_of(stage, 0, display).anchor);
  return layer.covers_display || layer.repeats_upward ||
         (covered.top <= display.top && covered.bottom >= display.bottom);
}

void draw_backdrop(const Stage& stage, Canvas canvas) {
  const RoomMap& map = stage.map();
  if (!hides_sky(stage, canvas.visible())) canvas.fill(canvas.visible(), map.sky);
  for (std::size_t i = 0; i < map.layers.size(); ++i) {
    if (map.layers[i].covers_display) {
      cover_display(map.layers[i].sprite, canvas);
    } else {
      canvas.tile(tiling_of(stage, i, canvas.visible()));
    }
  }
}

void draw_scenery(const Stage& stage, const std::vector<Scenery>& pieces, Canvas& canvas) {
  const double seconds = static_cast<double>(stage.steps_run()) * seconds_per_step;
  // Counted from the stage's steps and not from a clock, so scenery stands still when the stage
  // does. All pieces share the frame: 2.3 seconds give 18.
  const int frame = whole_part(seconds * scenery_frames_per_second);
  for (const Scenery& piece : pieces) {
    canvas.draw(piece.sprite, frame, piece.at, {piece.mirrored ? -1.0 : 1.0, 1});
  }
}

void draw_instance(const Stage& stage, const Instance& instance, Canvas& canvas) {
  // A behaviour's own drawing replaces the plain sprite, and runs even for an instance that has
  // none.
  if (const auto draw = instance.record.behaviour->draw) {
    draw(instance, stage, canvas);
  } else if (instance.sprite != Sprite::none) {
    canvas.draw(instance.sprite, whole_part(instance.frame), instance.position(),
                {instance.facing, instance.vertical_scale});
  }
}

}  // namespace

void draw_stage(const Stage& stage, DrawList& list) {
  const RoomMap& map = stage.map();
  for (auto* layer : {&list.backdrop, &list.scene, &list.gui}) layer->clear();
  list.view = stage.camera.view();
  const Box display = Box::sized(0, 0, list.view.width(), list.view.height());
  std::vector<const Instance*> instances = stage.instances().active();
  // Greater depths come first and so end up behind. The sort is stable, so that instances of equal
  // depth keep their order from `active()` instead of swapping places between frames.
  std::ranges::stable_sort(instances, std::greater{}, [](const Instance* instance) {
    return instance->record.behaviour->depth;
  });

  draw_backdrop(stage, Canvas(stage.catalog(), list.backdrop, display));

  Canvas scene(stage.catalog(), list.scene, list.view);
  draw_scenery(stage, map.scenery, scene);
  for (const Box& wall : map.plain_walls) scene.fill(wall, plain_wall_colour);
  for (const Tiling& piece : map.ground) scene.tile(piece);
  for (const Instance* instance : instances) draw_instance(stage, *instance, scene);
  // After the instances, so that it covers them.
  draw_scenery(stage, map.foreground, scene);

  Canvas gui(stage.catalog(), list.gui, display);
  for (const Instance* instance : instances) {
    if (const auto draw = instance->record.behaviour->draw_gui) draw(*instance, stage, gui);
  }
}

}  // namespace vusk
