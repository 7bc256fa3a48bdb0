// WAV waveforms straight from the file: the chunks are walked for the format
// and the data, and the samples reduced without any decoder. Only the plain
// layouts (integer PCM, IEEE float, and their extensible forms) are taken;
// anything else is left to the engine.
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "base/strings.h"
#include "media/media_kind.h"
#include "platform/files.h"
#include "wave/fast_wave.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;

// Upper bound of one read; the actual size is rounded down to whole frames.
constexpr size_t kReadLimit = 262144;
constexpr auto kProgressEvery = std::chrono::milliseconds(80);
constexpr int kFormatPCM = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;
// The tail every KSDATAFORMAT_SUBTYPE GUID shares; its first two bytes are
// the plain format tag.
constexpr std::array<uint8_t, 14> kSubtypeTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Assembling the value byte by byte works on any host byte order and at any alignment.
uint16_t le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint64_t le64(const uint8_t* p) {
  return static_cast<uint64_t>(le32(p)) | static_cast<uint64_t>(le32(p + 4)) << 32;
}

int32_t absolute(int32_t v) {
  return v < 0 ? -v : v;
}

// One function per sample layout, so the frame loops below inline them.
int32_t magnitudePCM8(const uint8_t* b) {
  // 8-bit WAV samples are unsigned with silence at 128. Scaled to the 16-bit range, 0 gives 32768
  // and 255 gives 32512.
  return absolute((static_cast<int32_t>(b[0]) - 128) * 256);
}
int32_t magnitudePCM16(const uint8_t* b) {
  return absolute(static_cast<int16_t>(le16(b)));
}
int32_t magnitudePCM24(const uint8_t* b) {
  // Skips the lowest byte and keeps the upper 16 bits: the bytes FF 34 12 give 0x1234, or 4660.
  return absolute(static_cast<int16_t>(le16(b + 1)));
}
int32_t magnitudePCM32(const uint8_t* b) {
  // The shift comes before absolute, because negating the smallest 32-bit value would overflow;
  // shifted, it is -32768 and gives 32768.
  return absolute(static_cast<int32_t>(le32(b)) >> 16);
}
// Maps 0.5 to 16384 and clamps everything from 1 upwards, infinity included, to 32768. NaN counts
// as silence, since converting it to an integer is undefined.
int32_t magnitudeOfFloat(double x) {
  if (std::isnan(x)) return 0;
  x = std::fabs(x);
  if (x >= 1) return 32768;
  return static_cast<int32_t>(x * 32768);
}
int32_t magnitudeFloat32(const uint8_t* b) {
  return magnitudeOfFloat(std::bit_cast<float>(le32(b)));
}
int32_t magnitudeFloat64(const uint8_t* b) {
  return magnitudeOfFloat(std::bit_cast<double>(le64(b)));
}

using MagnitudeFn = int32_t (*)(const uint8_t*);

// Covers the same format and bit pairs as reducerFor; keep the two in step, or wavMagnitude and
// the reader will disagree on what is supported.
MagnitudeFn magnitudeFor(int format, int bits) {
  if (format == kFormatPCM) {
    switch (bits) {
      case 8:
        return magnitudePCM8;
      case 16:
        return magnitudePCM16;
      case 24:
        return magnitudePCM24;
      case 32:
        return magnitudePCM32;
    }
  } else if (format == kFormatFloat) {
    if (bits == 32) return magnitudeFloat32;
    if (bits == 64) return magnitudeFloat64;
  }
  return nullptr;
}

// Each frame becomes the negated magnitude of its loudest channel: negative
// so that full scale (32768) still fits in 16 bits.
template <MagnitudeFn Magnitude, int Bytes>
void reduceFrames(const uint8_t* in, size_t frames, int channels, int16_t* out) {
  if (channels == 1) {
    for (size_t f = 0; f < frames; ++f, in += Bytes)
      out[f] = static_cast<int16_t>(-Magnitude(in));
    return;
  }
  if (channels == 2) {
    for (size_t f = 0; f < frames; ++f, in += 2 * Bytes) {
      out[f] = static_cast<int16_t>(-std::max(Magnitude(in), Magnitude(in + Bytes)));
    }
    return;
  }
  // The inner loop moves in past every channel, so the outer loop must not advance it again.
  for (size_t f = 0; f < frames; ++f) {
    int32_t m = 0;
    for (int c = 0; c < channels; ++c, in += Bytes)
      m = std::max(m, Magnitude(in));
    out[f] = static_cast<int16_t>(-m);
  }
}

