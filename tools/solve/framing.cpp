#include "tools/solve/framing.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include "game/level/hero.hpp"
#include "game/level/run_controller.hpp"
#include "names/art/hud/buttons.hpp"
#include "runtime/camera.hpp"
#include "runtime/canvas.hpp"
#include "runtime/draw_stage.hpp"
#include "runtime/parallel.hpp"
#include "runtime/time.hpp"
#include "tools/solve/census.hpp"
#include "tools/solve/difficulty.hpp"
#include "tools/solve/proof.hpp"

namespace vusk {
namespace {

/// The hearts, counters and score stand in this top share of the display; what is drawn lower
/// (the buttons, a banner, the timer) lets the room show through or passes.
constexpr double hud_share_of_height = 0.25;
/// A thing lies under the HUD when at least this share of its body does.
constexpr double hidden_share = 0.25;
/// Pictures of the HUD nearer than this make one strip, with what lies between them: a row of
/// hearts hides what is in its gaps too.
constexpr double strip_gap_px = 48;
/// Things hidden this near each other, in different proofs or poses, are told as one.
constexpr double same_thing_px = 200;
/// A button drawn more opaque than this hides what is behind it.
constexpr double hiding_button_opacity = 0.3;
/// How long a thing new on screen may stand behind such a button: the time that it takes to fade.
constexpr int steps_behind_button_allowed = 6;
constexpr int first_steps_on_screen = static_cast<int>(hidden_seconds * steps_per_second);

enum class Kind { threat, pickup, other };

Kind kind_of(const Instance& instance) {
  switch (role_of(instance)) {
    case Role::enemy:
    case Role::creature:
    case Role::hazard:
    case Role::shot: return Kind::threat;
    case Role::pickup: return Kind::pickup;
    case Role::level_end:
    case Role::other: return Kind::other;
  }
  return Kind::other;
}

double area(const Box& box) { return std::max(box.width(), 0.0) * std::max(box.height(), 0.0); }

std::vector<Box> strips_of(std::vector<Box> boxes) {
  for (bool joining = true; joining;) {
    joining = false;
    for (std::size_t i = 0; i < boxes.size() && !joining; ++i) {
      for (std::size_t j = i + 1; j < boxes.size() && !joining; ++j) {
        if (!boxes[i].grown(strip_gap_px).overlaps(boxes[j])) continue;
        boxes[i] = boxes[i].joined(boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        joining = true;
      }
    }
  }
  return boxes;
}

/// The strips of the top of the HUD, in display pixels.
std::vector<Box> hud_boxes(const World& world) {
  DrawList list;
  draw_stage(world, list);
  std::vector<Box> boxes;
  for (const DrawCommand& command : list.gui) {
    const auto* picture = std::get_if<Picture>(&command);
    if (picture == nullptr) continue;
    const Box box = drawn_box(world.catalog(), *picture);
    if (box.bottom <= hud_share_of_height * list.view.height()) boxes.push_back(box);
  }
  return strips_of(std::move(boxes));
}

bool is_hidden(const Box& body, const std::vector<Box>& hud) {
  double covered = 0;
  for (const Box& box : hud) covered += area(body.cut_to(box));
  return area(body) > 0 && covered >= hidden_share * area(body);
}

/// How long each thing has stayed under the HUD so far, and what that has come to.
class HidingWatch {
 public:
  void see(const Instance* thing, std::string_view name, bool hidden) {
    int& steps = steps_[thing];
    steps = hidden ? steps + 1 : 0;
    if (steps == hidden_steps + 1) {
      ++hiding_.times;
      hiding_.things.push_back({std::string(name), thing->position()});
    }
    hiding_.longest_s = std::max(hiding_.longest_s, steps * seconds_per_step);
  }
  void forget_all_but(const std::vector<const Instance*>& present) {
    std::erase_if(steps_, [&](const auto& it) {
      return std::ranges::find(present, it.first) == present.end();
    });
  }
  const Hiding& hiding() const { return hiding_; }

 private:
  static constexpr int hidden_steps = static_cast<int>(hidden_seconds * steps_per_second);
  std::map<const Instance*, int> steps_;
  Hiding hiding_;
};

/// Each time he leaves the ground and lands lower, whether the landing showed as he left.
class DropWatch {
 public:
  void see(const Hero& hero, const Box& view) {
    if (hero.grounded) {
      if (takeoff_) land(hero.y);
      takeoff_.reset();
      ground_ = hero.position();
    } else if (!takeoff_ && ground_) {
      takeoff_ = Takeoff{.feet = *ground_, .view_bottom = view.bottom};
    }
  }
  const Drops& drops() const { return drops_; }

 private:
  struct Takeoff {
    Point feet;
    double view_bottom = 0;
  };

  void land(double feet_y) {
    const double depth = feet_y - takeoff_->feet.y;
    if (depth <= deep_drop_px) return;
    ++drops_.deep;
    if (feet_y <= takeoff_->view_bottom - landing_margin_px) return;
    ++drops_.blind;
    drops_.blind_ones.push_back({takeoff_->feet, depth});
  }

  std::optional<Point> ground_;  ///< Where he last stood.
  std::optional<Takeoff> takeoff_;
  Drops drops_;
};

double share_above(const std::vector<double>& values, double limit) {
  if (values.empty()) return 0;
  return static_cast<double>(std::ranges::count_if(values, [&](double v) { return v > limit; })) /
         static_cast<double>(values.size());
}

/// The drops of all the proofs, and each blind one once, however many proofs take it.
Drops joined(Drops a, const Drops& b) {
  a.deep += b.deep;
  a.blind += b.blind;
  for (const BlindDrop& drop : b.blind_ones) {
    const auto same = [&](const BlindDrop& it) {
      return std::abs(it.from.x - drop.from.x) < same_thing_px &&
             std::abs(it.from.y - drop.from.y) < same_thing_px;
    };
    if (std::ranges::find_if(a.blind_ones, same) == a.blind_ones.end()) {
      a.blind_ones.push_back(drop);
    }
  }
  return a;
}

std::string_view picture_name(const World& world, const Instance& thing) {
  return thing.sprite == Sprite::none ? std::string_view{} : world.catalog()[thing.sprite].name;
}

/// In display pixels, the on-screen buttons drawn above `hiding_button_opacity`.
std::vector<Box> hiding_buttons(const World& world) {
  std::vector<Box> boxes;
  const RunController* controller = world.find<RunController>();
  if (controller == nullptr) return boxes;
  for (const std::optional<ButtonLook>& look : button_looks(world, controller->hud())) {
    if (!look || look->opacity <= hiding_button_opacity) continue;
    boxes.push_back(world.catalog()[arrow_buttons].frames[look->frame].box.moved(look->at));
  }
  return boxes;
}

/// Of each threat and pickup, how long it has been on screen, up to `first_steps_on_screen`,
/// and how long behind a button in that time.
class ButtonWatch {
 public:
  void look_at(const World& world) {
    const std::vector<Box> buttons = hiding_buttons(world);
    const Box& view = world.camera.view();
    const Box screen = Box::sized(0, 0, view.width(), view.height());
    for (const Instance* it : world.instances().active()) {
      if (kind_of(*it) == Kind::other) continue;
      const Box body = world.mask_of(*it).moved({-view.left, -view.top});
      auto found = seen_.find(it->record.id);
      if (found == seen_.end()) {
        if (!body.overlaps(screen)) continue;
        found = seen_.emplace(it->record.id, Seen{}).first;
      }
      Seen& seen = found->second;
      if (seen.steps_on_screen == first_steps_on_screen) continue;
      ++seen.steps_on_screen;
      if (!is_hidden(body, buttons)) continue;
      ++seen.steps_behind;
      if (seen.steps_behind == steps_behind_button_allowed + 1) {
        ++hiding_.times;
        hiding_.things.push_back({std::string(picture_name(world, *it)), it->position()});
      }
      hiding_.longest_s = std::max(hiding_.longest_s, seen.steps_behind * seconds_per_step);
    }
  }
  const Hiding& hiding() const { return hiding_; }

 private:
  struct Seen {
    int steps_on_screen = 0;
    int steps_behind = 0;
  };
  std::map<std::uint64_t, Seen> seen_;
  Hiding hiding_;
};

struct Watch {
  bool played = false;  ///< Only a proof that there is.
  std::vector<double> feet;
  std::vector<double> ahead;
  HidingWatch threats;
  HidingWatch pickups;
  ButtonWatch behind_buttons;
  DropWatch drops;
};

void look_at(const World& world, const Hero& hero, double run_px, Watch& watch) {
  const Box& view = world.camera.view();
  if (hero.grounded) watch.feet.push_back((view.bottom - hero.y) / view.height());
  watch.drops.see(hero, view);
  if (hero.grounded && std::abs(run_px) >= running_px_per_step) {
    const double before = run_px > 0 ? view.right - hero.x : hero.x - view.left;
    watch.ahead.push_back(before / view.width());
  }
  const std::vector<Box> hud = hud_boxes(world);
  std::vector<const Instance*> present;
  for (const Instance* it : world.instances().active()) {
    const Kind kind = kind_of(*it);
    if (kind == Kind::other) continue;
    present.push_back(it);
    const Box body = world.mask_of(*it).moved({-view.left, -view.top});
    (kind == Kind::threat ? watch.threats : watch.pickups)
        .see(it, picture_name(world, *it), is_hidden(body, hud));
  }
  watch.threats.forget_all_but(present);
  watch.pickups.forget_all_but(present);
}

/// Along the keys as if played by touch: a touch away from the buttons before the first step
/// shows them as glass, and changes nothing else.
void play_watching(World world, std::span<const KeyChange> keys, Watch& watch) {
  constexpr FingerId finger = 0;
  world.input.touch(finger, world.global.display_centre());
  world.input.lift(finger);
  const int last_step = keys.empty() ? 0 : keys.back().step;
  double was_at = 0;
  play_keys(world, keys, last_step + 1, [&](const World& played) {
    if (const Hero* hero = played.find<Hero>()) {
      look_at(played, *hero, hero->x - was_at, watch);
      was_at = hero->x;
    }
    watch.behind_buttons.look_at(played);
    return true;
  });
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

/// The worse proof's count, and every thing that any proof found hidden.
Hiding worse(Hiding a, const Hiding& b) {
  for (const Hidden& thing : b.things) {
    const auto same = [&](const Hidden& it) {
      return std::abs(it.at.x - thing.at.x) < same_thing_px &&
             std::abs(it.at.y - thing.at.y) < same_thing_px;
    };
    if (std::ranges::find_if(a.things, same) == a.things.end()) a.things.push_back(thing);
  }
  return {std::max(a.times, b.times), std::max(a.longest_s, b.longest_s), a.things};
}

}  // namespace

std::vector<Framing> framing_of(const Catalog& catalog, std::span<const Course> levels,
                                const std::filesystem::path& proofs) {
  std::vector<Attempt> attempts;
  for (const Course& level : levels) std::ranges::copy(attempts_at(level), back_inserter(attempts));
  std::vector<Watch> watches(attempts.size());
  parallel_for(attempts.size(), [&](std::size_t i) {
    const std::string script = text_of(proofs / attempts[i].file_name());
    if (script.empty()) return;
    play_watching(entered(catalog, attempts[i]), key_changes_of(script), watches[i]);
    watches[i].played = true;
  });
  std::vector<Framing> framings;
  for (const Course& level : levels) {
    Framing framing;
    Watch all;
    for (std::size_t i = 0; i < attempts.size(); ++i) {
      if (attempts[i].course != level || !watches[i].played) continue;
      ++framing.proofs;
      std::ranges::copy(watches[i].feet, back_inserter(all.feet));
      std::ranges::copy(watches[i].ahead, back_inserter(all.ahead));
      framing.threats = worse(framing.threats, watches[i].threats.hiding());
      framing.pickups = worse(framing.pickups, watches[i].pickups.hiding());
      framing.behind_buttons = worse(framing.behind_buttons, watches[i].behind_buttons.hiding());
      framing.drops = joined(framing.drops, watches[i].drops.drops());
      framing.high_feet_share =
          std::max(framing.high_feet_share, share_above(watches[i].feet, high_feet_share));
    }
    framing.feet_share = median(all.feet);
    framing.ahead_share = median(all.ahead);
    framings.push_back(framing);
  }
  return framings;
}

}  // namespace vusk
