// All that the game knows of the world outside. Each service does nothing unless it is overridden.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/geometry.hpp"

namespace vusk {

enum class OperatingSystem { ios, android, other };

struct Device {
  Size display{1920, 1080};
  std::string language = "en";
  OperatingSystem system = OperatingSystem::other;
  std::uint64_t seed = 1;
};

struct Service {
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;
};

using SavedValues = std::map<std::string, double, std::less<>>;

/// The values as they were loaded. A save may hold a great many keys that the game does not know,
/// so they are looked up where they lie rather than copied.
struct SavedLookup {
  SavedLookup() = default;
  SavedLookup(const SavedLookup&) = delete;
  SavedLookup& operator=(const SavedLookup&) = delete;
  virtual ~SavedLookup() = default;

  virtual std::optional<double> find(std::string_view key) const = 0;
  /// A copy of every value, to be looked at.
  virtual SavedValues all() const = 0;
};

/// Values held by themselves.
struct SavedMap : SavedLookup {
  explicit SavedMap(SavedValues held = {}) : values(std::move(held)) {}

  std::optional<double> find(std::string_view key) const override {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  SavedValues all() const override { return values; }

  SavedValues values;
};

/// How a written value meets the one that another copy of the game may have stored since.
enum class Merge {
  replace,
  raise,  ///< Stored only over a lower value: progress and best scores never go back.
};

struct SavedChange {
  double value = 0;
  Merge merge = Merge::replace;

  /// Whether it gives a key that holds this value, or none, another one.
  bool alters(std::optional<double> held) const {
    return held != value && !(merge == Merge::raise && held && *held > value);
  }

  bool operator==(const SavedChange&) const = default;
};

using SavedChanges = std::map<std::string, SavedChange, std::less<>>;

/// Where the saved values outlive the game.
struct SaveMedium : Service {
  virtual std::shared_ptr<const SavedLookup> load() { return std::make_shared<SavedMap>(); }
  /// Called at the end of each step that changed a value, with the values changed since the last
  /// call: another copy of the game may have written the others since.
  virtual void store(const SavedChanges& /*changed*/) {}
};

using Date = std::chrono::sys_seconds;

struct Calendar : Service {
  virtual Date now() { return {}; }
};

struct Notification {
  Date date;
  std::string title;
  std::string body;
  std::string data;
};

struct Notifications : Service {
  virtual void schedule(const Notification& /*notification*/) {}
  /// Its id, or -1 if none is pending.
  virtual int first_pending() { return -1; }
  virtual void cancel(int /*id*/) {}
};

struct AnalyticsKeys {
  std::string_view game_key;
  std::string_view secret_key;  ///< Never to be printed, logged or saved.
};

/// Both analytics clients.
struct Analytics : Service {
  virtual void start(const AnalyticsKeys& /*keys*/) {}
  virtual void log_start_up() {}
};

struct Browser : Service {
  virtual void open(std::string_view /*address*/) {}
};

/// The service that does nothing. It has no state, so all games may share it.
template <class Kind>
Kind* idle_service() {
  static Kind service;
  return &service;
}

/// The services must outlive the game that is given them.
struct Services {
  SaveMedium* save = idle_service<SaveMedium>();
  Calendar* calendar = idle_service<Calendar>();
  Notifications* notifications = idle_service<Notifications>();
  Analytics* analytics = idle_service<Analytics>();
  Browser* browser = idle_service<Browser>();
};

/// A game's link to its services. A copy is not linked, so that a copied game can be stepped
/// without writing over the save file of the original.
struct ServiceLink {
  explicit ServiceLink(const Services& linked) : services(linked) {}
  ServiceLink(const ServiceLink& /*original*/) {}
  ServiceLink(ServiceLink&&) = default;
  ServiceLink& operator=(const ServiceLink&) = delete;
  ServiceLink& operator=(ServiceLink&&) = default;
  ~ServiceLink() = default;

  Services services;
};

}  // namespace vusk