// 16-bit PCM, by far the most common layout, in blocks of native samples
// on little-endian hosts: the fixed-size loops over a block become vector
// code, several times faster than the sample-by-sample loop above, which
// takes the rest.
template <int Channels>
void reducePCM16Blocks(const uint8_t* in, size_t frames, int16_t* __restrict out) {
  constexpr size_t kBlock = 32;
  size_t f = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; f + kBlock <= frames; f += kBlock) {
      int16_t s[kBlock * Channels];
      // The copy is needed because in carries no alignment guarantee for int16_t.
      std::memcpy(s, in + f * 2 * Channels, sizeof s);
      for (size_t i = 0; i < kBlock; ++i) {
        int32_t m = absolute(s[i * Channels]);
        for (int c = 1; c < Channels; ++c)
          m = std::max(m, absolute(s[i * Channels + c]));
        out[f + i] = static_cast<int16_t>(-m);
      }
    }
  }
  // Of 100 frames, 96 go through the blocks and 4 end up here. On big-endian hosts f is still 0,
  // so this call does all the work.
  reduceFrames<magnitudePCM16, 2>(in + f * 2 * Channels, frames - f, Channels, out + f);
}

// Has the ReduceFn signature so that reducerFor can return it beside the reduceFrames instances;
// three or more channels take the general loop.
void reducePCM16(const uint8_t* in, size_t frames, int channels, int16_t* out) {
  if (channels == 1) return reducePCM16Blocks<1>(in, frames, out);
  if (channels == 2) return reducePCM16Blocks<2>(in, frames, out);
  reduceFrames<magnitudePCM16, 2>(in, frames, channels, out);
}

using ReduceFn = void (*)(const uint8_t*, size_t, int, int16_t*);

ReduceFn reducerFor(int format, int bits) {
  if (format == kFormatPCM) {
    switch (bits) {
      case 8:
        return reduceFrames<magnitudePCM8, 1>;
      case 16:
        return reducePCM16;
      case 24:
        return reduceFrames<magnitudePCM24, 3>;
      case 32:
        return reduceFrames<magnitudePCM32, 4>;
    }
  } else if (format == kFormatFloat) {
    if (bits == 32) return reduceFrames<magnitudeFloat32, 4>;
    if (bits == 64) return reduceFrames<magnitudeFloat64, 8>;
  }
  return nullptr;
}

FastWaveResult notHandled() {
  return {};
}
// Marks the file as handled but failed; Wave does not return this error and goes on towards the
// engine.
FastWaveResult failed(Error err) {
  return {WaveData{}, true, std::move(err)};
}
FastWaveResult cancelled() {
  return failed(MakeError("waveform: cancelled"));
}
FastWaveResult unexpectedEnd() {
  return failed(MakeError("unexpected end of file"));
}

// The open file, closed on every way out of the reader.
struct openFile {
  // Owned by this struct; a copy of the struct would close the handle twice.
  platform::File f;
  ~openFile() { platform::CloseFile(f); }
};

// A short read counts as a failure, so callers never work on a partly filled buffer.
bool readExact(platform::File f, uint64_t offset, uint8_t* buffer, size_t size) {
  const Result<size_t> r = platform::ReadAt(f, static_cast<int64_t>(offset), buffer, size);
  return r.ok() && r.value == size;
}

// What the chunk walk has found so far. The offset counts from the start of the file, and offset
// and size are in bytes.
struct WavLayout {
  bool haveFormat = false;
  bool haveData = false;
  int format = 0;
  int channels = 0;
  uint32_t rate = 0;
  int blockAlign = 0;
  int bits = 0;
  uint64_t dataOffset = 0;
  uint64_t dataSize = 0;
};

}  // namespace

// Magnitude of one sample from 0 to 32768, or 0 for an unsupported layout. The caller must supply
// bits / 8 readable bytes.
int32_t wavMagnitude(const uint8_t* bytes, int format, int bits) {
  const MagnitudeFn fn = magnitudeFor(format, bits);
  return fn != nullptr ? fn(bytes) : 0;
}

