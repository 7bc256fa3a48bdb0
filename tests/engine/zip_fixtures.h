// Archives made in the tests: real ones written with libzip, and the damaged
// and forged ones an attacker could serve, made by editing those bytes.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace velton::testing {

struct ZipItem {
  std::string name;
  std::string data;
  std::optional<uint32_t> unixMode;  // file type and permission bits
};

inline bool WriteZip(const std::string& path, const std::vector<ZipItem>& items,
                     bool compress = true) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (z == nullptr) return false;
  for (const auto& it : items) {
    zip_int64_t idx = -1;
    if (!it.name.empty() && it.name.back() == '/') {
      idx = zip_dir_add(z, it.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(z, it.data.data(), it.data.size(), 0);
      idx = zip_file_add(z, it.name.c_str(), src, ZIP_FL_ENC_UTF_8);
      if (idx >= 0)
        zip_set_file_compression(z, static_cast<zip_uint64_t>(idx),
                                 compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9);
    }
    if (idx < 0) {
      zip_discard(z);
      return false;
    }
    if (it.unixMode)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                       *it.unixMode << 16);
  }
  return zip_close(z) == 0;
}

// An engine folder laid out as the real archive is on this platform: the two
// libraries (the engine's with a 64-bit x86-64 ELF header) and the plug-ins.
inline std::vector<ZipItem> EngineItems(const std::string& top = "vlc-3.0.23") {
  std::string elf(64, '\0');
  std::memcpy(elf.data(),
              "\x7f"
              "ELF",
              4);
  elf[4] = 2;
  elf[5] = 1;
  elf[6] = 1;
  elf[18] = 62;
  return {{top + "/", "", {}},
          {top + "/libvlc.so.5", elf + std::string(4096, 'v'), {}},
          {top + "/libvlccore.so.9", elf + std::string(4096, 'c'), {}},
          {top + "/plugins/", "", {}},
          {top + "/plugins/access/libfilesystem_plugin.so", std::string(20000, 'p'), {}},
          {top + "/README.txt", "VLC media player\n", {}}};
}

// Sets the declared uncompressed size of every entry, in the local and the
// central headers alike, so the archive stays consistent but lies.
inline void ForgeDeclaredSizes(const std::string& path, uint32_t size) {
  std::string b = ReadFile(path);
  auto put = [&](size_t at) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
  };
  for (size_t p = b.find("PK\x03\x04"); p != std::string::npos; p = b.find("PK\x03\x04", p + 4))
    put(p + 22);
  for (size_t p = b.find("PK\x01\x02"); p != std::string::npos; p = b.find("PK\x01\x02", p + 4))
    put(p + 24);
  WriteFile(path, b);
}

// Cuts the archive in the middle of its central directory.
inline void TruncateCentralDirectory(const std::string& path) {
  std::string b = ReadFile(path);
  const size_t cd = b.find("PK\x01\x02");
  WriteFile(path, b.substr(0, cd + 20));
}

// An archive with no entries: the end record alone.
inline void WriteEmptyZip(const std::string& path) {
  WriteFile(path, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

}  // namespace velton::testing
