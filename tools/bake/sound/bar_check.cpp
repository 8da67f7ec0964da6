/*
 * Reads an ABC score line by line and throws when a bar does not hold as much as its meter asks,
 * or when a MIDI program number is out of range. Fields set the voice, the meter and the unit
 * length; music goes through Signs a sign at a time and adds note lengths to the current bar. A
 * bar line, a voice field or the end of the score closes the bar and compares exact fractions. A
 * sign that is not understood stops the bar check for the rest of the score, while program numbers
 * are still checked.
 */
#include "tools/bake/sound/bar_check.hpp"

#include <fmt/core.h>

#include <cctype>
#include <cstdint>
#include <numeric>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "runtime/parse.hpp"

namespace vusk::bake {
namespace {

constexpr int instruments = 128;  ///< General MIDI's, counted from 0.

/// A length, in whole notes.
struct Fraction {
  std::int64_t top = 0;
  std::int64_t bottom = 1;

  Fraction reduced() const {
    const std::int64_t divisor = std::gcd(top, bottom);
    // The divisor is 0 only if both parts are. An empty sum such as 0/8 becomes 0/1.
    return divisor == 0 ? *this : Fraction{top / divisor, bottom / divisor};
  }
  Fraction operator*(Fraction other) const {
    return Fraction{top * other.top, bottom * other.bottom}.reduced();
  }
  Fraction operator+(Fraction other) const {
    // 1/8 + 1/4 is 12/32, reduced to 3/8. Reducing after each step keeps the numbers small however
    // many notes a bar has.
    return Fraction{top * other.bottom + other.top * bottom, bottom * other.bottom}.reduced();
  }
  // Multiplies crosswise, so fractions that were never reduced compare correctly: a meter of 4/4
  // equals a bar of 1/1.
  bool operator==(const Fraction& other) const { return top * other.bottom == other.top * bottom; }
};

/// Thrown for what the check does not read; abc2midi then checks the score alone.
struct Unread {};

// The cast is needed because isdigit is undefined for a negative char.
bool is_digit(char sign) { return std::isdigit(static_cast<unsigned char>(sign)) != 0; }

/// A line of music, read a sign at a time.
class Signs {
 public:
  explicit Signs(std::string_view text) : text_(text) {}

