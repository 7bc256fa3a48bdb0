/*
 * These tests reduce 16-bit samples to peak magnitudes between 0 and 1 in two ways. An Envelope
 * needs no length in advance: it closes a bin after a fixed number of samples and folds
 * neighbouring bins together, doubling their width, when it is full. A waveAccumulator with a
 * usable total places each sample straight into one of 2048 bins, and otherwise hands the samples
 * to an Envelope. Samples go in as blocks whose borders need not match the bins, and Result or
 * snapshot reads the waveform out. The levels fed in are exact binary fractions, so floats are
 * compared for equality.
 */
#include "wave/envelope.h"

#include <gtest/gtest.h>

#include <vector>

namespace velton {
namespace {

std::vector<int16_t> Repeat(int16_t value, size_t n) {
  return std::vector<int16_t>(n, value);
}

// A magnitude that is exact on the 0..1 scale, for readable expectations.
int16_t Level(float magnitude) {
  // The magnitude must stay below 1: 0.25 gives 8192, but 1.0 would give 32768, which int16_t
  // cannot hold. Tests that need full scale write -32768 instead.
  return static_cast<int16_t>(magnitude * 32768);
}

TEST(SampleMagnitude, Scale) {
  struct Case {
    int16_t sample;
    float want;
  };
  // The divisor is 32768 on both sides of zero, so only the lowest sample reaches 1.0 and the
  // highest positive one stays just below it.
  const Case cases[] = {
      {0, 0.0f}, {16384, 0.5f}, {-16384, 0.5f}, {32767, 32767.0f / 32768}, {-32768, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sampleMagnitude(c.sample), c.want) << c.sample;
}

TEST(Envelope, FillsBinsAndKeepsTheRunningPeak) {
  Envelope e;
  std::vector<int16_t> s = Repeat(Level(0.25f), 160);
  // One louder sample inside the first bin must decide its peak, and its negative sign must not
  // matter.
  s[7] = -16384;
  e.Add16(s);
  e.Add16(Repeat(Level(0.125f), 10));
  EXPECT_EQ(e.Samples, 170);
  ASSERT_EQ(e.Peaks.size(), 1u);
  EXPECT_EQ(e.Peaks[0], 0.5f);
  EXPECT_EQ(e.InBin, 10);
  // The running peak starts afresh with each bin: it is 0.125 from the last ten samples, with
  // nothing left of the 0.5 before them.
  EXPECT_EQ(e.Peak, 0.125f);
  EXPECT_EQ(e.PerBin, 160);
}

TEST(Envelope, FoldsPairsWhenFull) {
  Envelope e;
  // Bin k holds the level k % 3 / 4, so each fold has a known answer.
  for (int k = 0; k < 4096; ++k)
    e.Add16(Repeat(Level(static_cast<float>(k % 3) / 4), 160));
  // 4096 bins of 160 samples are 655,360 samples. Completing the last bin triggers the fold, so
  // 2048 bins of 320 remain and no bin is half filled.
  EXPECT_EQ(e.Samples, 655360);
  EXPECT_EQ(e.PerBin, 320);
  EXPECT_EQ(e.InBin, 0);
  ASSERT_EQ(e.Peaks.size(), 2048u);
  for (int j = 0; j < 2048; ++j) {
    // After the fold, bin j holds the larger of the old bins 2j and 2j+1. For j = 1 these are bins
    // 2 and 3 with levels 0.5 and 0, so 0.5 is expected.
    const float want =
        std::max(static_cast<float>((2 * j) % 3) / 4, static_cast<float>((2 * j + 1) % 3) / 4);
    ASSERT_EQ(e.Peaks[static_cast<size_t>(j)], want) << j;
  }
}

TEST(Envelope, ResultEdges) {
  Envelope empty;
  // Without samples the result is empty, not 2048 zeros, so a caller can tell no sound from
  // silence.
  EXPECT_TRUE(empty.Result(2048).empty());

  Envelope e;
  // Three samples complete no bin, so whatever Result gives comes from the running peak alone.
  e.Add16(Repeat(Level(0.5f), 3));
  EXPECT_TRUE(e.Result(0).empty());
  EXPECT_TRUE(e.Result(-1).empty());
  // More outputs than samples: every output still covers one sample.
  const auto r = e.Result(8);
  ASSERT_EQ(r.size(), 8u);
  for (const float v : r)
    EXPECT_EQ(v, 0.5f);
}

TEST(Envelope, ResultSpreadsBinsOverOutputs) {
  // 720 samples: four complete bins of 160 and half of a fifth.
  Envelope e;
  for (const float l : {0.125f, 0.5f, 0.25f, 0.0f})
    e.Add16(Repeat(Level(l), 160));
  // These 80 samples stay in the running peak, which Result has to treat as a fifth bin.
  e.Add16(Repeat(Level(0.375f), 80));
  ASSERT_EQ(e.Peaks.size(), 4u);

  struct Case {
    int count;
    std::vector<float> want;
  };
  // A bin that straddles a border counts for both outputs. With two outputs, bin 2 (samples 320 to
  // 479) lies across sample 360: the first output takes the maximum of 0.125, 0.5 and 0.25, the
  // second that of 0.25, 0 and 0.375.
  const Case cases[] = {
      {1, {0.5f}},
      // [0,360) covers bins 0..2, [360,720) bins 2..4 (4 being the one filling).
      {2, {0.5f, 0.375f}},
      // Uneven split, ends rounded up: [0,103) [102,206) [205,309) [308,412)
      // [411,515) [514,618) [617,720).
      {7, {0.125f, 0.5f, 0.5f, 0.5f, 0.25f, 0.0f, 0.375f}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(e.Result(c.count), c.want) << c.count;
}

TEST(WaveAccumulator, Modes) {
  struct Case {
    int64_t total;
    bool known;
  };
  // Totals from 1 to 2^50 inclusive select the known-length mode; anything outside counts as an
  // unknown length and is stored as 0.
  const Case cases[] = {
      {1, true},  {4096, true}, {int64_t{1} << 50, true},
      {0, false}, {-1, false},  {(int64_t{1} << 50) + 1, false},
  };
  for (const auto& c : cases) {
    const waveAccumulator acc = newWaveAccumulator(44100, c.total);
    EXPECT_EQ(acc.unknown == nullptr, c.known) << c.total;
    if (c.known) {
      EXPECT_EQ(acc.total, c.total);
      // A peak of -1 marks a bin that no sample has reached, which keeps it apart from real
      // silence at 0.
      EXPECT_EQ(acc.peaks, std::vector<float>(2048, -1.0f));
    } else {
      EXPECT_EQ(acc.total, 0);
      EXPECT_TRUE(acc.peaks.empty());
      EXPECT_EQ(acc.unknown->PerBin, 160);
      EXPECT_GE(acc.unknown->Peaks.capacity(), 4096u);
    }
  }
}

TEST(WaveAccumulator, KnownLengthFillsBinsInOrder) {
  // 4096 samples over 2048 bins make two per bin, and at 1000 samples a second each sample lasts
  // one millisecond.
  waveAccumulator acc = newWaveAccumulator(1000, 4096);
  acc.add(std::vector<int16_t>{Level(0.25f), -16384, Level(0.125f)});
  EXPECT_EQ(acc.samples, 3);
  EXPECT_EQ(acc.peaks[0], 0.5f);
  EXPECT_EQ(acc.peaks[1], 0.125f);

  // The duration comes from the announced total, not from the three samples received, so it is
  // already 4096 ms here. Bin 1 shows its peak although only half of it has arrived.
  const WaveData partial = acc.snapshot(false);
  EXPECT_EQ(partial.Version, 1);
  EXPECT_EQ(partial.DurationMS, 4096);
  ASSERT_EQ(partial.Peaks.size(), 2048u);
  EXPECT_EQ(partial.Peaks[0], 0.5f);
  EXPECT_EQ(partial.Peaks[1], 0.125f);
  for (size_t i = 2; i < 2048; ++i)
    ASSERT_EQ(partial.Peaks[i], -1.0f) << i;

  // The fourth sample completes bin 1; the fifth opens bin 2.
  acc.add(std::vector<int16_t>{Level(0.375f), Level(0.0625f)});
  EXPECT_EQ(acc.peaks[1], 0.375f);
  EXPECT_EQ(acc.peaks[2], 0.0625f);

  // The final snapshot turns bins that were never reached from -1 into 0, because no more samples
  // will come for them.
  const WaveData done = acc.snapshot(true);
  EXPECT_EQ(done.Peaks[2], 0.0625f);
  for (size_t i = 3; i < 2048; ++i)
    ASSERT_EQ(done.Peaks[i], 0.0f) << i;
}

TEST(WaveAccumulator, ShortStreamSkipsNarrowBins) {
  // 1000 samples over 2048 bins: about half the bins start where the next
  // one does and own no sample.
  waveAccumulator acc = newWaveAccumulator(8000, 1000);
  for (int k = 0; k < 1000; k += 7) {
    // The last block has 6 samples, as 142 blocks of 7 make 994.
    const size_t n = std::min(7, 1000 - k);
    acc.add(Repeat(Level(0.5f), n));
  }
  EXPECT_EQ(acc.samples, 1000);

  const WaveData partial = acc.snapshot(false);
  const WaveData done = acc.snapshot(true);
  EXPECT_EQ(done.DurationMS, 125);
  int empty = 0;
  for (int b = 0; b < 2048; ++b) {
    // Bin b starts at b * 1000 / 2048 rounded up. Bins 0 to 3 start at samples 0, 1, 1 and 2, so
    // bin 1 is empty and sample 1 belongs to bin 2.
    const int64_t start = (int64_t{b} * 1000 + 2047) / 2048;
    const int64_t end = (int64_t{b + 1} * 1000 + 2047) / 2048;
    const size_t i = static_cast<size_t>(b);
    if (start < end) {
      ASSERT_EQ(done.Peaks[i], 0.5f) << b;
      continue;
    }
    ++empty;
    // The accumulator itself keeps -1 in a skipped bin; only the snapshot shows it as 0.
    ASSERT_EQ(acc.peaks[i], -1.0f) << b;
    ASSERT_EQ(done.Peaks[i], 0.0f) << b;
    // Passed bins read as silence already; the one at the very end has not
    // been passed by any sample yet.
    ASSERT_EQ(partial.Peaks[i], start < 1000 ? 0.0f : -1.0f) << b;
  }
  // With fewer samples than bins, each sample has a bin to itself, which leaves 1048 bins empty.
  EXPECT_EQ(empty, 2048 - 1000);
}

TEST(WaveAccumulator, SamplesBeyondTheTotalGoToTheLastBin) {
  waveAccumulator acc = newWaveAccumulator(100, 2048);
  acc.add(Repeat(Level(0.125f), 2047));
  // The first of these is sample 2047, the last one within the total. The other three lie beyond
  // it and must still raise the last bin instead of indexing past the end.
  acc.add(std::vector<int16_t>{Level(0.25f), Level(0.25f), -32768, Level(0.5f)});
  EXPECT_EQ(acc.samples, 2051);
  EXPECT_EQ(acc.bin, 2047);
  EXPECT_EQ(acc.peaks[2046], 0.125f);
  EXPECT_EQ(acc.peaks[2047], 1.0f);
  // 2048 samples at 100 a second are 20,480 ms; the three extra samples do not lengthen the
  // duration.
  EXPECT_EQ(acc.snapshot(true).DurationMS, 20480);
}

TEST(WaveAccumulator, UnknownLength) {
  waveAccumulator acc = newWaveAccumulator(48000, 0);
  std::vector<int16_t> s = Repeat(Level(0.125f), 10);
  s[4] = -32768;
  acc.add(s);
  EXPECT_EQ(acc.samples, 10);

  // Until the end is known, samples cannot be spread over the outputs, so a partial snapshot has
  // Version 0 and no peaks.
  const WaveData partial = acc.snapshot(false);
  EXPECT_EQ(partial.Version, 0);
  EXPECT_TRUE(partial.Peaks.empty());

  // Ten samples never complete a bin: every output is the running peak.
  const WaveData done = acc.snapshot(true);
  EXPECT_EQ(done.Version, 1);
  // Ten samples at 48 kHz last about 0.2 ms. The duration is raised to 1 ms rather than cut to 0.
  EXPECT_EQ(done.DurationMS, 1);
  EXPECT_EQ(done.Peaks, std::vector<float>(2048, 1.0f));
}

TEST(WaveAccumulator, UnknownLengthFolds) {
  waveAccumulator acc = newWaveAccumulator(44100, -1);
  // A block of 65,536 samples is 409.6 bins of 160, so blocks end in the middle of bins; ten of
  // them fill exactly 4096 bins and cause one fold.
  const std::vector<int16_t> block = Repeat(Level(0.25f), 65536);
  for (int k = 0; k < 10; ++k)
    acc.add(block);
  EXPECT_EQ(acc.samples, 655360);
  EXPECT_EQ(acc.unknown->PerBin, 320);
  EXPECT_EQ(acc.unknown->Peaks.size(), 2048u);
  const WaveData done = acc.snapshot(true);
  EXPECT_EQ(done.DurationMS, 655360 * 1000 / 44100);
  EXPECT_EQ(done.Peaks, std::vector<float>(2048, 0.25f));
}

TEST(WaveAccumulator, NothingToShow) {
  struct Case {
    const char* name;
    int64_t rate;
    int64_t total;
    bool feed;
  };
  const Case cases[] = {
      {"no samples, known", 44100, 4096, false},
      {"no samples, unknown", 44100, 0, false},
      {"no rate", 0, 4096, true},
      {"negative rate", -1, 0, true},
  };
  for (const auto& c : cases) {
    waveAccumulator acc = newWaveAccumulator(c.rate, c.total);
    if (c.feed) acc.add(Repeat(Level(0.5f), 5));
    // Neither kind of snapshot may show a waveform when there is no sample or no usable rate.
    for (const bool final : {false, true}) {
      const WaveData d = acc.snapshot(final);
      EXPECT_EQ(d.Version, 0) << c.name;
      EXPECT_TRUE(d.Peaks.empty()) << c.name;
      EXPECT_EQ(d.DurationMS, 0) << c.name;
    }
  }
  // A record never set up has neither mode.
  waveAccumulator bare;
  // The rate is set so that the missing mode is the only reason left for an empty result. Adding
  // samples must also cope with having neither bins nor an Envelope.
  bare.rate = 44100;
  bare.add(Repeat(Level(0.5f), 5));
  EXPECT_EQ(bare.snapshot(true).Version, 0);
}

}  // namespace
}  // namespace velton
