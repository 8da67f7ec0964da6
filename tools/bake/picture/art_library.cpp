/*
 * Loads the SVG files below a folder into sheets keyed by their relative path, and gives access to
 * their elements with variables filled in. Loading indexes ids and collects palettes, so that
 * resolve can later turn a reference into a node without searching the whole tree. An Element is a
 * light view of a sheet's node together with its own copy of the variables, which visiting
 * children and resolving references both hand on. Elements point into the library, so it must
 * outlive them.
 */
#include "tools/bake/picture/art_library.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "tools/bake/common/files.hpp"
#include "tools/bake/picture/words.hpp"

namespace vusk::bake {
namespace {

namespace fs = std::filesystem;

// Any other character ends an unbraced name: "$size-2" reads the variable size and leaves "-2" as
// text.
constexpr std::string_view name_letters = "abcdefghijklmnopqrstuvwxyz0123456789_";

// The element's own variables hide palette entries of the same name. The palette is that of the
// sheet where the element stands, even when another sheet refers to it.
const std::string& value_of(const Element& element, std::string_view name) {
  for (const Variables* scope : {&element.variables, &element.sheet->palette}) {
    if (const auto found = scope->find(name); found != scope->end()) return found->second;
  }
  throw std::runtime_error(fmt::format("${} has no value in {}.svg", name, element.sheet->name));
}

/// A word such as "2..5" stands for the whole numbers from one to the other.
std::vector<std::string> listed_values(std::string_view list) {
  std::vector<std::string> values;
  for (const std::string& word : words(list)) {
    const std::size_t dots = word.find("..");
    if (dots == std::string::npos || dots == 0) {
      values.push_back(word);
      continue;
    }
    const int last = std::stoi(word.substr(dots + 2));
    // std::stoi stops at the first dot, so "2..5" starts at 2 and yields 2, 3, 4 and 5. A range
    // that runs backwards yields nothing.
    for (int value = std::stoi(word); value <= last; ++value) {
      values.push_back(std::to_string(value));
    }
  }
  return values;
}

/// The variables of each pass of a <v:each>, whose lists advance together.
std::vector<Variables> passes_of(const Element& each) {
  std::vector<Variables> passes;
  for (const pugi::xml_attribute list : each.node.attributes()) {
    // Lists are filled in from the variables outside the <v:each>, so one list cannot use the
    // value another sets.
    const std::vector<std::string> values = listed_values(each[list.name()]);
    if (passes.empty()) passes.assign(values.size(), each.variables);
    if (values.size() != passes.size()) {
      throw std::runtime_error(fmt::format("the list '{}' of a <v:each> in {}.svg needs {} values",
                                           list.name(), each.sheet->name, passes.size()));
    }
    // With a="1..3" and b="x y z" there are three passes, and the second has a=2 and b=y.
    for (std::size_t i = 0; i < values.size(); ++i) passes[i][list.name()] = values[i];
  }
  return passes;
}

void index_ids(Sheet& sheet, pugi::xml_node node, int depth) {
  // The document itself counts as depth 0 and its root element as 1. Checking before going deeper
  // keeps this recursion within the limit.
  if (depth > deepest_drawing) {
    throw DrawingFault({&sheet, node}, fmt::format("is nested over {} deep", deepest_drawing));
  }
  const pugi::xml_attribute id = node.attribute("id");
  // emplace refuses an id that is already there, so a duplicate is reported rather than hiding one
  // of the two elements.
  if (!id.empty() && !sheet.by_id.emplace(id.value(), node).second) {
    throw std::runtime_error(fmt::format("{}.svg: two elements are '{}'", sheet.name, id.value()));
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) index_ids(sheet, child, depth + 1);
  }
}

/// How a reference names the element, or nothing if it cannot.
std::string reference_to(pugi::xml_node node) {
  if (const pugi::xml_attribute id = node.attribute("id"); !id.empty()) {
    return fmt::format("#{}", id.value());
  }
  if (std::string_view(node.name()) == "v:sprite") {
    return fmt::format("#{}", node.attribute("name").value());
  }
  return "";
}

// The sheet's name must be set beforehand, as the faults raised here quote it. The nodes indexed
// are handles into sheet.document, which must not be loaded again afterwards.
void load(Sheet& sheet, const fs::path& file) {
  const std::string source = read_file(file);
  const pugi::xml_parse_result result = sheet.document.load_string(source.c_str());
  if (!result) {
    const auto line = 1 + std::count(source.begin(), source.begin() + result.offset, '\n');
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, result.description()));
  }
  index_ids(sheet, sheet.document, 0);
  for (const pugi::xml_node palette : sheet.document.document_element().children("v:palette")) {
    for (const pugi::xml_attribute entry : palette.attributes()) {
      sheet.palette[entry.name()] = entry.value();
    }
  }
}

}  // namespace