  bool done() const { return at_ >= text_.size(); }
  // Gives '\0' at the end, which matches no sign, so loops that test next() stop there by
  // themselves.
  char next() const { return done() ? '\0' : text_[at_]; }
  char after_next() const { return at_ + 1 < text_.size() ? text_[at_ + 1] : '\0'; }
  // Does not check for the end; callers look at next() or done() first.
  char take() { return text_[at_++]; }
  bool take_if(char sign) {
    if (next() != sign) return false;
    ++at_;
    return true;
  }
  int whole_number() {
    // Stays 0, with nothing taken, when no digit follows.
    int number = 0;
    while (is_digit(next())) number = 10 * number + take() - '0';
    return number;
  }
  /// A note's factor: 2, /, /2, 3/2 or none.
  Fraction factor() {
    Fraction factor{1, 1};
    if (is_digit(next())) factor.top = whole_number();
    while (take_if('/')) {
      // A slash without a number halves: "/" is 1/2 and "//" is 1/4, while "3/2" is 3 times 1/2. A
      // zero would make a fraction without a value.
      const int below = is_digit(next()) ? whole_number() : 2;
      if (below == 0) throw Unread{};
      factor = factor * Fraction{1, below};
    }
    return factor;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool is_note_letter(char sign) {
  return (sign >= 'A' && sign <= 'G') || (sign >= 'a' && sign <= 'g');
}

/// The length of a note or rest, in units of L:, if one begins here.
std::optional<Fraction> note(Signs& signs) {
  while (signs.next() == '^' || signs.next() == '_' || signs.next() == '=') signs.take();
  const char letter = signs.next();
  // Accidentals have been taken by now even if no note follows. That does no harm, because the
  // callers then throw Unread and leave the line.
  if (!is_note_letter(letter) && letter != 'z' && letter != 'x') return std::nullopt;
  signs.take();
  while (signs.next() == ',' || signs.next() == '\'') signs.take();
  return signs.factor();
}

// The state lives on from line to line, since a bar may run over a line's end and a field holds
// until the next one of its kind.
class BarCheck {
 public:
  void read(const std::string& score) {
    std::istringstream lines(score);
    for (std::string line; std::getline(lines, line);) {
      ++line_;
      // Must come before the cut at '%', which would remove the whole directive.
      if (line.starts_with("%%MIDI program")) check_instrument(line);
      line = line.substr(0, line.find('%'));
      if (line.size() >= 2 && std::isalpha(static_cast<unsigned char>(line[0])) != 0 &&
          line[1] == ':') {
        read_field(line[0], line.substr(2));
      } else {
        read_music(line);
      }
    }
    // The last bar may have no bar line after it.
    end_bar();
  }

 private:
  void check_instrument(const std::string& line) {
    std::istringstream words(
        line.substr(line.find("program") + std::string_view("program").size()));
    std::string last;
    // A channel may stand before the program, so the last word counts: "%%MIDI program 2 33" gives
    // 33. A word that starts with '%' begins a comment and ends the search.
    for (std::string word; words >> word && !word.starts_with('%');) last = word;
    const auto program = parse_number<int>(last);
    if (!program || *program < 0 || *program >= instruments) {
      throw std::runtime_error(
          fmt::format("line {}: %%MIDI program {}: an instrument is one of General MIDI's, 0 to {}",
                      line_, last, instruments - 1));
    }
  }

  void read_field(char field, std::string_view value) {
    while (value.starts_with(' ')) value.remove_prefix(1);
    if (field == 'V') {
      // Closes the bar of the voice before, while voice_ and bars_ still describe it for the
      // message.
      end_bar();
      voice_ = std::string(value.substr(0, value.find(' ')));
      bars_ = 0;
    } else if (field == 'M') {
      meter_text_ = std::string(value.substr(0, value.find(' ')));
      // A meter that cannot be read, such as "none", leaves this empty, and music is then skipped
      // until another M: field.
      meter_ = meter_of(meter_text_);
    } else if (field == 'L') {
      Signs signs(value);
      // "1/8" has the form of a note's factor, so the same reader serves.
      unit_ = signs.factor();
    }
  }

  static std::optional<Fraction> meter_of(std::string_view text) {
    if (text == "C") return Fraction{4, 4};
    if (text == "C|") return Fraction{2, 2};
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const auto top = parse_number<int>(text.substr(0, slash));
    const auto bottom = parse_number<int>(text.substr(slash + 1));
    if (!top || !bottom || *bottom <= 0) return std::nullopt;
    return Fraction{*top, *bottom};
  }

  void read_music(std::string_view line) {
    if (unread_ || !meter_) return;
    try {
      Signs signs(line);
      while (!signs.done()) read_sign(signs);
    } catch (const Unread&) {
      unread_ = true;
    }
  }

  void read_sign(Signs& signs) {
    const char sign = signs.next();
    const bool digit_follows = is_digit(signs.after_next());
    if (sign == ' ' || sign == '\t' || sign == '-' || sign == '.' || sign == '\\') {
      // Spaces, ties, staccato dots and line continuations add no length.
      signs.take();
    } else if (sign == '|' || sign == ':' || (sign == '[' && signs.after_next() == '|')) {
      read_bar_line(signs);
    } else if (sign == '[' && digit_follows) {  // A repeat's ending.
      signs.take();
      signs.whole_number();
    } else if (sign == '[') {
      read_chord(signs);
    } else if (sign == '(' && digit_follows) {
      read_tuplet(signs);
    } else if (sign == 'Z') {
      read_rest_bars(signs);
    } else if (const std::optional<Fraction> length = note(signs)) {
      add(*length);
    } else {
      throw Unread{};
    }
  }

  void read_bar_line(Signs& signs) {
    const auto is_bar_line = [](char sign) {
      return sign == '|' || sign == ':' || sign == '[' || sign == ']';
    };
    while (is_bar_line(signs.next())) signs.take();
    signs.whole_number();  // Of a repeat's ending.
    end_bar();
  }

  /// As long as its first note.
  void read_chord(Signs& signs) {
    signs.take();
    const std::optional<Fraction> first = note(signs);
    if (!first) throw Unread{};
    while (!signs.take_if(']')) {
      // The other notes are read only to get past them, and their lengths are dropped. A chord
      // that is not closed on its line ends the check.
      if (!signs.take_if('-') && (signs.done() || !note(signs))) throw Unread{};
    }
    // A factor after the bracket multiplies the first note's: "[C2E2]3/2" lasts 2 * 3/2 = 3 units.
    add(*first * signs.factor());
  }

  /// Three notes in the time of two; any other is left to abc2midi.
  void read_tuplet(Signs& signs) {
    signs.take();
    const int notes = signs.whole_number();
    if (notes != 3 || signs.next() == ':') throw Unread{};
    // The next three notes, rests or chords are shortened by add().
    tuplet_left_ = notes;
  }

  /// Z rests for a bar, and Z4 for four.
  void read_rest_bars(Signs& signs) {
    signs.take();
    const int bars = is_digit(signs.next()) ? signs.whole_number() : 1;
    // A rest for whole bars has no clear length inside a bar that already holds notes.
    if (started_) throw Unread{};
    // The rested bars are counted here, so resting_ tells end_bar not to count the bar line that
    // follows as one more.
    bars_ += bars;
    resting_ = true;
  }

  void add(Fraction length) {
    // Remembers where the bar began, because the error may come up some lines later.
    if (!started_) bar_line_ = line_;
    started_ = true;
    if (tuplet_left_ > 0) {
      // Three eighths in a triplet last 1/12 each, together 1/4.
      length = length * Fraction{2, 3};
      --tuplet_left_;
    }
    bar_ = bar_ + length * unit_;
  }

  void end_bar() {
    // With nothing in the bar there is nothing to count, as at a bar line that opens a line of
    // music.
    if (resting_ || !started_) {
      resting_ = started_ = false;
      return;
    }
    ++bars_;
    // A bar that has begun must fill the meter exactly; an upbeat or a short last bar gets no
    // exception.
    if (!unread_ && meter_ && !(bar_ == *meter_)) {
      // Dividing by the unit turns whole notes back into the score's own units: 7/8 with L:1/8 is
      // reported as 7, against 8 for M:4/4.
      const Fraction held = (bar_ * Fraction{unit_.bottom, unit_.top});
      const Fraction asked = (*meter_ * Fraction{unit_.bottom, unit_.top});
      throw std::runtime_error(
          fmt::format("line {}: bar {} of voice {} holds {} of L:{}/{}, where M:{} holds {}",
                      bar_line_, bars_, voice_.empty() ? "1" : voice_, text_of(held), unit_.top,
                      unit_.bottom, meter_text_, text_of(asked)));
    }
    bar_ = {};
    started_ = false;
  }

  static std::string text_of(Fraction fraction) {
    return fraction.bottom == 1 ? std::to_string(fraction.top)
                                : fmt::format("{}/{}", fraction.top, fraction.bottom);
  }

  int line_ = 0;
  std::string voice_;
  std::string meter_text_;
  std::optional<Fraction> meter_;
  // Holds until the score has an L: field.
  Fraction unit_{1, 8};
  int bars_ = 0;
  Fraction bar_;
  int bar_line_ = 0;
  bool started_ = false;
  bool resting_ = false;
  int tuplet_left_ = 0;
  // Never goes back to false, so one unread sign ends the bar check for the voices that follow
  // too.
  bool unread_ = false;
};

}  // namespace

// A new BarCheck for each score, so that no meter, voice or count carries over.
void check_bars_and_instruments(const std::string& score) { BarCheck().read(score); }

}  // namespace vusk::bake
