#pragma once

#include <chrono>
#include <filesystem>
#include <utility>

#include "runtime/services.hpp"

namespace vusk {

/// The pending notifications, as a JSON list. A desktop keeps them but never shows them.
class NotificationFile : public Notifications {
 public:
  explicit NotificationFile(std::filesystem::path file) : file_(std::move(file)) {}

  void schedule(const Notification& notification) override;
  /// A notification's id is its place in the list.
  int first_pending() override;
  void cancel(int id) override;

 private:
  std::filesystem::path file_;
};

struct SystemCalendar : Calendar {
  Date now() override {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  }
};

}  // namespace vusk
