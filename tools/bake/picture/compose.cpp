/*
 * Turns the markup of one frame into SVG text that depends on no other file. A Composer walks the
 * content recursively: draw tests visibility and depth, and draw_shown places the element, copies
 * its attributes, works out its pose, draws what it uses and contains, and inks the result.
 * Gradients, clips and the like are copied into a shared <defs> the first time something refers to
 * them. Ids are numbered in order of first use and each frame gets a new Composer, so equal input
 * gives equal text, which the fingerprints of the bake rely on.
 */
#include "tools/bake/picture/compose.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/bake/picture/inking.hpp"
#include "tools/bake/picture/lettering.hpp"
#include "tools/bake/picture/motion.hpp"
#include "tools/bake/picture/words.hpp"

namespace vusk::bake {
namespace {

// Attributes that are acted on here and not copied to the output. Any other name beginning with
// "v:" is rejected by copy_attributes, so a new one must be listed here as well. Ids are dropped
// because a drawing may be copied several times.
constexpr std::array<std::string_view, 20> our_attributes{
    "v:at",     "v:box",    "v:face",    "v:ink",  "v:light", "v:limb",  "v:linear",
    "v:motion", "v:once",   "v:outline", "v:part", "v:pivot", "v:shade", "v:show",
    "v:text",   "v:unless", "v:when",    "v:with", "href",    "id"};

/// Elements that draw nothing where they stand: they are copied when something refers to them.
constexpr std::array<std::string_view, 9> definitions{
    "defs",    "linearGradient", "radialGradient", "clipPath", "mask",
    "pattern", "filter",         "v:key",          "v:motion"};

bool is_one_of(std::string_view name, const auto& names) {
  return std::ranges::find(names, name) != names.end();
}

bool shows_any(const Pose& pose, const std::string& names) {
  return std::ranges::any_of(words(names),
                             [&](const std::string& name) { return pose.shown.contains(name); });
}

// v:when="open shut" needs at least one of the two names shown, and v:unless hides if any of its
// names is. An absent v:unless lists no names and hides nothing, whereas an absent v:when has to
// be tested for, or it would hide everything.
bool is_hidden(const Element& element, const Pose& pose) {
  return (element.has("v:when") && !shows_any(pose, element["v:when"])) ||
         shows_any(pose, element["v:unless"]);
}

bool has_keys(const Element& element) {
  bool found = false;
  element.for_each_child([&](const Element& child) { found = found || child.is("v:key"); });
  return found;
}

Element with_arguments(Element element) {
  // The whole list is filled in before the first variable is set, so in "a=$b b=2" a receives the
  // outer value of b.
  for (const std::string& argument : words(element["v:with"])) {
    const std::size_t sign = argument.find('=');
    element.variables[argument.substr(0, sign)] = argument.substr(sign + 1);
  }
  return element;
}

/// Where to draw a part: inside a group that moves it, if the pose does.
pugi::xml_node place_part(pugi::xml_node parent, const Pose& pose, const std::string& part,
                          const std::string& pivot_text) {
  const auto placement = pose.parts.find(part);
  // A part that the pose does not mention gets no extra group.
  if (placement == pose.parts.end()) return parent;
  const std::vector<double> pivot = numbers(pivot_text.empty() ? "0 0" : pivot_text, 2);
  const pugi::xml_node group = parent.append_child("g");
  set_attribute(group, "transform", placement->second.transform(pivot[0], pivot[1]));
  if (const double opacity = placement->second.channels[Placement::opacity]; opacity < 1) {
    set_attribute(group, "opacity", fmt::format("{:.3f}", opacity));
  }
  return group;
}

/// The shifts at which a repeating frame is drawn along one axis.
std::vector<double> repeats(const FrameSource& frame, char axis) {
  if (frame.repeat.find(axis) == std::string::npos) return {0};
  if (!frame.box) throw std::runtime_error("a frame that repeats needs a box");
  const double period = axis == 'x' ? frame.box->width() : frame.box->height();
  // A box 64 wide that repeats along x is drawn at -64, 0 and 64, so what sticks out at one edge
  // comes in at the other. Repeating along both axes makes nine copies.
  return {-period, 0, period};
}

class Composer {
 public:
  Composer(const FrameSource& frame, const ArtLibrary& art, const TextTable& texts)
      : frame_(frame), art_(art), texts_(texts), defs_(document_.append_child("defs")) {}

