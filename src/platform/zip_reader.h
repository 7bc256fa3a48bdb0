// Reading ZIP archives, supplied by the platform's archive library. Only
// reading: entries are listed with what a safe extractor needs to judge
// them, and their data is streamed.
#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"

namespace velton::platform {

struct ZipArchive {
  void* native = nullptr;
};

struct ZipEntryInfo {
  std::string Name;             // as stored, separators untouched
  uint64_t Size = 0;            // declared uncompressed size
  uint64_t CompressedSize = 0;  // declared stored size
  bool Directory = false;
  bool Link = false;     // a symbolic link
  bool Special = false;  // a device, pipe or socket
};

struct ZipEntryReader {
  void* native = nullptr;
};

// Opens for reading with the consistency checks on, so a damaged central
// directory is an error here rather than half an archive later.
Result<ZipArchive> OpenZip(const std::string& path);
void CloseZip(ZipArchive& archive);
int64_t ZipEntryCount(const ZipArchive& archive);
Result<ZipEntryInfo> ZipEntry(const ZipArchive& archive, int64_t index);

Result<ZipEntryReader> OpenZipEntry(const ZipArchive& archive, int64_t index);
// Up to size bytes of the entry's data; 0 at its end.
Result<size_t> ReadZipEntry(ZipEntryReader& reader, char* buffer, size_t size);
Error CloseZipEntry(ZipEntryReader& reader);

}  // namespace velton::platform
