#include "engine/seek_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {

uint16_t le16(std::string_view b, size_t i) {
  return static_cast<uint16_t>(byteAt(b, i) | (byteAt(b, i + 1) << 8));
}

uint32_t be32(std::string_view b, size_t i) {
  return (uint32_t{byteAt(b, i)} << 24) | (uint32_t{byteAt(b, i + 1)} << 16) |
         (uint32_t{byteAt(b, i + 2)} << 8) | byteAt(b, i + 3);
}

// The "fmt " chunk of a RIFF/WAVE head: the rate, and whether the samples
// are integer PCM (1) or IEEE float (3), also as an extensible header's
// sub-format.
void readWAVFormat(std::string_view b, MediaContainer& c) {
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le32(b, at + 4);
    if (b.substr(at, 4) == "fmt ") {
      if (size < 16 || at + 8 + 16 > b.size()) return;
      const std::string_view f = b.substr(at + 8);
      uint16_t tag = le16(f, 0);
      if (tag == 0xFFFE && size >= 26 && f.size() >= 26) tag = le16(f, 24);
      c.Rate = le32(f, 4);
      c.PlainWAV = tag == 1 || tag == 3;
      return;
    }
    // Chunks are padded to an even length. Counted in size_t: in 32 bits a
    // size near 2^32 would bring the walk back where it stands, for ever.
    at += 8 + size_t{size} + (size & 1);
  }
}

// The first MPEG audio frame header at b[0]: its rate and samples per
// frame, and whether the frame is an encoder's Info header.
void readMPEGFrame(std::string_view b, MediaContainer& c) {
  static const uint32_t rates[3] = {44100, 48000, 32000};
  if (b.size() < 4) return;
  const int version = (byteAt(b, 1) >> 3) & 3;  // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
  const int layer = (byteAt(b, 1) >> 1) & 3;    // 1 layer III
  const int rateIndex = (byteAt(b, 2) >> 2) & 3;
  if (version == 1 || layer == 0 || rateIndex == 3) return;
  c.Rate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  c.FrameSamples = layer == 1 && version != 3 ? 576 : layer == 3 ? 384 : 1152;
  // The tag follows the side information, whose length depends on the
  // version and on whether the frame is mono.
  const bool mono = (byteAt(b, 3) >> 6) == 3;
  const size_t side = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  const std::string_view tag = b.size() >= 4 + side + 4 ? b.substr(4 + side, 4) : "";
  c.ConstantInfo = tag == "Info";
}

}  // namespace

MediaContainer mediaContainerFromHead(std::string_view b) {
  MediaContainer c;
  if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WAVE") {
    c.kind = MediaContainer::WAV;
    readWAVFormat(b, c);
  } else if (b.size() >= 4 && b.substr(0, 4) == "fLaC") {
    c.kind = MediaContainer::FLAC;
    const SeekPlan plan = seekPlanFromHead(b);
    c.Rate = plan.Rate;
    c.BlockFrames = plan.BlockFrames;
    if (c.Rate == 0 && b.size() >= 21)
      c.Rate =
          (uint32_t{byteAt(b, 18)} << 12) | (uint32_t{byteAt(b, 19)} << 4) | (byteAt(b, 20) >> 4);
  } else if (b.size() >= 8 && b.substr(4, 4) == "ftyp") {
    c.kind = MediaContainer::MP4;
  } else if (b.size() > 27 && b.substr(0, 4) == "OggS" && b.size() >= 27 + size_t{byteAt(b, 26)}) {
    // The first page holds only the first codec's identification header. A
    // file cut inside the page's lacing values is too short to say.
    const std::string_view p = b.substr(27 + size_t{byteAt(b, 26)});
    if (p.size() >= 19 && p.substr(0, 8) == "OpusHead") {
      c.kind = MediaContainer::Opus;
      c.Rate = 48000;
      c.PreSkip = le16(p, 10);
    } else if (p.size() >= 16 && p.substr(0, 7) == "\x01vorbis") {
      c.kind = MediaContainer::Vorbis;
      c.Rate = le32(p, 12);
    }
  } else if (b.size() >= 2 && byteAt(b, 0) == 0xFF && (byteAt(b, 1) & 0xE0) == 0xE0) {
    c.kind = MediaContainer::MP3;
    readMPEGFrame(b, c);
  }
  return c;
}

