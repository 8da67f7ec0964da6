// How the save fares when another program has filled it with a million keys of its own.
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/desktop/save_file.hpp"
#include "runtime/ini_store.hpp"

namespace vusk {
namespace {

namespace fs = std::filesystem;

constexpr int unknown_keys = 1'000'000;
constexpr int scramble = 7919;  // A prime, so that the keys come in no order.

/// About 10 MB, removed when the benchmarks end.
struct HugeSave {
  HugeSave() {
    std::string text = "[variables]\nmusic=1\nlevel=12\n";
    for (int key = 0; key < unknown_keys; ++key) {
      text += fmt::format("x{}={}\n", static_cast<long>(key) * scramble % unknown_keys, key % 10);
    }
    std::ofstream(file, std::ios::binary) << text;
  }
  HugeSave(const HugeSave&) = delete;
  HugeSave& operator=(const HugeSave&) = delete;
  ~HugeSave() { fs::remove(file); }

  fs::path file = fs::temp_directory_path() / fmt::format("vusk-huge-save-{}.ini", getpid());
};

const fs::path& huge_save() {
  static const HugeSave save;
  return save.file;
}

void load_a_huge_save(benchmark::State& state) {
  const fs::path& file = huge_save();
  state.counters["megabytes"] = static_cast<double>(fs::file_size(file)) / 1e6;
  for ([[maybe_unused]] auto iteration : state) {
    SaveFile save(file);
    const IniStore store(save.load());
    benchmark::DoNotOptimize(store.read("level", 0));
  }
}
BENCHMARK(load_a_huge_save)->Unit(benchmark::kMillisecond);

/// A change, such as turning the music off, and its way to the disk.
void change_a_huge_save(benchmark::State& state) {
  SaveFile save(huge_save());
  IniStore store(save.load());
  int changes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    store.write("music", ++changes % 2);
    store.flush(save);
  }
}
BENCHMARK(change_a_huge_save)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk
