#include "engine/ogg_timing.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include "platform/files.h"

namespace velton {

namespace {

// 27-byte header, 255 lacing values, 255 segments of 255 bytes.
constexpr size_t kMaxPage = 65307;
// Header, one lacing value and the 30-byte Vorbis identification header.
constexpr int64_t kMinVorbisFile = 58;
constexpr uint32_t kMaxVorbisRate = 768000;

constexpr int kEnginePlaying = 3;
constexpr int kEnginePaused = 4;
// How long after a start or a seek the engine's reports may still move the
// landing, and by how much they must disagree with the clock to do so. The
// engine's Ogg time moves in steps of up to a second, but a step, when it
// comes, is fresh: a normal one disagrees with the clock by far less.
constexpr std::chrono::seconds kLandingWindow{3};
constexpr double kLandingSlackMS = 500;

constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t r = i << 24;
    for (int b = 0; b < 8; ++b)
      r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    t[i] = r;
  }
  return t;
}();

uint8_t byteAt(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}

uint32_t le32(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 4; i > 0; --i)
    v = (v << 8) | byteAt(b, at + i - 1);
  return v;
}

uint64_t le64(std::string_view b, size_t at) {
  uint64_t v = 0;
  for (size_t i = 8; i > 0; --i)
    v = (v << 8) | byteAt(b, at + i - 1);
  return v;
}

// The stored CRC field counts as zeros.
uint32_t pageCrc(std::string_view page) {
  uint32_t crc = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    const uint8_t c = (i >= 22 && i < 26) ? 0 : byteAt(page, i);
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ c) & 0xFF];
  }
  return crc;
}

char asciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The open file, closed on every way out.
struct openFile {
  platform::File f;
  ~openFile() { platform::CloseFile(f); }
};

// Fills out completely or fails; a short file here means it changed under us.
bool readAt(platform::File f, int64_t offset, std::string& out) {
  const Result<size_t> r = platform::ReadAt(f, offset, out.data(), out.size());
  return r.ok() && r.value == out.size();
}

// Sample rate from a Vorbis identification header on the first page, 0 when
// the stream is anything else (Opus included).
uint32_t vorbisRate(const OggPage& first) {
  if (!first.Valid || first.HeaderType != 2 || first.Sequence != 0 || first.Granule != 0) return 0;
  const std::string_view id = first.Payload;
  if (first.Segments != 1 || id.size() != 30) return 0;
  if (byteAt(id, 0) != 1 || id.substr(1, 6) != "vorbis") return 0;
  if (le32(id, 7) != 0 || byteAt(id, 11) == 0 || (byteAt(id, 29) & 1) == 0) return 0;
  const uint32_t rate = le32(id, 12);
  if (rate < 1 || rate > kMaxVorbisRate) return 0;
  return rate;
}

}  // namespace

bool oggPlaybackPath(std::string_view path) {
  std::string ext;
  for (size_t i = path.size(); i > 0; --i) {
    const char c = path[i - 1];
    if (c == '/' || c == '\\') return false;
    if (c == '.') {
      for (char e : path.substr(i - 1))
        ext.push_back(asciiLower(e));
      break;
    }
  }
  return ext == ".ogg" || ext == ".oga" || ext == ".opus";
}

OggPage readOggPage(std::string_view bytes) {
  if (bytes.size() <= 26) return {};
  if (bytes.substr(0, 4) != "OggS" || byteAt(bytes, 4) != 0 || byteAt(bytes, 5) >= 8) return {};
  const uint8_t segments = byteAt(bytes, 26);
  const size_t header = 27 + size_t{segments};
  if (bytes.size() < header) return {};
  size_t payload = 0;
  for (size_t i = 27; i < header; ++i)
    payload += byteAt(bytes, i);
  const size_t length = header + payload;
  if (bytes.size() < length) return {};
  if (pageCrc(bytes.substr(0, length)) != le32(bytes, 22)) return {};

  OggPage page;
  page.Valid = true;
  page.HeaderType = byteAt(bytes, 5);
  page.Granule = static_cast<int64_t>(le64(bytes, 6));
  page.Serial = le32(bytes, 14);
  page.Sequence = le32(bytes, 18);
  page.Segments = segments;
  page.Length = length;
  page.Payload = bytes.substr(header, payload);
  return page;
}

