// One engine provisioning as a whole process under Wine, for the comparison
// with the same download on Linux (bench/download_wine_compare.sh):
//
//   velton_win32_install_once CHECKSUM-URL ARCHIVE-URL CA-FILE RUNTIME-DIR
//
// trusts CA-FILE for its own requests, installs and prints the folder.
#include <cstdio>

#include "base/context.h"
#include "engine/download.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s CHECKSUM-URL ARCHIVE-URL CA-FILE RUNTIME-DIR\n", argv[0]);
    return 2;
  }
  velton::RuntimeSource source;
  source.ChecksumURL = argv[1];
  source.ArchiveURL = argv[2];
  source.Https.CAFile = argv[3];
  auto r = velton::DownloadRuntime(velton::NewContext(), argv[4], {}, source);
  if (!r.ok()) {
    std::fprintf(stderr, "%s\n", r.err.text.c_str());
    return 1;
  }
  std::printf("%s\n", r.value.c_str());
  return 0;
}
