#include "engine/seek_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/ogg_timing.h"
#include "platform/files.h"

namespace velton {

namespace {

constexpr size_t kHeadBytes = 4096;
// 27-byte header, 255 lacing values, 255 segments of 255 bytes.
constexpr size_t kMaxPage = 65307;
constexpr uint32_t kMaxFlacRate = 655350;
// Far beyond any real file; keeps the block arithmetic exact in a double.
constexpr int64_t kMaxBlockSeekMS = int64_t{1} << 40;

uint8_t byteAt(std::string_view b, size_t i) {
  return static_cast<uint8_t>(b[i]);
}

// Total length of an ID3v2 tag at the start of bytes, 0 when there is none.
int64_t id3Length(std::string_view b) {
  if (b.size() < 10 || b.substr(0, 3) != "ID3") return 0;
  int64_t size = 0;
  for (size_t i = 6; i < 10; ++i) {
    if (byteAt(b, i) & 0x80) return 0;
    size = (size << 7) | byteAt(b, i);
  }
  const bool footer = (byteAt(b, 5) & 0x10) != 0;
  return 10 + size + (footer ? 10 : 0);
}

// Fills out from offset as far as the file goes; the bytes read.
std::string_view readAt(platform::File f, int64_t offset, std::string& out) {
  const Result<size_t> read = platform::ReadAt(f, offset, out.data(), out.size());
  return std::string_view(out.data(), read.value);
}

}  // namespace

SeekPlan seekPlanFromHead(std::string_view b) {
  SeekPlan plan;
  // An Ogg page header is 27 bytes, then one lacing value per segment; an
  // Opus stream's first page holds only its identification header.
  if (b.size() > 27 && b.substr(0, 4) == "OggS") {
    const size_t payload = 27 + size_t{byteAt(b, 26)};
    plan.Avformat = b.size() >= payload + 8 && b.substr(payload, 8) == "OpusHead";
    return plan;
  }
  // "fLaC", then the STREAMINFO block (type 0, 34 bytes) always comes first.
  if (b.size() < 42 || b.substr(0, 4) != "fLaC" || (byteAt(b, 4) & 0x7F) != 0) return plan;
  plan.Avformat = true;
  const uint32_t minBlock = (uint32_t{byteAt(b, 8)} << 8) | byteAt(b, 9);
  const uint32_t maxBlock = (uint32_t{byteAt(b, 10)} << 8) | byteAt(b, 11);
  const uint32_t rate =
      (uint32_t{byteAt(b, 18)} << 12) | (uint32_t{byteAt(b, 19)} << 4) | (byteAt(b, 20) >> 4);
  if (minBlock == maxBlock && minBlock >= 16 && rate >= 1 && rate <= kMaxFlacRate) {
    plan.BlockFrames = minBlock;
    plan.Rate = rate;
  }
  return plan;
}

namespace {

// The first bytes of the stream in fd: after an ID3v2 tag when there is one
// (FLAC and MP3 files may start with one).
std::string_view streamHead(platform::File fd, std::string& head, bool& tagged) {
  head.assign(kHeadBytes, '\0');
  std::string_view bytes = readAt(fd, 0, head);
  const int64_t tag = id3Length(bytes);
  tagged = tag > 0;
  if (tagged) bytes = readAt(fd, tag, head);
  return bytes;
}

uint32_t le32(std::string_view b, size_t i) {
  return uint32_t{byteAt(b, i)} | (uint32_t{byteAt(b, i + 1)} << 8) |
         (uint32_t{byteAt(b, i + 2)} << 16) | (uint32_t{byteAt(b, i + 3)} << 24);
}

}  // namespace

SeekPlan seekPlanFor(const std::string& path) {
  auto opened = platform::OpenRegularForRead(path);
  if (!opened.ok()) return {};
  platform::File fd = opened.value;
  SeekPlan plan;
  const Result<int64_t> size = platform::SizeOfFile(fd);
  if (size.ok()) {
    std::string head;
    bool tagged = false;
    const std::string_view bytes = streamHead(fd, head, tagged);
    plan = seekPlanFromHead(bytes);
    // The other demuxer gives a chained Opus file no length either, but ends
    // it at a seek into a later link, where the engine's own plays on. Only
    // a file whose last page ends the stream its first page began is left
    // to it; anything unreadable stays with the engine's own.
    if (plan.Avformat && bytes.substr(0, 4) == "OggS") {
      const OggPage first = readOggPage(bytes);
      std::string tail(static_cast<size_t>(std::min<int64_t>(size.value, kMaxPage)), '\0');
      const std::string_view end = readAt(fd, size.value - static_cast<int64_t>(tail.size()), tail);
      OggPage last;
      // "OggS" can occur inside a payload, so every occurrence is tried from
      // the end.
      for (size_t at = end.rfind("OggS"); at != std::string_view::npos && end.size() == tail.size();
           at = at == 0 ? std::string_view::npos : end.rfind("OggS", at - 1)) {
        const OggPage p = readOggPage(end.substr(at));
        if (p.Valid && at + p.Length == end.size()) {
          last = p;
          break;
        }
      }
      plan.Avformat =
          first.Valid && last.Valid && (last.HeaderType & 4) != 0 && last.Serial == first.Serial;
    }
  }
  platform::CloseFile(fd);
  return plan;
}

int64_t blockSeekMS(const SeekPlan& plan, int64_t ms, int64_t limit) {
  if (plan.BlockFrames == 0 || plan.Rate == 0 || ms <= 0 || ms > kMaxBlockSeekMS) return ms;
  const double blockMS = 1000.0 * plan.BlockFrames / plan.Rate;
  double k = std::round(static_cast<double>(ms) / blockMS);
  auto startMS = [&](double n) {
    return static_cast<int64_t>(std::floor(n * plan.BlockFrames * 1000.0 / plan.Rate));
  };
  if (startMS(k) > limit && k > 0) k -= 1;
  return startMS(k);
}

MediaContainer mediaContainerFromHead(std::string_view b) {
  MediaContainer c;
  if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WAVE") {
    c.kind = MediaContainer::WAV;
  } else if (b.size() >= 4 && b.substr(0, 4) == "fLaC") {
    c.kind = MediaContainer::FLAC;
  } else if (b.size() >= 8 && b.substr(4, 4) == "ftyp") {
    c.kind = MediaContainer::MP4;
  } else if (b.size() > 27 && b.substr(0, 4) == "OggS") {
    // The first page holds only the first codec's identification header.
    const std::string_view p = b.substr(27 + size_t{byteAt(b, 26)});
    if (p.size() >= 19 && p.substr(0, 8) == "OpusHead") {
      c.kind = MediaContainer::Opus;
      c.PreSkip = uint32_t{byteAt(p, 10)} | (uint32_t{byteAt(p, 11)} << 8);
    } else if (p.size() >= 16 && p.substr(0, 7) == "\x01vorbis") {
      c.kind = MediaContainer::Vorbis;
      c.Rate = le32(p, 12);
    }
  } else if (b.size() >= 2 && byteAt(b, 0) == 0xFF && (byteAt(b, 1) & 0xE0) == 0xE0) {
    c.kind = MediaContainer::MP3;
  }
  return c;
}

MediaContainer mediaContainerFor(const std::string& path) {
  auto opened = platform::OpenRegularForRead(path);
  if (!opened.ok()) return {};
  platform::File fd = opened.value;
  MediaContainer c;
  {
    std::string head;
    bool tagged = false;
    c = mediaContainerFromHead(streamHead(fd, head, tagged));
    // Behind an ID3v2 tag anything but FLAC is taken for MPEG audio, whose
    // first frame may sit after padding the tag does not count.
    if (tagged && c.kind == MediaContainer::Unknown) c.kind = MediaContainer::MP3;
  }
  platform::CloseFile(fd);
  return c;
}

}  // namespace velton
