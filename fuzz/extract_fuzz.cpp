// libFuzzer target for the archive extractor: any bytes as an archive must
// be refused or unpacked inside the destination, never anywhere else, and
// never crash. scripts/fuzz.sh builds and runs it with the others.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/context.h"
#include "engine/download.h"
#include "fuzz_input.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& work = velton::fuzz::WorkDir();
  const std::string archive = velton::fuzz::WriteInput("in.zip", data, size);
  const std::string dest = work + "/out";
  velton::ExtractLimits limits;
  limits.MaxEntries = 200;
  limits.MaxEntryBytes = 1 << 20;
  limits.MaxTotalBytes = 4 << 20;
  (void)velton::ExtractZIP(velton::NewContext(), archive, dest, limits);

  // Only the archive and the destination may exist in the work folder, and
  // the destination may hold only plain files and folders.
  for (const auto& e : fs::directory_iterator(work)) {
    const std::string p = e.path().string();
    if (p != archive && p != dest) std::abort();
  }
  std::error_code ec;
  if (fs::exists(dest, ec)) {
    for (auto it = fs::recursive_directory_iterator(dest); it != fs::recursive_directory_iterator();
         ++it) {
      const auto st = it->symlink_status();
      if (!fs::is_regular_file(st) && !fs::is_directory(st)) std::abort();
    }
  }
  fs::remove_all(dest, ec);
  return 0;
}
