// Reduction of a stream of 16-bit samples to the 2048 peaks the seek bar
// shows, with usable partial results while the stream still arrives, and
// the record a finished waveform is kept in.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velton {

inline constexpr int kWaveBins = 2048;

// A waveform, complete or partial; also the cache file's record.
struct WaveData {
  int Version = 0;  // 1 for real data, 0 when there is nothing to show yet
  // kWaveBins values in 0..1 when complete; -1 marks a bin a partial result
  // has not reached yet.
  std::vector<float> Peaks;
  int64_t DurationMS = 0;  // at least 1 for real data
};

// Peaks of a stream of unknown length: bins of PerBin samples, folded in
// pairs whenever 4096 are complete, so memory stays bounded.
struct Envelope {
  std::vector<float> Peaks;
  int64_t PerBin = 160;
  int64_t InBin = 0;
  float Peak = 0;
  int64_t Samples = 0;

  void Add16(std::span<const int16_t> samples);
  // count outputs spread evenly over every sample added; empty without samples.
  std::vector<float> Result(int count) const;
};

// The reducer every extractor feeds. With a known total the 2048 bins fill
// in order and partial snapshots show the part analysed so far; with an
// unknown total an Envelope collects the peaks and only the final snapshot
// has any. Not locked: callers serialise access.
struct waveAccumulator {
  int64_t rate = 0;
  int64_t total = 0;  // frames expected; 0 in unknown-length mode
  int64_t samples = 0;
  std::vector<float> peaks;  // known-length mode
  int bin = 0;
  std::unique_ptr<Envelope> unknown;

  void add(std::span<const int16_t> samples);
  WaveData snapshot(bool final) const;
};

// Known-length mode when 1 <= total <= 2^50, else unknown-length mode.
waveAccumulator newWaveAccumulator(int64_t rate, int64_t total);

// A sample's magnitude on the 0..1 scale: |s| / 32768, so -32768 gives 1.
inline float sampleMagnitude(int16_t s) {
  return static_cast<float>(s < 0 ? -static_cast<int32_t>(s) : s) / 32768.0f;
}

}  // namespace velton
