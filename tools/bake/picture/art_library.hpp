#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vusk::bake {

/// How deep elements may stand inside each other in a sheet, or in a frame as it is drawn: far
/// deeper than any drawing needs, and shallow enough for the stack.
inline constexpr int deepest_drawing = 256;

/// What `$name` stands for at some place in a drawing.
using Variables = std::map<std::string, std::string, std::less<>>;

/// One SVG file of assets/art.
struct Sheet {
  std::string name;  ///< Its path below assets/art, without ".svg".
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node, std::less<>> by_id;
  Variables palette;
};

/// A node of a sheet, with the variables in force there.
struct Element {
  const Sheet* sheet = nullptr;
  pugi::xml_node node;
  Variables variables;

  bool is(std::string_view tag) const { return tag == node.name(); }
  bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }

  /// The attribute with its variables filled in; empty if there is none.
  std::string operator[](const char* attribute) const;
  std::string fill_in(std::string_view text) const;

  /// Visits the child elements; the children of a <v:each> are visited once for each value.
  void for_each_child(const std::function<void(const Element&)>& visit) const;

  /// "#id" as a reference names it, or "a <g> in #id" for an element without one.
  std::string name() const;
};

/// A fault of one element, which is the same whichever sprite draws it: "enemies/x.svg: #s uses
/// itself".
class DrawingFault : public std::runtime_error {
 public:
  DrawingFault(const Element& element, std::string_view fault);
};

/// All sheets, which may refer to each other's elements.
class ArtLibrary {
 public:
  explicit ArtLibrary(const std::filesystem::path& folder);

  const std::map<std::string, Sheet>& sheets() const { return sheets_; }

  /// The element meant by "#id", "other.svg#id" or "/folder/other.svg#id" at `from`.
  Element resolve(const Element& from, std::string_view reference) const;

 private:
  std::map<std::string, Sheet> sheets_;
};

}  // namespace vusk::bake