namespace {

// Boxes of an MP4 file are read one header at a time, so a large index
// costs nothing; nesting and counts are bounded against hostile files.
struct mp4Box {
  int64_t at = 0;    // where its content starts
  int64_t end = 0;   // where the box ends
  std::string type;  // four characters
};

std::optional<mp4Box> mp4Child(platform::File fd, int64_t at, int64_t end) {
  if (end - at < 8) return std::nullopt;
  std::string h(16, '\0');
  const std::string_view b = readAt(fd, at, h);
  if (b.size() < 8) return std::nullopt;
  mp4Box box;
  box.type = std::string(b.substr(4, 4));
  uint64_t size = be32(b, 0);
  int64_t header = 8;
  if (size == 1) {
    if (b.size() < 16) return std::nullopt;
    size = (uint64_t{be32(b, 8)} << 32) | be32(b, 12);
    header = 16;
  } else if (size == 0) {
    size = static_cast<uint64_t>(end - at);
  }
  if (size < static_cast<uint64_t>(header) || size > static_cast<uint64_t>(end - at))
    return std::nullopt;
  box.at = at + header;
  box.end = at + static_cast<int64_t>(size);
  return box;
}

std::optional<mp4Box> mp4Find(platform::File fd, int64_t at, int64_t end, std::string_view type) {
  for (int i = 0; i < 4096; ++i) {
    const auto box = mp4Child(fd, at, end);
    if (!box) return std::nullopt;
    if (box->type == type) return box;
    at = box->end;
  }
  return std::nullopt;
}

// The time scale of the first sound track's media header: the sample rate,
// as every AAC muxer writes it.
uint32_t mp4SoundRate(platform::File fd, int64_t size) {
  const auto moov = mp4Find(fd, 0, size, "moov");
  if (!moov) return 0;
  int64_t at = moov->at;
  for (int i = 0; i < 256; ++i) {
    const auto trak = mp4Find(fd, at, moov->end, "trak");
    if (!trak) return 0;
    at = trak->end;
    const auto mdia = mp4Find(fd, trak->at, trak->end, "mdia");
    if (!mdia) continue;
    const auto hdlr = mp4Find(fd, mdia->at, mdia->end, "hdlr");
    const auto mdhd = mp4Find(fd, mdia->at, mdia->end, "mdhd");
    if (!hdlr || !mdhd) continue;
    std::string h(12, '\0');
    if (readAt(fd, hdlr->at, h).size() < 12 || h.substr(8, 4) != "soun") continue;
    // version and flags, then two times of 4 or 8 bytes, then the scale.
    std::string m(28, '\0');
    const std::string_view b = readAt(fd, mdhd->at, m);
    if (b.empty()) continue;
    const size_t scaleAt = byteAt(b, 0) == 1 ? 20 : 12;
    if (b.size() < scaleAt + 4) continue;
    return be32(b, scaleAt);
  }
  return 0;
}

}  // namespace

MediaContainer mediaContainerFor(const std::string& path) {
  auto opened = platform::OpenRegularForRead(path);
  if (!opened.ok()) return {};
  platform::File fd = opened.value;
  MediaContainer c;
  {
    std::string head;
    bool tagged = false;
    const std::string_view bytes = streamHead(fd, head, tagged);
    c = mediaContainerFromHead(bytes);
    // Behind an ID3v2 tag anything but FLAC is taken for MPEG audio, whose
    // first frame may sit after padding the tag does not count.
    if (tagged && c.kind == MediaContainer::Unknown) {
      const size_t frame = bytes.find('\xFF');
      if (frame != std::string_view::npos) c = mediaContainerFromHead(bytes.substr(frame));
      c.kind = MediaContainer::MP3;
    }
    if (c.kind == MediaContainer::MP4) {
      const Result<int64_t> size = platform::SizeOfFile(fd);
      if (size.ok()) c.Rate = mp4SoundRate(fd, size.value);
    }
  }
  platform::CloseFile(fd);
  return c;
}

}  // namespace velton
