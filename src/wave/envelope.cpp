#include "wave/envelope.h"

#include <algorithm>

namespace velton {

namespace {

// Envelope bins kept before a fold; folding halves them, so between 2048
// and 4096 complete bins are always on hand, enough for 2048 outputs.
constexpr size_t kEnvelopeBins = 4096;
// Above this the known-length bin bounds (total * 2048) would no longer fit
// in 64 bits, and no real stream is that long.
constexpr int64_t kMaxKnownTotal = int64_t{1} << 50;

// Sample counts times output counts outgrow 64 bits on very long streams.
using Wide = __int128;

int64_t floorDiv(Wide num, Wide den) {
  return static_cast<int64_t>(num / den);
}
int64_t ceilDiv(Wide num, Wide den) {
  return static_cast<int64_t>((num + den - 1) / den);
}

// First sample of a known-length bin.
int64_t binStart(int64_t total, int64_t b) {
  return ceilDiv(Wide{b} * total, kWaveBins);
}

// The largest magnitude, found on integers in fixed-size blocks the
// compiler turns into vector code, and converted to float once.
float peakOf(std::span<const int16_t> samples, float peak) {
  constexpr size_t kBlock = 64;
  int32_t top = 0;
  size_t i = 0;
  for (; i + kBlock <= samples.size(); i += kBlock) {
    int32_t m = 0;
    for (size_t k = 0; k < kBlock; ++k) {
      const int32_t v = samples[i + k];
      m = std::max(m, v < 0 ? -v : v);
    }
    top = std::max(top, m);
  }
  for (; i < samples.size(); ++i) {
    const int32_t v = samples[i];
    top = std::max(top, v < 0 ? -v : v);
  }
  return std::max(peak, static_cast<float>(top) / 32768.0f);
}

int64_t durationMS(int64_t frames, int64_t rate) {
  return std::max<int64_t>(1, floorDiv(Wide{frames} * 1000, rate));
}

}  // namespace

void Envelope::Add16(std::span<const int16_t> samples) {
  for (const int16_t s : samples) {
    const float a = sampleMagnitude(s);
    if (a > Peak) Peak = a;
    ++InBin;
    ++Samples;
    if (InBin < PerBin) continue;
    Peaks.push_back(Peak);
    InBin = 0;
    Peak = 0;
    if (Peaks.size() < kEnvelopeBins) continue;
    const size_t half = kEnvelopeBins / 2;
    for (size_t j = 0; j < half; ++j)
      Peaks[j] = std::max(Peaks[2 * j], Peaks[2 * j + 1]);
    Peaks.resize(half);
    PerBin *= 2;
  }
}

std::vector<float> Envelope::Result(int count) const {
  if (Samples <= 0 || count < 1) return {};
  std::vector<float> out(static_cast<size_t>(count));
  const int64_t done = static_cast<int64_t>(Peaks.size());
  for (int i = 0; i < count; ++i) {
    const int64_t a = floorDiv(Wide{i} * Samples, count);
    const int64_t e = std::max(ceilDiv(Wide{i + 1} * Samples, count), a + 1);
    float m = 0;
    for (int64_t b = a / PerBin; b <= (e - 1) / PerBin; ++b) {
      // Past the complete bins lies only the bin still filling.
      m = std::max(m, b < done ? Peaks[static_cast<size_t>(b)] : Peak);
      if (b >= done) break;
    }
    out[static_cast<size_t>(i)] = m;
  }
  return out;
}

waveAccumulator newWaveAccumulator(int64_t rate, int64_t total) {
  waveAccumulator acc;
  acc.rate = rate;
  if (total >= 1 && total <= kMaxKnownTotal) {
    acc.total = total;
    acc.peaks.assign(kWaveBins, -1.0f);
  } else {
    acc.unknown = std::make_unique<Envelope>();
    acc.unknown->PerBin = 160;
    acc.unknown->Peaks.reserve(kEnvelopeBins);
  }
  return acc;
}

void waveAccumulator::add(std::span<const int16_t> in) {
  if (unknown) {
    unknown->Add16(in);
    samples = unknown->Samples;
    return;
  }
  if (total < 1 || peaks.size() != static_cast<size_t>(kWaveBins)) return;
  constexpr int last = kWaveBins - 1;
  while (!in.empty()) {
    // Bins too narrow to own a sample are stepped over; their place in the
    // seek bar is filled by the snapshot.
    while (bin < last && samples >= binStart(total, bin + 1))
      ++bin;
    // The last bin also absorbs whatever the stream delivers beyond its
    // announced length, so an optimistic total never loses the tail.
    const size_t take =
        bin == last
            ? in.size()
            : std::min<size_t>(in.size(), static_cast<size_t>(binStart(total, bin + 1) - samples));
    float& peak = peaks[static_cast<size_t>(bin)];
    peak = peakOf(in.first(take), std::max(peak, 0.0f));
    samples += static_cast<int64_t>(take);
    in = in.subspan(take);
  }
}

WaveData waveAccumulator::snapshot(bool final) const {
  const bool known = !unknown && total >= 1 && peaks.size() == static_cast<size_t>(kWaveBins);
  if (samples <= 0 || rate <= 0 || (!known && !unknown)) return {};
  WaveData out;
  if (known) {
    out.Peaks = peaks;
    for (int i = 0; i < kWaveBins; ++i) {
      float& p = out.Peaks[static_cast<size_t>(i)];
      // A bin the stream has moved past without a sample of its own is
      // silence; bins ahead stay unknown until the end says otherwise.
      if (p < 0 && (final || binStart(total, i) < samples)) p = 0;
    }
    out.Version = 1;
    out.DurationMS = durationMS(total, rate);
    return out;
  }
  // Without a length the bins cannot be placed until the stream ends.
  if (!final) return {};
  out.Peaks = unknown->Result(kWaveBins);
  out.Version = 1;
  out.DurationMS = durationMS(samples, rate);
  return out;
}

}  // namespace velton
