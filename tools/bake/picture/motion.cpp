/*
 * Works out how the parts of a puppet stand at a given time. The keys are sorted into one track
 * for each part, and each track is sampled by fitting a cubic through the two keys around the
 * time, with slopes taken from their outer neighbours. The results go into a pose, whose
 * placements can then be written as SVG transforms.
 */
#include "tools/bake/picture/motion.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/bake/picture/words.hpp"

namespace vusk::bake {
namespace {

struct Key {
  double at = 0;
  Placement placement;
};

/// Reads "x4 y-2 r30 s1.1 o0.5"; what is left out is at rest.
Placement parse_placement(std::string_view text) {
  using enum Placement::Channel;
  static const std::map<std::string, std::vector<Placement::Channel>> channels_named{
      {"x", {x}},        {"y", {y}},        {"r", {rotation}},        {"o", {opacity}},
      {"sx", {scale_x}}, {"sy", {scale_y}}, {"s", {scale_x, scale_y}}};
  Placement placement;
  for (const std::string& word : words(text)) {
    const std::size_t digits = word.find_first_of("-.0123456789");
    const auto named = channels_named.find(word.substr(0, digits));
    // Rejects a word without a number, such as "x", as well as one without a known name, such as
    // "4".
    if (digits == std::string::npos || named == channels_named.end()) {
      throw std::runtime_error(fmt::format("'{}' in a key is none of x y r s sx sy o", word));
    }
    for (const auto channel : named->second) {
      placement.channels.at(channel) = number(word.substr(digits));
    }
  }
  return placement;
}

/// Key `index` of a track that goes on for ever: round and round, or resting at both ends.
Key key_at(const std::vector<Key>& track, const Timeline& timeline, int index) {
  const int count = static_cast<int>(track.size());
  if (!timeline.loops) {
    // Beyond either end the nearest key is repeated at steps of one length, so the times still
    // rise and no span is zero.
    const int inside = std::clamp(index, 0, count - 1);
    return {track[inside].at + (index - inside) * timeline.length, track[inside].placement};
  }
  // Adding two laps keeps the dividend from going negative, as sample asks for no index below -2.
  // Of 3 keys, index -1 is key 2 one length earlier, and index 3 is key 0 one length later.
  const int lap = (index + 2 * count) / count - 2;
  const Key& key = track[index - lap * count];
  return {key.at + lap * timeline.length, key.placement};
}

/// The slope at a key: flat where the movement turns back, so that it never overshoots a key.
double slope_between(double before, double after) {
  // The harmonic mean, which stays near the gentler side: 2 and 6 give 3.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Placement sample(const std::vector<Key>& track, const Timeline& timeline, double time) {
  // The first key later than the time, so that keys[1] and keys[2] enclose it and keys[0] and
  // keys[3] serve for the slopes.
  const int next =
      static_cast<int>(std::ranges::upper_bound(track, time, {}, &Key::at) - track.begin());
  std::array<Key, 4> keys;
  for (int i = 0; i < 4; ++i) keys.at(i) = key_at(track, timeline, next - 2 + i);
  const double span = keys[2].at - keys[1].at;
  const double t = (time - keys[1].at) / span;

  Placement placement;
  for (std::size_t channel = 0; channel < Placement::channel_count; ++channel) {
    const auto value = [&](int i) { return keys.at(i).placement.channels.at(channel); };
    const auto rise = [&](int i) {
      // Scaled to the middle span, as t runs from 0 to 1 there, so unevenly spaced keys still join
      // smoothly.
      return (value(i + 1) - value(i)) / (keys.at(i + 1).at - keys.at(i).at) * span;
    };
    const double leave = timeline.linear ? rise(1) : slope_between(rise(0), rise(1));
    const double arrive = timeline.linear ? rise(1) : slope_between(rise(1), rise(2));
    // A cubic Hermite curve. From 0 to 10 with flat ends, t = 0.25 gives 1.5625; if both slopes
    // equal the rise, it reduces to a straight line and gives 2.5.
    placement.channels.at(channel) = value(1) + rise(1) * t * t * (3 - 2 * t) +
                                     leave * t * (1 - t) * (1 - t) - arrive * t * t * (1 - t);
  }
  return placement;
}

}  // namespace

std::string Placement::transform(double pivot_x, double pivot_y) const {
  // The renderer gives up on a matrix that cannot be inverted.
  const auto visible = [](double scale) { return std::abs(scale) < 0.01 ? 0.01 : scale; };
  // SVG applies these from right to left: the pivot goes to zero, the part is scaled, then turned,
  // then moved back with its offset. Opacity is not included and has to be applied separately.
  return fmt::format(
      "translate({:.3f} {:.3f}) rotate({:.3f}) scale({:.4f} {:.4f}) translate({} {})",
      pivot_x + channels[x], pivot_y + channels[y], channels[rotation], visible(channels[scale_x]),
      visible(channels[scale_y]), -pivot_x, -pivot_y);
}

void apply_keys(const Element& motion, const Timeline& timeline, double time, Pose& pose) {
  std::map<std::string, std::vector<Key>> tracks;
  std::string shown;
  motion.for_each_child([&](const Element& key) {
    if (!key.is("v:key")) return;
    const double at = key.has("at") ? number(key["at"]) : 0;
    for (const pugi::xml_attribute attribute : key.node.attributes()) {
      const std::string part = attribute.name();
      // The last such key in document order replaces the earlier ones. The small tolerance lets a
      // key count despite rounding in the time.
      if (part == "show" && at <= time + 1e-6) shown = key["show"];
      if (part == "show" || part == "at") continue;
      std::vector<Key>& track = tracks[part];
      // Times must rise strictly within a track, since sample searches it in order and divides by
      // the gaps. A key that leaves a part out adds nothing to its track.
      if (!track.empty() && at <= track.back().at) {
        throw std::runtime_error(fmt::format("the keys of '{}' are out of order", part));
      }
      track.push_back({at, parse_placement(key[part.c_str()])});
    }
  });
  for (const auto& [part, track] : tracks) {
    // A key at the very end closes the loop itself.
    Timeline own = timeline;
    // With keys at 0 and 1 and a length of 1, the first key's next lap would fall on the last key
    // and leave a span of zero.
    own.loops = timeline.loops && track.back().at - track.front().at < timeline.length;
    // Replaces the part's whole placement, while parts without keys here keep theirs; shown names
    // are added to those already in the pose.
    pose.parts[part] = sample(track, own, time);
  }
  for (const std::string& name : words(shown)) pose.shown.insert(name);
}

}  // namespace vusk::bake