  std::string compose() {
    // The frame's own element never passes through draw_shown, and draw_children skips keys, so
    // keys placed here would be ignored without a word.
    if (has_keys(frame_.content)) {
      throw std::runtime_error("keys belong in a <g>, a <use> or a <v:motion>");
    }
    for (const double dy : repeats(frame_, 'y')) {
      for (const double dx : repeats(frame_, 'x')) {
        const pugi::xml_node root = document_.append_child("g");
        // Moves the origin to (0, 0): with an origin of (32, 40) the unshifted copy gets
        // "translate(-32 -40)".
        set_attribute(root, "transform",
                      fmt::format("translate({} {})", dx - frame_.origin.x, dy - frame_.origin.y));
        draw_children(frame_.content, {}, root);
      }
    }
    std::ostringstream out;
    document_.print(out, "", pugi::format_raw);
    return std::move(out).str();
  }

 private:
  void draw_children(const Element& element, const Pose& pose, pugi::xml_node parent) {
    element.for_each_child([&](const Element& child) {
      if (!is_one_of(child.node.name(), definitions)) draw(with_arguments(child), pose, parent);
    });
  }

  void draw(const Element& element, const Pose& outer_pose, pugi::xml_node parent) {
    // Comes before anything else is evaluated, so a hidden element may refer to variables or
    // elements that do not exist.
    if (is_hidden(element, outer_pose)) return;
    // Counts through references too, and so bounds chains of <use> that the depth check at loading
    // cannot see.
    if (depth_ == deepest_drawing) {
      throw DrawingFault(element, fmt::format("is nested over {} deep", deepest_drawing));
    }
    ++depth_;
    draw_shown(element, outer_pose, parent);
    --depth_;
  }

  void draw_shown(const Element& element, const Pose& outer_pose, pugi::xml_node parent) {
    if (element.is("v:sprite")) {
      // A sprite adds no element of its own, just its children.
      draw_children(element, outer_pose, parent);
      return;
    }
    // The part is moved by the pose from outside; the element's own pose, worked out below,
    // applies to what is inside it.
    parent = place_part(parent, outer_pose, element["v:part"], element["v:pivot"]);
    // A <use> becomes a group that holds a copy of what it refers to.
    pugi::xml_node node = parent.append_child(element.is("use") ? "g" : element.node.name());
    copy_attributes(element, node);
    if (element.is("text")) {
      set_lettering(element, texts_, node);
      // Text ends here: motion, children and ink are not applied to it.
      return;
    }
    // Must follow copy_attributes, whose plain transform it replaces.
    if (element.is("use")) shift_as_use(element, node);

    const bool animated = element.has("v:motion") || has_keys(element);
    // An animated element starts from a fresh pose, so parts and shown names from outside do not
    // reach into it. Others pass the outer pose on.
    Pose pose = animated ? pose_of(element) : outer_pose;
    for (const std::string& name : words(element["v:show"])) pose.shown.insert(name);
    // The part named "all" moves the entire contents, in a group inside the node, so the node's
    // own transform stays outside the motion.
    const pugi::xml_node inside = animated ? place_part(node, pose, "all", "") : node;
    if (element.is("use"))
      draw_used(with_arguments(art_.resolve(element, element["href"])), pose, inside);
    draw_children(element, pose, inside);
    // Comes last because it works on the node with its contents in place.
    apply_ink(element, node);
  }

  /// What a <use> refers to. If it is met inside itself with all that decides what of it is drawn
  /// as before, it would be drawn inside itself for ever.
  void draw_used(const Element& used, const Pose& pose, pugi::xml_node parent) {
    // Meeting the same element again with other variables or other shown names is allowed, as it
    // may then end. A chain that never repeats exactly is stopped by the depth limit.
    Use use{used.sheet, used.node, used.variables, pose.shown};
    const auto again = std::ranges::find(uses_, use);
    if (again != uses_.end()) {
      std::string through;
      // If a uses b, b uses c and c uses a, the message says that a "uses itself through #b, #c";
      // direct use of itself names nothing between.
      for (auto between = std::next(again); between != uses_.end(); ++between) {
        const Element inner{between->sheet, between->node};
        through += between == std::next(again) ? " through " : ", ";
        through += inner.sheet == used.sheet
                       ? inner.name()
                       : fmt::format("{}.svg{}", inner.sheet->name, inner.name());
      }
      throw DrawingFault(used, "uses itself" + through);
    }
    uses_.push_back(std::move(use));
    draw(used, pose, parent);
    uses_.pop_back();
  }

  static void shift_as_use(const Element& use, pugi::xml_node group) {
    const auto offset = [&](const char* axis) { return use.has(axis) ? number(use[axis]) : 0; };
    // The offset stands after the element's own transform, as SVG prescribes for x and y of a
    // <use>, so it is turned and scaled along with it.
    set_attribute(group, "transform",
                  fmt::format("{} translate({} {})", use["transform"], offset("x"), offset("y")));
  }

