#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace vusk::bake {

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
