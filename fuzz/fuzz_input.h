// What the file-reading targets share: a private work folder for the run and
// the input written into a file there, since the readers under test take
// paths, as the player hands them files.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace velton::fuzz {

// A fresh folder under $TMPDIR (or /tmp), made on first use.
inline const std::string& WorkDir() {
  static const std::string dir = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string tmpl =
        std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/velton-fuzz-XXXXXX";
    const char* d = ::mkdtemp(tmpl.data());
    if (d == nullptr) std::abort();
    return std::string(d);
  }();
  return dir;
}

// The input as the file name in the work folder; its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = WorkDir() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

}  // namespace velton::fuzz