// Walks the chunks until format and data are both known, checks the layout, then reads, reduces
// and accumulates the samples chunk by chunk. A file with another extension or signature, or with
// an unknown extensible subtype, is declined; later problems come back as errors.
FastWaveResult FastWAVWave(const Context& ctx, const std::string& path,
                           const WaveProgress& progress) {
  if (!EqualFoldASCII(PathExtension(path), ".wav")) return notHandled();
  if (ctx.Cancelled()) return cancelled();

  auto opened = platform::OpenRegularForRead(path);
  if (!opened.ok()) return failed(opened.err);
  openFile in{opened.value};
  const Result<int64_t> sized = platform::SizeOfFile(in.f);
  if (!sized.ok()) return failed(Wrap("size of " + path, sized.err));
  const auto fileSize = static_cast<uint64_t>(sized.value);

  uint8_t head[40];
  if (!readExact(in.f, 0, head, 12))
    return failed(MakeError("read " + path + ": cannot read the header"));
  if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
    return notHandled();
  }
  const uint64_t riffSize = le32(head + 4);
  // The RIFF size leaves out the first 8 bytes but includes the 4 of "WAVE". Extra bytes after the
  // RIFF data are tolerated.
  if (fileSize < riffSize + 8 || riffSize < 4) return unexpectedEnd();

  WavLayout w;
  // The RIFF data ends at riffSize + 8, so an 8-byte chunk header at u fits exactly when u <=
  // riffSize. That bound also keeps riffSize - u below from wrapping around.
  for (uint64_t u = 12; u <= riffSize;) {
    if (ctx.Cancelled()) return cancelled();
    if (!readExact(in.f, u, head, 8)) return unexpectedEnd();
    const uint64_t n = le32(head + 4);
    if (n > riffSize - u) return unexpectedEnd();
    if (std::memcmp(head, "data", 4) == 0) {
      // The first data chunk wins if several come before the format.
      if (!w.haveData) {
        w.haveData = true;
        w.dataOffset = u + 8;
        w.dataSize = n;
      }
    } else if (std::memcmp(head, "fmt ", 4) == 0) {
      if (n < 16) return failed(MakeError("WAVの形式ヘッダーが不正です"));
      // 40 bytes hold the whole extensible form; anything beyond that in the chunk is not read.
      const size_t size = static_cast<size_t>(std::min<uint64_t>(n, sizeof head));
      if (!readExact(in.f, u + 8, head, size)) return unexpectedEnd();
      int format = le16(head);
      if (format == kFormatExtensible) {
        // The extension must declare at least the 22 bytes that hold the subtype GUID. The GUID
        // starts at byte 24, so its shared tail starts at 26.
        if (size < 40 || le16(head + 16) < 22 ||
            std::memcmp(head + 26, kSubtypeTail.data(), kSubtypeTail.size()) != 0) {
          return notHandled();
        }
        format = le16(head + 24);
      }
      w.haveFormat = true;
      w.format = format;
      w.channels = le16(head + 2);
      w.rate = le32(head + 4);
      w.blockAlign = le16(head + 12);
      w.bits = le16(head + 14);
    }
    // Either chunk may come first, and nothing after the second one is examined.
    if (w.haveFormat && w.haveData) break;
    // Chunks are padded to an even length: a 5-byte body advances u by 8 + 5 + 1 = 14.
    u += 8 + n + (n & 1);
  }

  if (!w.haveFormat || !w.haveData || w.dataSize == 0) {
    return failed(MakeError("WAVの音声データがありません"));
  }
  const ReduceFn reduce = reducerFor(w.format, w.bits);
  // The order matters: once blockAlign equals the computed frame size, 6 for 24-bit stereo, it
  // cannot be zero, so the remainder and the divisions below are defined.
  if (reduce == nullptr || w.channels < 1 || w.channels > 32 || w.rate < 1 || w.rate > 768000 ||
      w.blockAlign != w.channels * w.bits / 8 || w.dataSize % w.blockAlign != 0) {
    return failed(MakeError("WAVの音声形式・サイズが不正です"));
  }

  const uint64_t frames = w.dataSize / w.blockAlign;
  waveAccumulator acc = newWaveAccumulator(w.rate, static_cast<int64_t>(frames));
  // Whole frames per read, so no frame is split between two chunks. With 6-byte frames this is
  // 262140 bytes, or 43690 frames.
  const size_t chunkBytes = kReadLimit - kReadLimit % w.blockAlign;
  std::vector<uint8_t> bytes(chunkBytes);
  std::vector<int16_t> samples(chunkBytes / w.blockAlign);
  uint64_t remaining = w.dataSize;
  uint64_t offset = w.dataOffset;
  bool reported = false;
  Clock::time_point lastReport;
  while (remaining > 0) {
    if (ctx.Cancelled()) return cancelled();
    const size_t size = static_cast<size_t>(std::min<uint64_t>(remaining, chunkBytes));
    if (!readExact(in.f, offset, bytes.data(), size)) {
      return failed(MakeError("read " + path + ": the audio data ends early"));
    }
    remaining -= size;
    offset += size;
    const size_t count = size / w.blockAlign;
    reduce(bytes.data(), count, w.channels, samples.data());
    acc.add(std::span<const int16_t>(samples.data(), count));
    // The last chunk is left out because the finished waveform is reported after the loop. The
    // first chunk reports at once, later ones at most every 80 ms.
    if (remaining > 0 && progress) {
      const auto now = Clock::now();
      if (!reported || now - lastReport >= kProgressEvery) {
        progress(acc.snapshot(false));
        reported = true;
        lastReport = now;
      }
    }
  }

  // Catches a cancellation during the last chunk, before the final result is reported.
  if (ctx.Cancelled()) return cancelled();
  WaveData data = acc.snapshot(true);
  if (progress) progress(data);
  return {std::move(data), true, NoError()};
}

}  // namespace velton