  Pose pose_of(const Element& element) const {
    Pose pose;
    const auto apply = [&](const Element& motion, const Timeline& timeline) {
      // v:at freezes the motion at one time. Otherwise the frames share the length evenly: frame 3
      // of 8 in a motion of length 2 is at 0.75. The last frame stays short of the full length, so
      // a loop does not show its start twice.
      const double time = element.has("v:at") ? number(element["v:at"])
                                              : timeline.length * frame_.index / frame_.count;
      apply_keys(motion, timeline, time, pose);
    };
    for (const std::string& reference : words(element["v:motion"])) {
      const Element motion = art_.resolve(element, reference);
      apply(motion, {number(motion["length"]), !motion.has("once"), motion.has("linear")});
    }
    // The element's own keys come after the motions it names and work on the same pose. Their
    // length is the frame count, so their times are simply frame numbers.
    apply(element,
          {static_cast<double>(frame_.count), !element.has("v:once"), element.has("v:linear")});
    return pose;
  }

  void apply_ink(const Element& element, pugi::xml_node node) {
    // An explicit v:ink="0" switches ink off, while a shaded element without v:ink gets the
    // default width.
    const double ink = element.has("v:ink") ? number(element["v:ink"]) : ink_width_px;
    if (element.has("v:outline")) outline_together(node, number(element["v:outline"]));
    if (element.has("v:limb")) {
      make_limb(node, number(element["v:limb"]), ink);
      // A limb is finished here, so v:shade has no effect on it.
      return;
    }
    if (ink > 0 && (element.has("v:ink") || element.has("v:shade"))) draw_in_ink(node, ink);
    if (!element.has("v:shade")) return;
    Shade shade{element["v:shade"]};
    if (element.has("v:light")) {
      const std::vector<double> light = numbers(element["v:light"], 2);
      shade = {shade.colour, light[0], light[1]};
    }
    shade_shape(node, shade, new_id());
  }

  void copy_attributes(const Element& element, pugi::xml_node node) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
      const std::string_view name = attribute.name();
      if (is_one_of(name, our_attributes)) continue;
      // Stops a misspelt attribute from being silently passed over.
      if (name.starts_with("v:")) throw std::runtime_error(fmt::format("{} is unknown", name));
      std::string value = element.fill_in(attribute.value());
      if (value.starts_with("url(")) {
        // Takes what is between the brackets: "url(#glow)" has 10 characters, so 5 are taken from
        // position 4, giving "#glow". The copy's new id takes its place.
        value = fmt::format("url(#{})",
                            define(art_.resolve(element, value.substr(4, value.size() - 5))));
      }
      set_attribute(node, attribute.name(), value);
    }
  }

  /// Copies a gradient, clip or filter into the frame, and returns its id there.
  std::string define(const Element& definition) {
    // The variables are part of the key, so a gradient used with two colours is copied twice. The
    // reference stays valid while nested definitions add entries, because std::map does not move
    // them.
    std::string& id = defined_[{definition.node, definition.variables}];
    if (id.empty()) {
      // Set before the contents are drawn, so a definition that refers back to itself finds this
      // id instead of being copied without end.
      id = new_id();
      const pugi::xml_node node = defs_.append_child(definition.node.name());
      copy_attributes(definition, node);
      set_attribute(node, "id", id);
      // Drawn with an empty pose, since one copy serves places whose poses may differ.
      draw_children(definition, {}, node);
    }
    return id;
  }

  std::string new_id() { return fmt::format("i{}", ids_used_++); }

  const FrameSource& frame_;
  const ArtLibrary& art_;
  const TextTable& texts_;
  // Must stay declared before defs_, which the constructor makes by appending to it.
  pugi::xml_document document_;
  pugi::xml_node defs_;
  std::map<std::pair<pugi::xml_node, Variables>, std::string> defined_;
  int ids_used_ = 0;

  /// An element drawn through a <use>, with all that decides what of it is drawn.
  struct Use {
    const Sheet* sheet;
    pugi::xml_node node;
    Variables variables;
    std::set<std::string> shown;
    bool operator==(const Use&) const = default;
  };
  /// Those that the element being drawn is inside.
  std::vector<Use> uses_;
  /// How many elements it is inside.
  int depth_ = 0;
};

}  // namespace

std::string compose(const FrameSource& frame, const ArtLibrary& art, const TextTable& texts) {
  return Composer(frame, art, texts).compose();
}

}  // namespace vusk::bake
