// MP3 waveforms through the platform's decoder, without the engine: the
// decoded stereo stream is folded to one channel by keeping, frame by frame,
// the louder side.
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

  const int64_t decodedBytes = platform::Mp3DecodedBytes(decoder);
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

  WaveData data = acc.snapshot(true);
  if (progress && !data.Peaks.empty()) progress(data);
  return {std::move(data), true, NoError()};
}

}  // namespace velton
