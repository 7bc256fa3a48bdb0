// Expanding a music library the size of the cap: a nested tree of 10,000
// music files walked with sub-folders on, duplicates checked and the result
// put in natural order.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/context.h"
#include "media/expand_paths.h"

namespace velton {
namespace {

namespace fs = std::filesystem;

// "Artist A/Album B/T Track.mp3", like a collection ripped without titles: 50
// artists with 10 albums of 20 tracks each. Every album repeats the same 20
// names, the hard case for the sort, which then compares whole paths.
// VELTON_EXPAND_DIR names a tree made elsewhere instead (the whole-process
// comparison makes its own).
struct Library {
  std::string root;
  bool owned = false;

  Library() {
    if (const char* dir = std::getenv("VELTON_EXPAND_DIR")) {
      root = dir;
      return;
    }
    owned = true;
    std::string tmpl = (fs::temp_directory_path() / "velton-expand-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    root = tmpl;
    char rel[128];
    for (int artist = 0; artist < 50; ++artist) {
      for (int album = 0; album < 10; ++album) {
        std::snprintf(rel, sizeof rel, "/Artist %d/Album %d", artist, album);
        fs::create_directories(root + rel);
        for (int track = 1; track <= 20; ++track) {
          std::snprintf(rel, sizeof rel, "/Artist %d/Album %d/%d Track.mp3", artist, album, track);
          const int fd = ::open((root + rel).c_str(), O_CREAT | O_WRONLY, 0644);
          if (fd < 0) std::abort();
          ::close(fd);
        }
      }
    }
  }
  ~Library() {
    if (!owned) return;
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void BM_ExpandLibrary(benchmark::State& state) {
  static const Library lib;
  const Context ctx = NewContext();
  for (auto _ : state) {
    ExpandResult r = ExpandPaths(ctx, {lib.root}, true);
    if (r.Paths.size() != 10000 || r.Limited) state.SkipWithError("unexpected result");
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExpandLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velton

BENCHMARK_MAIN();
