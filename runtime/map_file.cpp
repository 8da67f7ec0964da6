#include "runtime/map_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "runtime/descriptor.hpp"

namespace vusk {
namespace {

/// Far more than an editor's user would make; any deeper is damage, which must not exhaust the
/// stack.
constexpr int deepest_groups = 64;
/// Of a value that is wrong, as much as names it.
constexpr std::size_t longest_quote = 40;
constexpr std::size_t block_bytes = 1 << 16;

[[noreturn]] void fail() { throw std::runtime_error(std::generic_category().message(errno)); }

std::string read_plain_file(const std::filesystem::path& file) {
  // Not blocking, so that a pipe in the file's place is found out rather than waited on.
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (in.number < 0) fail();
  struct stat status {};
  if (fstat(in.number, &status) != 0) fail();
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("is not a plain file");
  // One byte more than it holds, so that a file that grows as it is read is read to its end.
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) text.resize(2 * filled + block_bytes);
    filled += read_some(in.number, text.data() + filled, text.size() - filled);
    if (filled < text.size()) break;
  }
  text.resize(filled);
  return text;
}

void visit_layers(pugi::xml_node parent, int depth,
                  const std::function<void(pugi::xml_node)>& visit) {
  if (depth > deepest_groups) {
    throw std::runtime_error(fmt::format("its groups are nested over {} deep", deepest_groups));
  }
  for (const pugi::xml_node layer : parent.children()) {
    if (std::string_view(layer.name()) == "group") {
      visit_layers(layer, depth + 1, visit);
    } else {
      visit(layer);
    }
  }
}

}  // namespace

void read_xml_file(const std::filesystem::path& file, pugi::xml_document& document) {
  const std::string text = read_plain_file(file);
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) throw std::runtime_error(parsed.description());
}

void for_each_layer(pugi::xml_node map, const std::function<void(pugi::xml_node)>& visit) {
  visit_layers(map, 0, visit);
}

std::string shortened(std::string_view text) {
  const auto* const end = std::ranges::find_if(text.substr(0, longest_quote),
                                               [](unsigned char letter) { return letter < ' '; });
  const std::string_view start = text.substr(0, static_cast<std::size_t>(end - text.begin()));
  return fmt::format("{}{}", start, start.size() < text.size() ? "..." : "");
}

std::string quoted(std::string_view text) { return fmt::format("\"{}\"", shortened(text)); }

}  // namespace vusk
