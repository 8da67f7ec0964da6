// What the game and the map check share in reading a map, so that both refuse a broken one alike.
#pragma once

#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace vusk {

/// Reads a map, or another XML file of the maps' folder. What only looks like a file there, such
/// as a folder, a pipe or a device, is refused without waiting on it. Throws a std::runtime_error
/// with the cause.
void read_xml_file(const std::filesystem::path& file, pugi::xml_document& document);

/// Calls `visit` for each layer of the map, back to front, the layers of its groups among them.
/// Throws a std::runtime_error where the groups are nested deeper than any editor would make them.
void for_each_layer(pugi::xml_node map, const std::function<void(pugi::xml_node)>& visit);

/// The start of a text from a map, on one line: a broken file's may run to megabytes.
std::string shortened(std::string_view text);

/// The start of a text from a map, on one line and in quotes.
std::string quoted(std::string_view text);

}  // namespace vusk