int64_t oggDurationMS(const std::string& path) {
  if (!oggPlaybackPath(path)) return 0;
  // A FIFO or device named like a song is refused without waiting for it.
  auto opened = platform::OpenRegularForRead(path);
  if (!opened.ok()) return 0;
  openFile f{opened.value};
  const Result<int64_t> sized = platform::SizeOfFile(f.f);
  if (!sized.ok()) return 0;
  const int64_t size = sized.value;
  if (size < kMinVorbisFile) return 0;
  const size_t window = static_cast<size_t>(std::min<int64_t>(size, kMaxPage));

  std::string head(window, '\0');
  if (!readAt(f.f, 0, head)) return 0;
  const OggPage first = readOggPage(head);
  const uint32_t rate = vorbisRate(first);
  if (rate == 0) return 0;

  std::string tail(window, '\0');
  if (!readAt(f.f, size - static_cast<int64_t>(window), tail)) return 0;
  // "OggS" can occur inside a payload, so every occurrence is tried from the
  // end; only a complete, intact end-of-stream page that is the very last
  // thing in the file counts.
  OggPage last;
  for (size_t at = tail.rfind("OggS"); at != std::string::npos;
       at = at == 0 ? std::string::npos : tail.rfind("OggS", at - 1)) {
    const OggPage p = readOggPage(std::string_view(tail).substr(at));
    if (p.Valid && at + p.Length == tail.size() && (p.HeaderType & 4) != 0) {
      last = p;
      break;
    }
  }
  if (!last.Valid) return 0;

  // A different serial means a chained file, whose last stream says nothing
  // about the whole.
  if (last.Serial != first.Serial || last.Sequence == 0 || last.Granule <= 0) return 0;
  const int64_t half = rate / 2;
  if (last.Granule > (std::numeric_limits<int64_t>::max() - half) / 1000) return 0;
  return std::max<int64_t>(1, (last.Granule * 1000 + half) / rate);
}

namespace {

// The first intact page of the stream serial that starts at or after offset
// and ends a packet (a page that ends none has no position), with where it
// starts. Looks at most two largest pages far.
struct foundPage {
  bool ok = false;
  int64_t at = 0;
  OggPage page;
};

foundPage pageFrom(platform::File f, int64_t size, int64_t offset, uint32_t serial,
                   std::string& buf) {
  const int64_t span = std::min<int64_t>(size - offset, 2 * static_cast<int64_t>(kMaxPage));
  if (span <= 27) return {};
  buf.resize(static_cast<size_t>(span));
  if (!readAt(f, offset, buf)) return {};
  const std::string_view b(buf);
  for (size_t at = b.find("OggS"); at != std::string_view::npos; at = b.find("OggS", at + 1)) {
    const OggPage p = readOggPage(b.substr(at));
    if (p.Valid && p.Serial == serial && p.Granule != -1)
      return {true, offset + static_cast<int64_t>(at), p};
  }
  return {};
}

}  // namespace

OggPageSpan oggPageAround(const std::string& path, int64_t granule) {
  auto opened = platform::OpenRegularForRead(path);
  if (!opened.ok()) return {};
  openFile f{opened.value};
  const Result<int64_t> sized = platform::SizeOfFile(f.f);
  if (!sized.ok()) return {};
  const int64_t size = sized.value;
  if (size < 27) return {};
  std::string head(27, '\0');
  if (!readAt(f.f, 0, head) || head.compare(0, 4, "OggS") != 0) return {};
  const uint32_t serial = le32(head, 14);
  std::string buf;
  // Narrow down to a stretch that starts before the page holding granule
  // and is short enough to walk.
  int64_t lo = 0, hi = size;
  while (hi - lo > 4 * static_cast<int64_t>(kMaxPage)) {
    const int64_t mid = lo + (hi - lo) / 2;
    const foundPage p = pageFrom(f.f, size, mid, serial, buf);
    if (!p.ok || p.page.Granule >= granule) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  OggPageSpan span;
  bool before = false;
  for (int64_t at = lo; at < size;) {
    const foundPage p = pageFrom(f.f, size, at, serial, buf);
    if (!p.ok) break;
    if (p.page.Granule < granule) {
      span.Begin = p.page.Granule;
      before = true;
    } else {
      span.End = p.page.Granule;
      span.Found = before;
      break;
    }
    at = p.at + static_cast<int64_t>(p.page.Length);
  }
  return span;
}

void oggPlayhead::Reset() {
  *this = oggPlayhead{};
}

void oggPlayhead::Seeked() {
  seeked = true;
}

int64_t oggPlayhead::timeMS(int64_t time, int64_t length, int state, int generation,
                            uint64_t seekSerial, TimePoint sampledAt, double positionOverride,
                            double rate) {
  if (time <= 0 && length >= 1 && std::isfinite(positionOverride) && positionOverride > 0 &&
      positionOverride <= 1) {
    time = static_cast<int64_t>(positionOverride * static_cast<double>(length));
  }
  const double reported = time < 1 ? 0 : static_cast<double>(time);
  if (!clock.initialized || seeked || seekSerial != this->seekSerial) {
    this->seekSerial = seekSerial;
    seeked = false;
    ++epoch;
    startedAt = sampledAt;
  } else if ((state == kEnginePlaying || state == kEnginePaused) && reported >= 1 &&
             reported != clock.rawMS && sampledAt - startedAt < kLandingWindow &&
             std::abs(reported - clock.position(sampledAt)) > kLandingSlackMS) {
    // The engine reports a place of its own soon after a start or a seek: it
    // landed elsewhere than asked. Smoothing would take minutes to get there
    // at 6 %, showing the asked-for place all along, so the clock starts
    // again where the engine really is.
    ++epoch;
    startedAt = sampledAt;
  }
  visualInput in;
  in.State = state;
  in.Generation = generation;
  in.SeekSerial = epoch;
  in.Position = reported;
  in.Length = static_cast<double>(length);
  in.Rate = rate;
  in.SyncAt = sampledAt;
  clock.observe(sampledAt, in);
  return static_cast<int64_t>(clock.position(sampledAt));
}

}  // namespace velton
