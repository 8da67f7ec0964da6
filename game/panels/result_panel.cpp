#include "game/panels/result_panel.hpp"

#include "game/level/heroes.hpp"
#include "game/level/level_room.hpp"
#include "game/level/readouts.hpp"
#include "game/state/keys.hpp"
#include "game/state/screen.hpp"

namespace vusk {
namespace {

using Form = ResultPanel::Form;

/// Frames of `level_end_buttons`.
enum class Button { resume = 0, locked_next = 1, restart = 2, home = 3, next = 5 };

constexpr Label pause_window{sprite_window_lev_suc, {2, 3, 4, 5}};
constexpr Label success_window{sprite_window_lev_suc, {0, 6, 7, 8}};
constexpr Label badge{sprite_highscore_text, {1, 2, 2, 3}};
constexpr PerLanguage<double> badge_x{-200, -200, -200, -170};

// The unlock message's frames: one for having finished each level, then the plain label of the
// change-hero button, then one for the start of each chapter.
constexpr int plain_unlock_frame = level_count;

/// From the middle of the top of a round button's zone to its key's badge, at the right of the
/// button's foot, between it and the next button.
constexpr Point button_cap_offset{52, 60};
/// From the middle of the panel to the cap of the change-hero button, at its right end.
constexpr Point change_hero_cap_offset{280, 66};

int unlock_frame_in_play(const Global& global) {
  const auto level = current_level(global);
  if (!level || level->is_in_completed_chapter(global)) return plain_unlock_frame;
  return level->position == 1 ? plain_unlock_frame + level->chapter : level->number() - 2;
}

/// The success screen has already moved `curlevel` on.
int unlock_frame_on_success(const Global& global) {
  const auto level = Level::numbered(global.curlevel - 1);
  if (!level) return plain_unlock_frame;
  const bool is_news = level->is_bonus() ? equal(global.level, level->number() + 1)
                                         : !level->is_in_completed_chapter(global);
  return is_news ? level->number() - 1 : plain_unlock_frame;
}

class PanelPainter {
 public:
  PanelPainter(Canvas& canvas, const Global& global, const ResultPanel& panel)
      : canvas_(canvas), global_(global), panel_(panel) {}

  void paint() {
    if (is(Form::pause)) canvas_.stretch(sprite_pause_full_screen, 0);
    draw_window();
    if (is(Form::failure)) draw_energy_at_top(canvas_, global_);
    draw_counters();
    draw_hearts(canvas_, is(Form::failure) ? 0 : global_.health_left, is(Form::pause) ? 99 : 110,
                {at(-130, -240), 130});
    draw_label(canvas_, global_, {sprite_score_text}, at(0, -60));
    draw_five_digits(canvas_, sprite_number_small, panel_.tempscore, {at(40, -60), 40});
    draw_unlock_message();
    if (panel_.if_highscore) {
      draw_label(canvas_, global_, badge, at(pick(badge_x, global_.language).value_or(0), -60));
    }
    draw_buttons();
  }

 private:
  bool is(Form form) const { return panel_.form == form; }
  Point at(double x, double y) const { return global_.display_centre() + Point{x, y}; }

  void draw_window() {
    if (global_.has_large_display() && !is(Form::failure)) {
      draw_label(canvas_, global_, is(Form::pause) ? pause_window : success_window, at(0, 0));
      return;
    }
    canvas_.draw(sprite_window_lev_suc_smaller, 0, at(0, 0));
    if (global_.has_large_display())
      draw_label(canvas_, global_, {sprite_failure_heading}, at(0, 0));
  }

  void draw_counters() {
    draw_portrait(canvas_, global_, is(Form::pause) && plays_bonus_level(global_), at(150, -140));
    draw_capped_counter(canvas_, is(Form::failure) ? 0 : global_.lives_left, {at(200, -140), 40});
    canvas_.draw(sprite_flesh_score, 0, at(-190, -140));
    draw_two_digits(canvas_, sprite_number_small, global_.flesh, {at(-140, -140), 40});
    if (!chosen_hero_is_armed(global_)) return;
    canvas_.draw(get_fire_score, 0, at(-20, -140));
    draw_capped_counter(canvas_, global_.fire, {at(30, -140), 40});
  }

  void draw_unlock_message() {
    const auto message = pick(unlock_messages, global_.language);
    if (!message) return;
    const int frame =
        is(Form::success) ? unlock_frame_on_success(global_) : unlock_frame_in_play(global_);
    canvas_.draw(*message, frame, is(Form::success) ? at(3, 10) : at(0, 10));
    // Only the plain label is the change-hero button; the others count the levels until it is.
    if (frame == plain_unlock_frame) {
      draw_key_cap(canvas_, keys::change_hero,
                   at(change_hero_cap_offset.x, change_hero_cap_offset.y));
    }
  }

  void draw_buttons() {
    const auto draw = [&](Button button, double x, std::optional<Key> key) {
      canvas_.draw(level_end_buttons, static_cast<int>(button), at(x, 125));
      if (key) draw_key_cap(canvas_, *key, at(x, 125) + button_cap_offset, KeyCapSize::badge);
    };
    if (is(Form::pause)) draw(Button::resume, 160, keys::resume);
    if (is(Form::failure)) draw(Button::locked_next, 160, std::nullopt);
    if (is(Form::success) && !equal(global_.curlevel, level_count + 1)) {
      draw(Button::next, 160, Key::enter);
    }
    draw(Button::restart, 0, keys::restart);
    draw(Button::home, -160, keys::home);
  }

  Canvas& canvas_;
  const Global& global_;
  const ResultPanel& panel_;
};

}  // namespace

void draw_result_panel(Canvas& canvas, const Global& global, const ResultPanel& panel) {
  PanelPainter(canvas, global, panel).paint();
}

}  // namespace vusk
