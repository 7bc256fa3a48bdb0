// ZIP reading of our own: Windows has no archive reader to call, and the
// format the engine comes in is small and fixed. Only what a safe extractor
// needs: the central directory, checked whole before any entry is listed,
// and each entry's data, stored or deflated (zlib's inflate), checked
// against its declared size and CRC. Everything else (ZIP64, split archives,
// encryption, other methods) is refused with a clear error.
#include <zlib.h>

#include <algorithm>
#include <vector>

#include "base/strings.h"
#include "platform/files.h"
#include "platform/zip_reader.h"

namespace velton::platform {

namespace {

// The values are as le reads them: the bytes 50 4B 05 06 give 0x06054b50.
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
// The fixed parts of the records; names, extra fields and comments follow them with lengths of
// their own.
constexpr size_t kEndSize = 22, kCentralSize = 46, kLocalSize = 30;
constexpr size_t kMaxComment = 0xFFFF;

// One entry as the central directory describes it. Sizes and offsets come from 32-bit fields but
// are held in 64 bits, so sums of them cannot wrap.
struct zipEntry {
  std::string name;
  uint16_t madeBy = 0, flags = 0, method = 0;
  uint32_t crc = 0, externalAttributes = 0;
  uint64_t compressedSize = 0, size = 0;
  uint64_t localOffset = 0;
  uint64_t dataOffset = 0;  // after the local header, known once that is read
};

struct zipState {
  std::string path;
  File file;
  std::vector<zipEntry> entries;
};

// Holds pointers into the archive's state, so the archive must stay open until the reader is
// closed. It lives on the heap and is not moved, because zlib's inflate state points back at
// stream.
struct readerState {
  const zipState* zip = nullptr;
  const zipEntry* entry = nullptr;
  z_stream stream{};
  bool inflating = false;
  bool ended = false;
  uint64_t consumed = 0;  // compressed bytes read
  uint64_t produced = 0;  // bytes handed out
  uint32_t crc = 0;
  std::vector<unsigned char> input;
};

// Reads a little-endian number of up to 4 bytes: 50 4B gives 0x4B50. It checks no bounds; callers
// make sure that at + bytes lies inside b.
uint32_t le(std::string_view b, size_t at, size_t bytes) {
  uint32_t v = 0;
  for (size_t i = 0; i < bytes; ++i)
    v |= uint32_t{static_cast<unsigned char>(b[at + i])} << (8 * i);
  return v;
}

Error zipError(const std::string& path, const std::string& what) {
  return MakeError("zip: " + path + ": " + what);
}

// The buffer is allocated before the read, so callers bound size by the file first. A short read
// is an error, never a shorter string.
Result<std::string> readBytes(File f, uint64_t offset, size_t size) {
  std::string out(size, '\0');
  const Result<size_t> n = ReadAt(f, static_cast<int64_t>(offset), out.data(), size);
  if (!n.ok()) return {{}, n.err};
  if (n.value != size) return {{}, MakeError("unexpected end of file")};
  return {std::move(out), NoError()};
}

// The end record: the last "PK\5\6" whose comment reaches exactly to the
// end of the file (a signature inside a comment is no end record).
Result<uint64_t> findEnd(File f, uint64_t fileSize, std::string& record) {
  if (fileSize < kEndSize) return {0, MakeError("not a zip archive")};
  // The comment's length is a 16-bit field, so the record starts within the last 22 + 65535 =
  // 65557 bytes.
  const uint64_t tailSize = std::min<uint64_t>(fileSize, kEndSize + kMaxComment);
  auto tail = readBytes(f, fileSize - tailSize, static_cast<size_t>(tailSize));
  if (!tail.ok()) return {0, tail.err};
  // Runs backwards from the last place a whole record fits: in a tail of 100 bytes the first
  // position tried is 78, the last 0.
  for (size_t at = tail.value.size() - kEndSize + 1; at-- > 0;) {
    if (le(tail.value, at, 4) != kEndSignature) continue;
    // With the signature at 70 of 100 bytes, the comment length must be 8, as 70 + 22 + 8 = 100.
    if (at + kEndSize + le(tail.value, at + 20, 2) != tail.value.size()) continue;
    record = tail.value.substr(at, kEndSize);
    return {fileSize - tailSize + at, NoError()};
  }
  return {0, MakeError("not a zip archive")};
}

// Fills z.entries and proves the layout that ReadZipEntry later relies on. On failure the list may
// be partly filled, and OpenZip discards it.
Error readDirectory(zipState& z) {
  const Result<int64_t> fileSize = SizeOfFile(z.file);
  if (!fileSize.ok()) return zipError(z.path, fileSize.err.text);
  std::string end;
  const Result<uint64_t> endAt = findEnd(z.file, static_cast<uint64_t>(fileSize.value), end);
  if (!endAt.ok()) return zipError(z.path, endAt.err.text);

  const uint32_t disk = le(end, 4, 2), cdDisk = le(end, 6, 2);
  const uint32_t onDisk = le(end, 8, 2), total = le(end, 10, 2);
  const uint64_t cdSize = le(end, 12, 4), cdOffset = le(end, 16, 4);
  // Fields with all bits set mark values that are kept in ZIP64 records instead.
  if (onDisk == 0xFFFF || total == 0xFFFF || cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF)
    return zipError(z.path, "ZIP64 archives are not supported");
  if (disk != 0 || cdDisk != 0 || onDisk != total)
    return zipError(z.path, "split archives are not supported");
  // The first test keeps the subtraction from wrapping. Requiring an exact fit also refuses
  // archives with data put in front and offsets left unadjusted.
  if (cdOffset > endAt.value || cdSize != endAt.value - cdOffset)
    return zipError(z.path, "central directory does not end where the end record starts");
  // Checked before reserve, so a false count cannot claim memory: a directory of 100 bytes holds
  // at most 100 / 46 = 2 entries.
  if (total > cdSize / kCentralSize)
    return zipError(z.path, "more entries than the directory holds");

  auto cd = readBytes(z.file, cdOffset, static_cast<size_t>(cdSize));
  if (!cd.ok()) return zipError(z.path, cd.err.text);
  const std::string& d = cd.value;
  size_t at = 0;
  z.entries.reserve(total);
  for (uint32_t i = 0; i < total; ++i) {
    // at never passes d.size(), because each header's whole length is checked before at moves on;
    // the subtraction therefore cannot wrap.
    if (d.size() - at < kCentralSize || le(d, at, 4) != kCentralSignature)
      return zipError(z.path, Sprintf("entry %u: bad central header", i));
    zipEntry e;
    e.madeBy = static_cast<uint16_t>(le(d, at + 4, 2));
    e.flags = static_cast<uint16_t>(le(d, at + 8, 2));
    e.method = static_cast<uint16_t>(le(d, at + 10, 2));
    e.crc = le(d, at + 16, 4);
    e.compressedSize = le(d, at + 20, 4);
    e.size = le(d, at + 24, 4);
    const size_t nameLen = le(d, at + 28, 2), extraLen = le(d, at + 30, 2);
    const size_t commentLen = le(d, at + 32, 2);
    const uint32_t startDisk = le(d, at + 34, 2);
    e.externalAttributes = le(d, at + 38, 4);
    e.localOffset = le(d, at + 42, 4);
    const size_t whole = kCentralSize + nameLen + extraLen + commentLen;
    if (d.size() - at < whole) return zipError(z.path, Sprintf("entry %u: header overruns", i));
    if (e.compressedSize == 0xFFFFFFFF || e.size == 0xFFFFFFFF || e.localOffset == 0xFFFFFFFF)
      return zipError(z.path, "ZIP64 archives are not supported");
    if (startDisk != 0) return zipError(z.path, "split archives are not supported");
    e.name = d.substr(at + kCentralSize, nameLen);
    // A zero byte would end the name early wherever it is used as a C string, giving a different
    // name from the one listed.
    if (e.name.empty() || e.name.find('\0') != std::string::npos)
      return zipError(z.path, Sprintf("entry %u: bad name", i));
    at += whole;
    z.entries.push_back(std::move(e));
  }
  if (at != d.size()) return zipError(z.path, "central directory holds more than its entries");

  // Each entry's data must lie before the directory and apart from every
  // other entry's, so that no byte is unpacked twice (the overlapping
  // entries of a compression bomb) and no entry reads the directory.
  std::vector<zipEntry*> byOffset;
  for (auto& e : z.entries) {
    auto local = readBytes(z.file, e.localOffset, kLocalSize);
    // The order matters: local.value is looked at only once the read is known to have succeeded.
    if (e.localOffset + kLocalSize > cdOffset || !local.ok() ||
        le(local.value, 0, 4) != kLocalSignature)
      return zipError(z.path, "bad local header for " + e.name);
    // The local header has its own name and extra lengths, which may differ from the directory's.
    // At offset 100, with a name of 8 and an extra field of 4, the data starts at 100 + 30 + 8 + 4
    // = 142.
    e.dataOffset = e.localOffset + kLocalSize + le(local.value, 26, 2) + le(local.value, 28, 2);
    if (e.dataOffset > cdOffset || e.compressedSize > cdOffset - e.dataOffset)
      return zipError(z.path, "entry data overruns the archive: " + e.name);
    // The pointers stay valid because z.entries no longer grows.
    byOffset.push_back(&e);
  }
  std::sort(byOffset.begin(), byOffset.end(),
            [](const zipEntry* a, const zipEntry* b) { return a->localOffset < b->localOffset; });
  for (size_t i = 1; i < byOffset.size(); ++i) {
    // Once sorted, comparing neighbours is enough. An entry whose data ends at 135 needs the next
    // header at 135 or later; gaps are allowed. Two entries sharing one local header fail too,
    // since data always starts after its header.
    if (byOffset[i - 1]->dataOffset + byOffset[i - 1]->compressedSize > byOffset[i]->localOffset)
      return zipError(z.path, "entries overlap: " + byOffset[i]->name);
  }
  return NoError();
}

zipState& state(const ZipArchive& a) {
  return *static_cast<zipState*>(a.native);
}

}  // namespace

// On success the returned archive owns the state and the open file until CloseZip; on failure both
// are released here.
Result<ZipArchive> OpenZip(const std::string& path) {
  auto opened = OpenRegularForRead(path);
  if (!opened.ok()) return {ZipArchive{}, Wrap("zip", opened.err)};
  auto* z = new zipState{path, opened.value, {}};
  if (Error err = readDirectory(*z)) {
    CloseFile(z->file);
    delete z;
    return {ZipArchive{}, err};
  }
  return {ZipArchive{z}, NoError()};
}

// Clears native, so closing again does nothing. Readers opened from the archive must be closed
// before this, as they point into its state.
void CloseZip(ZipArchive& archive) {
  if (archive.native == nullptr) return;
  auto* z = static_cast<zipState*>(archive.native);
  CloseFile(z->file);
  delete z;
  archive.native = nullptr;
}

int64_t ZipEntryCount(const ZipArchive& archive) {
  return static_cast<int64_t>(state(archive).entries.size());
}

Result<ZipEntryInfo> ZipEntry(const ZipArchive& archive, int64_t index) {
  const zipState& z = state(archive);
  if (index < 0 || static_cast<size_t>(index) >= z.entries.size())
    return {{}, zipError(z.path, "no such entry")};
  const zipEntry& e = z.entries[static_cast<size_t>(index)];
  ZipEntryInfo info;
  info.Name = e.name;
  info.Size = e.size;
  info.CompressedSize = e.compressedSize;
  // back() needs a name that is not empty, which readDirectory has made sure of.
  info.Directory = e.name.back() == '/';
  // Archives made on Unix keep the file type in the upper half of the
  // external attributes.
  if ((e.madeBy >> 8) == 3) {
    // The upper half is the Unix mode and the mask keeps its type bits: 0xA1FF is octal 0120777,
    // which leaves 0120000, a symbolic link.
    const uint32_t type = (e.externalAttributes >> 16) & 0170000;
    info.Link = type == 0120000;
    // Character device, block device, FIFO and socket, in that order.
    info.Special = type == 0020000 || type == 0060000 || type == 0010000 || type == 0140000;
    info.Directory = info.Directory || type == 0040000;
  }
  return {info, NoError()};
}

// Refuses what ReadZipEntry cannot unpack before allocating a reader. Such an entry is still
// listed by ZipEntry; only opening it fails.
Result<ZipEntryReader> OpenZipEntry(const ZipArchive& archive, int64_t index) {
  const zipState& z = state(archive);
  if (index < 0 || static_cast<size_t>(index) >= z.entries.size())
    return {{}, zipError(z.path, "no such entry")};
  const zipEntry& e = z.entries[static_cast<size_t>(index)];
  if ((e.flags & 1) != 0) return {{}, zipError(z.path, "encrypted entries are not supported")};
  if (e.method != 0 && e.method != 8)
    return {{}, zipError(z.path, Sprintf("compression method %u is not supported", e.method))};
  // Stored data is copied as it is, so both sizes must agree; ReadZipEntry then goes by e.size
  // alone.
  if (e.method == 0 && e.compressedSize != e.size)
    return {{}, zipError(z.path, "stored entry with two sizes: " + e.name)};
  auto* r = new readerState;
  r->zip = &z;
  r->entry = &e;
  r->crc = static_cast<uint32_t>(::crc32(0, nullptr, 0));
  if (e.method == 8) {
    // Raw deflate data: no zlib header in a ZIP entry.
    if (::inflateInit2(&r->stream, -MAX_WBITS) != Z_OK) {
      delete r;
      return {{}, zipError(z.path, "inflate cannot start")};
    }
    r->inflating = true;
    r->input.resize(64 * 1024);
  }
  return {ZipEntryReader{r}, NoError()};
}

// Hands out the next bytes of the entry. The caller reads until it gets 0 bytes, because the final
// size and CRC are compared in that last call; stopping earlier leaves the data unverified. size
// must be above 0, or a result of 0 would not mean the end. After an error the buffer's content is
// not to be used.
Result<size_t> ReadZipEntry(ZipEntryReader& reader, char* buffer, size_t size) {
  auto* r = static_cast<readerState*>(reader.native);
  const zipEntry& e = *r->entry;
  const std::string& path = r->zip->path;
  size_t out = 0;
  if (!r->inflating) {
    const uint64_t left = e.size - r->produced;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, size));
    if (n > 0) {
      const Result<size_t> got =
          ReadAt(r->zip->file, static_cast<int64_t>(e.dataOffset + r->produced), buffer, n);
      if (!got.ok()) return {0, Wrap("zip", got.err)};
      if (got.value != n) return {0, zipError(path, "truncated entry data: " + e.name)};
      out = n;
    }
  } else {
    while (out < size && !r->ended) {
      // Refilled only when zlib has used up the last block, and never past the entry's own
      // compressed size, so the next entry's bytes are not read.
      if (r->stream.avail_in == 0 && r->consumed < e.compressedSize) {
        const size_t n = static_cast<size_t>(
            std::min<uint64_t>(r->input.size(), e.compressedSize - r->consumed));
        const Result<size_t> got = ReadAt(
            r->zip->file, static_cast<int64_t>(e.dataOffset + r->consumed), r->input.data(), n);
        if (!got.ok()) return {0, Wrap("zip", got.err)};
        if (got.value != n) return {0, zipError(path, "truncated entry data: " + e.name)};
        r->consumed += n;
        r->stream.next_in = r->input.data();
        r->stream.avail_in = static_cast<uInt>(n);
      }
      // zlib counts output in a 32-bit field, so a larger buffer is filled in several rounds.
      const uInt room = static_cast<uInt>(std::min<size_t>(size - out, 1u << 30));
      r->stream.next_out = reinterpret_cast<Bytef*>(buffer + out);
      r->stream.avail_out = room;
      const int rc = ::inflate(&r->stream, Z_NO_FLUSH);
      out += room - r->stream.avail_out;
      if (rc == Z_STREAM_END) {
        r->ended = true;
      } else if (rc == Z_BUF_ERROR && r->stream.avail_in == 0 && r->consumed >= e.compressedSize) {
        // Z_BUF_ERROR alone means that no progress was possible. It is fatal here because the
        // whole input is used up and the stream has not ended.
        return {0, zipError(path, "truncated entry data: " + e.name)};
      } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
        return {0, zipError(path, "damaged entry data: " + e.name)};
      }
    }
  }
  // Never more than the entry declares: a lying size cannot make the
  // reader hand out more than the extractor allowed for.
  if (out > e.size - r->produced)
    return {0, zipError(path, "entry larger than declared: " + e.name)};
  // produced never exceeds e.size, thanks to the check above, so the subtractions from e.size
  // cannot wrap.
  r->produced += out;
  r->crc = static_cast<uint32_t>(
      ::crc32(r->crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(out)));
  const bool done = r->inflating ? r->ended : r->produced == e.size;
  // For a stored entry of 5 bytes and a buffer of 4, the calls return 4, 1 and 0, and the third
  // one checks. An empty entry is checked in its first call.
  if (done && out == 0) {
    if (r->produced != e.size) return {0, zipError(path, "entry smaller than declared: " + e.name)};
    if (r->crc != e.crc) return {0, zipError(path, "CRC mismatch: " + e.name)};
  }
  return {out, NoError()};
}

// Frees the reader at any point, even before the end, and does not check the data; a second call
// does nothing.
Error CloseZipEntry(ZipEntryReader& reader) {
  auto* r = static_cast<readerState*>(reader.native);
  if (r == nullptr) return NoError();
  if (r->inflating) ::inflateEnd(&r->stream);
  delete r;
  reader.native = nullptr;
  return NoError();
}

}  // namespace velton::platform
