// MP3 waveforms through the platform's decoder, without the engine: the
// decoded stereo stream is folded to one channel by keeping, frame by frame,
// the louder side.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <vector>

#include "base/strings.h"
#include "media/media_kind.h"
#include "platform/files.h"
#include "platform/mp3_decoder.h"
#include "wave/fast_wave.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kReadBytes = 262144;
constexpr size_t kFrameBytes = 4;  // two 16-bit channels
constexpr auto kProgressEvery = std::chrono::milliseconds(80);

// The most bytes a second of MPEG audio can take: free-format streams reach
// 640 kbit/s, above every bit rate a frame header can name (448 kbit/s).
constexpr double kMaxBytesPerSecond = 640000.0 / 8;
// Bytes no second of sound accounts for even in a genuine file: the Info
// frame, padding between frames, a small tag of an unusual kind.
constexpr int64_t kUnaccountedBytes = 8192;

int16_t sampleAt(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

int32_t absolute(int32_t v) {
  return v < 0 ? -v : v;
}

// The louder of left and right per frame; left when they are equally loud.
void foldFramesSlowly(const uint8_t* in, size_t frames, int16_t* out) {
  for (size_t f = 0; f < frames; ++f, in += kFrameBytes) {
    const int16_t left = sampleAt(in);
    const int16_t right = sampleAt(in + 2);
    out[f] = absolute(right) > absolute(left) ? right : left;
  }
}

// The same in blocks of native samples on little-endian hosts, where the
// compiler turns the fixed-size loop into vector code: on a 5-minute file
// the fold then takes about 4 ms beside 260 ms of decoding, not 12.
void foldFrames(const uint8_t* in, size_t frames, int16_t* __restrict out) {
  constexpr size_t kBlock = 32;
  size_t f = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; f + kBlock <= frames; f += kBlock) {
      int16_t s[kBlock * 2];
      std::memcpy(s, in + f * kFrameBytes, sizeof s);
      for (size_t i = 0; i < kBlock; ++i) {
        const int16_t left = s[2 * i];
        const int16_t right = s[2 * i + 1];
        out[f + i] = absolute(right) > absolute(left) ? right : left;
      }
    }
  }
  foldFramesSlowly(in + f * kFrameBytes, frames - f, out + f);
}

FastWaveResult failed(Error err) {
  return {WaveData{}, true, std::move(err)};
}

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool readAt(platform::File f, int64_t offset, uint8_t* buffer, size_t size) {
  const Result<size_t> r = platform::ReadAt(f, offset, buffer, size);
  return r.ok() && r.value == size;
}

// The bytes of the file that MPEG frames can occupy: all but the ID3v2 tags
// at the start and the APE and ID3v1 tags at the end, whose pictures can
// outweigh the sound of a short track many times over.
int64_t audioBytes(platform::File f, int64_t size) {
  int64_t start = 0;
  uint8_t h[32];
  for (int tags = 0; tags < 16 && start + 10 <= size && readAt(f, start, h, 10); ++tags) {
    // "ID3", version, revision, flags, size as four 7-bit bytes.
    if (std::memcmp(h, "ID3", 3) != 0 || h[3] == 0xFF || h[4] == 0xFF ||
        ((h[6] | h[7] | h[8] | h[9]) & 0x80) != 0) {
      break;
    }
    const int64_t body = int64_t{h[6]} << 21 | int64_t{h[7]} << 14 | int64_t{h[8]} << 7 | h[9];
    const bool footer = (h[5] & 0x10) != 0;
    start += 10 + body + (footer ? 10 : 0);
  }
  int64_t end = size;
  if (end - start >= 128 && readAt(f, end - 128, h, 3) && std::memcmp(h, "TAG", 3) == 0) {
    end -= 128;
  }
  // The APE footer: "APETAGEX", version, size of the items and the footer,
  // item count, flags (bit 31: a header of 32 bytes comes first).
  if (end - start >= 32 && readAt(f, end - 32, h, 32) && std::memcmp(h, "APETAGEX", 8) == 0) {
    const int64_t tag = int64_t{le32(h + 12)} + ((le32(h + 20) & 0x80000000u) != 0 ? 32 : 0);
    end -= std::min(tag, end - start);
  }
  return std::max<int64_t>(0, end - start);
}

