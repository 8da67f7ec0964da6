#include "runtime/desktop/notification_file.hpp"

#include <nlohmann/json.hpp>

#include "runtime/desktop/atomic_file.hpp"
#include "runtime/desktop/file_reading.hpp"

namespace vusk {
namespace {

using nlohmann::json;

/// A reminder is a flat record: anything nested deeper is damage, and is not even built.
constexpr int deepest_nesting = 8;
/// The game keeps a few reminders of a few hundred bytes. A longer list is damage, and is not even
/// read, so that the game starts at once whatever the file's size.
constexpr std::size_t largest_list_bytes = std::size_t{1} << 20;

/// A damaged file, or one that cannot be read, counts as an empty list.
json read_list(const std::filesystem::path& file) {
  std::string text;
  try {
    text = read_file(file, largest_list_bytes + 1);
  } catch (const std::system_error&) {
    return json::array();
  }
  if (text.empty() || text.size() > largest_list_bytes) return json::array();
  bool too_deep = false;
  json list = json::parse(
      text,
      [&](int depth, json::parse_event_t /*event*/, const json& /*parsed*/) {
        too_deep = too_deep || depth > deepest_nesting;
        return !too_deep;
      },
      false);
  if (too_deep || !list.is_array()) return json::array();
  return list;
}

void write_list(const std::filesystem::path& file, const json& list) {
  try {
    replace_file(file, list.dump(1) + '\n');
  } catch (const std::system_error&) {
    // A lost reminder costs the player nothing, and the save file reports the same fault. Anything
    // but a plain file in its place, such as a link to a device, is left as it is.
  }
}

}  // namespace

void NotificationFile::schedule(const Notification& notification) {
  json list = read_list(file_);
  list.push_back({{"date", notification.date.time_since_epoch().count()},
                  {"title", notification.title},
                  {"body", notification.body},
                  {"data", notification.data}});
  write_list(file_, list);
}

int NotificationFile::first_pending() { return read_list(file_).empty() ? -1 : 0; }

void NotificationFile::cancel(int id) {
  json list = read_list(file_);
  if (static_cast<std::size_t>(id) >= list.size()) return;
  list.erase(id);
  write_list(file_, list);
}

}  // namespace vusk