std::string Element::operator[](const char* attribute) const {
  return fill_in(node.attribute(attribute).value());
}

// For "a${x}b" with x=7 it appends "a", skips "${", appends 7, drops "x}" and ends by appending
// "b". Values go straight to the result, so a $ inside a value is not expanded again.
std::string Element::fill_in(std::string_view text) const {
  std::string result;
  for (std::size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
    result += text.substr(0, sign);
    const std::size_t braces = text.substr(sign).starts_with("${") ? 1 : 0;
    text.remove_prefix(sign + 1 + braces);
    const std::string_view name = text.substr(0, text.find_first_not_of(name_letters));
    result += value_of(*this, name);
    text.remove_prefix(std::min(text.size(), name.size() + braces));
  }
  return result += text;
}

std::string Element::name() const {
  if (std::string own = reference_to(node); !own.empty()) return own;
  // Climbs to the nearest ancestor that can be named: a <path> in a plain <g> below id="arm"
  // becomes "a <path> in #arm".
  for (pugi::xml_node above = node.parent(); !above.empty(); above = above.parent()) {
    if (const std::string outer = reference_to(above); !outer.empty()) {
      return fmt::format("a <{}> in {}", node.name(), outer);
    }
  }
  return fmt::format("a <{}>", node.name());
}

DrawingFault::DrawingFault(const Element& element, std::string_view fault)
    : std::runtime_error(fmt::format("{}.svg: {} {}", element.sheet->name, element.name(), fault)) {
}

void Element::for_each_child(const std::function<void(const Element&)>& visit) const {
  for (const pugi::xml_node child_node : node.children()) {
    if (child_node.type() != pugi::node_element) continue;
    // Each child gets its own copy of the variables, so a change made to one does not reach its
    // siblings.
    const Element child{sheet, child_node, variables};
    if (!child.is("v:each")) {
      visit(child);
      continue;
    }
    for (const Variables& pass : passes_of(child)) {
      // Visits the same node again with the variables of one pass. A nested <v:each> is thus
      // expanded within each outer pass, and visit never receives a <v:each> itself.
      Element{sheet, child_node, pass}.for_each_child(visit);
    }
  }
}

ArtLibrary::ArtLibrary(const fs::path& folder) {
  for (const fs::path& file : files_below(folder, ".svg")) {
    const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
    // Created in place in the map, whose entries keep their address, so pointers to a sheet stay
    // valid while more are added.
    Sheet& sheet = sheets_[name];
    sheet.name = name;
    load(sheet, file);
  }
}

Element ArtLibrary::resolve(const Element& from, std::string_view reference) const {
  const std::size_t hash = reference.find('#');
  auto sheet = sheets_.find(from.sheet->name);
  if (hash != 0) {
    // From enemies/alien2, "../hero/arm.svg#hand" leads to the sheet hero/arm. A leading slash
    // replaces the folder on the left, and relative_path then drops it, so "/hero/arm.svg#hand"
    // gives the same sheet.
    const fs::path file = fs::path(from.sheet->name).parent_path() / reference.substr(0, hash);
    sheet =
        sheets_.find(file.lexically_normal().relative_path().replace_extension().generic_string());
  }
  if (sheet != sheets_.end()) {
    const std::string name(reference.substr(hash + 1));
    const auto found = sheet->second.by_id.find(name);
    // An id is preferred to a <v:sprite> of the same name, which is sought just below the root.
    // The result carries the variables of the referring element, which is how arguments reach what
    // is referred to.
    if (found != sheet->second.by_id.end()) return {&sheet->second, found->second, from.variables};
    const pugi::xml_node sprite = sheet->second.document.document_element().find_child_by_attribute(
        "v:sprite", "name", name.c_str());
    if (!sprite.empty()) return {&sheet->second, sprite, from.variables};
  }
  throw std::runtime_error(
      fmt::format("{}.svg refers to '{}', which does not exist", from.sheet->name, reference));
}

}  // namespace vusk::bake
