// Engine provisioning as a whole process, for download_runtime_compare.sh:
//
//   download_runtime_bench --install-once CHECKSUM-URL ARCHIVE-URL CA-FILE RUNTIME-DIR
//
// fetches, verifies and unpacks once and prints the installed folder. With
// no arguments it measures the unpacking of a small generated archive.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/context.h"
#include "engine/download.h"

namespace {

int installOnce(char** argv) {
  velton::RuntimeSource source;
  source.ChecksumURL = argv[2];
  source.ArchiveURL = argv[3];
  source.Https.CAFile = argv[4];
  auto r = velton::DownloadRuntime(velton::NewContext(), argv[5], {}, source);
  if (!r.ok()) {
    std::fprintf(stderr, "%s\n", r.err.text.c_str());
    return 1;
  }
  std::printf("%s\n", r.value.c_str());
  return 0;
}

void BM_SafeEntryPath(benchmark::State& state) {
  for (auto _ : state) {
    auto r = velton::SafeEntryPath("vlc-3.0.23\\plugins\\codec\\.\\libavcodec_plugin.dll");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SafeEntryPath);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "--install-once") == 0) return installOnce(argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