// Whether frames decoded at rate can be what bytes of audio hold. A file
// that is not MPEG audio at all (a WAV named .mp3) can still hold a few
// false frame headers, which decode to milliseconds of noise for megabytes;
// that result is refused so that the engine decides what the file is.
bool plausibleLength(int64_t bytes, int64_t frames, int rate) {
  if (bytes <= kUnaccountedBytes) return true;
  const double seconds = static_cast<double>(frames) / rate;
  return static_cast<double>(bytes - kUnaccountedBytes) <= seconds * kMaxBytesPerSecond;
}

}  // namespace

FastWaveResult FastMP3Wave(const Context& ctx, const std::string& path,
                           const WaveProgress& progress) {
  if (!EqualFoldASCII(PathExtension(path), ".mp3")) return {};

  auto file = platform::OpenRegularForRead(path);
  if (!file.ok()) return failed(file.err);
  struct closer {
    platform::File f;
    ~closer() { platform::CloseFile(f); }
  } keep{file.value};
  const Result<int64_t> size = platform::SizeOfFile(keep.f);
  if (!size.ok()) return failed(Wrap("size of " + path, size.err));

  // Declared after the file, so the decoder is gone before the file closes.
  auto opened = platform::OpenMp3(keep.f, path);
  if (!opened.ok()) return failed(opened.err);
  platform::Mp3Decoder& decoder = *opened.value;
  const int rate = platform::Mp3SampleRate(decoder);
  if (rate < 1) return failed(MakeError("unexpected end of file"));

  const int64_t audio = audioBytes(keep.f, size.value);
  const auto implausible = [&](int64_t frames) {
    return failed(MakeError(
        Sprintf("read %s: %lld ms of sound cannot fill %lld bytes of MPEG audio", path.c_str(),
                static_cast<long long>(frames * 1000 / rate), static_cast<long long>(audio))));
  };
  // The decoder's count of the frames ahead tells before any decoding; the
  // frames actually decoded tell again at the end, for streams of unknown
  // length.
  const int64_t decodedBytes = platform::Mp3DecodedBytes(decoder);
  if (decodedBytes > 0 && !plausibleLength(audio, decodedBytes / int64_t{kFrameBytes}, rate)) {
    return implausible(decodedBytes / int64_t{kFrameBytes});
  }
  waveAccumulator acc =
      newWaveAccumulator(rate, decodedBytes > 0 ? decodedBytes / int64_t{kFrameBytes} : 0);

  std::vector<uint8_t> bytes(kReadBytes);
  std::vector<int16_t> samples(kReadBytes / kFrameBytes);
  bool reported = false;
  Clock::time_point lastReport;
  for (;;) {
    if (ctx.Cancelled()) return failed(MakeError("waveform: cancelled"));
    const platform::Mp3Chunk chunk = platform::ReadMp3(decoder, bytes.data(), bytes.size());
    if (chunk.err) return failed(Wrap("read " + path, chunk.err));
    const size_t frames = chunk.bytes / kFrameBytes;
    foldFrames(bytes.data(), frames, samples.data());
    acc.add(std::span<const int16_t>(samples.data(), frames));
    if (chunk.end) break;
    if (progress) {
      const auto now = Clock::now();
      if (!reported || now - lastReport >= kProgressEvery) {
        const WaveData partial = acc.snapshot(false);
        if (!partial.Peaks.empty()) progress(partial);
        reported = true;
        lastReport = now;
      }
    }
  }

  if (!plausibleLength(audio, acc.samples, rate)) return implausible(acc.samples);
  WaveData data = acc.snapshot(true);
  if (progress && !data.Peaks.empty()) progress(data);
  return {std::move(data), true, NoError()};
}

}  // namespace velton
