/*
 * Checks the visualizer's signal path against values worked out separately: the band table, the
 * window, both transforms, the level scale, and the frames that come out of raw samples. Most
 * signal tests build 16-bit PCM, run it through a fresh analyser with analyse(), and compare the
 * collected frames with closed-form answers. The analyser keeps history between Add calls, so
 * tests that must not influence each other each make their own. Random inputs use fixed seeds,
 * which makes a failure repeatable. The last tests cover frame blending and clamping, which need
 * no analyser.
 */
#include "visualizer/visualizer_dsp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "visualizer/vis_math.h"

namespace velton {
namespace {

constexpr double kHopMS = 1000.0 * kVisualHop / kVisualSampleRate;  // 33.333 ms
// A frame is stamped at the centre of its 2048-sample window, so the first one falls 1024 samples
// after the start.
constexpr double kFirstMS = 1000.0 * 1024 / kVisualSampleRate;      // 46.439 ms

// The analyser is large (five 16 KiB arrays); keep it off the test's stack.
std::unique_ptr<VisualDSP> newDSP(double startMS) {
  return std::make_unique<VisualDSP>(NewVisualDSP(startMS));
}

std::vector<VisualFrame> analyse(const std::vector<int16_t>& pcm, double startMS = 0) {
  auto dsp = newDSP(startMS);
  std::vector<VisualFrame> frames;
  dsp->Add(pcm, [&](const VisualFrame& f) { frames.push_back(f); });
  return frames;
}

// The clamp comes before the cast because 1.0 scales to 32768, one more than int16_t holds; it
// becomes 32767, while -1.0 reaches -32768 and 0.5 gives 16384.
int16_t toPCM(double x) {
  return static_cast<int16_t>(std::lround(std::clamp(x * 32768.0, -32768.0, 32767.0)));
}

std::vector<int16_t> sine(double hz, double amplitude, int samples) {
  std::vector<int16_t> pcm(samples);
  for (int i = 0; i < samples; ++i)
    pcm[i] = toPCM(amplitude * std::sin(2 * std::numbers::pi * hz * i / kVisualSampleRate));
  return pcm;
}

// Compares exactly, with no tolerance: silence must give true zeros, not merely small levels.
bool isZeroExceptTime(const VisualFrame& f) {
  VisualFrame zero;
  zero.MS = f.MS;
  return f.Bands == zero.Bands && f.Wave == zero.Wave && f.RMS == 0 && f.Peak == 0 && f.Bass == 0 &&
         f.Mid == 0 && f.Treble == 0 && f.Beat == 0;
}

// The band edges worked out here from the frequencies, independently of the
// analyser's own table.
std::pair<int, int> expectedBins(int band) {
  // The 32 bands split 40 Hz to 10 kHz (40 * 250) into equal ratios, each upper edge about 1.19
  // times the lower.
  const double lo = 40 * std::pow(250.0, band / 32.0);
  const double hi = 40 * std::pow(250.0, (band + 1) / 32.0);
  // A bin is 22050 / 2048 = 10.77 Hz wide. Band 0 runs from 40 to 47.5 Hz, or bins 3.7 to 4.4,
  // which round outwards to [3, 5). The end is exclusive, neighbouring bands may share a bin, and
  // the lower limit of 1 keeps the constant component in bin 0 out.
  int k0 = std::max(1, static_cast<int>(std::floor(lo * 2048 / 22050)));
  int k1 = static_cast<int>(std::ceil(hi * 2048 / 22050));
  if (k0 >= k1) k1 = k0 + 1;
  return {k0, std::min(k1, 1024)};
}

TEST(VisualDSPTest, BandTableFollowsTheLogarithmicEdges) {
  const auto& table = visualBandTable();
  for (int b = 0; b < kVisualBands; ++b) {
    const auto [k0, k1] = expectedBins(b);
    EXPECT_EQ(table[b].First, k0) << b;
    EXPECT_EQ(table[b].End, k1) << b;
  }
  // Written-out numbers for the first and last band, so that a mistake shared by the formula here
  // and the table would still show.
  EXPECT_EQ(table[0].First, 3);
  EXPECT_EQ(table[0].End, 5);
  EXPECT_EQ(table[31].First, 781);
  EXPECT_EQ(table[31].End, 929);
}

TEST(VisualDSPTest, WindowIsSymmetricHann) {
  auto dsp = newDSP(0);
  EXPECT_EQ(dsp->window[0], 0);
  // The symmetric form divides by 2047, so the last point returns to zero as the first does;
  // dividing by 2048 would leave it slightly above. It gets a tolerance because the cosine of a
  // rounded 2 pi need not be exactly 1.
  EXPECT_NEAR(dsp->window[2047], 0, 1e-15);
  for (int i = 0; i < 1024; ++i)
    EXPECT_NEAR(dsp->window[i], dsp->window[2047 - i], 1e-12) << i;
  EXPECT_NEAR(dsp->window[1023], 0.5 - 0.5 * std::cos(2 * std::numbers::pi * 1023 / 2047), 1e-15);
  // With a start of 0 this lies well over 180 ms before the first frame, so the refractory time
  // cannot suppress an early beat.
  EXPECT_EQ(dsp->lastBeatMS, -1000);
  EXPECT_EQ(dsp->count, 0);
  EXPECT_EQ(dsp->total, 0);
}

TEST(VisualDSPTest, FFTMatchesADirectTransform) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1);
  const struct {
    const char* name;
    std::function<std::complex<double>(int)> x;
  } cases[] = {
      {"impulse at 0", [](int i) { return std::complex<double>(i == 0 ? 1 : 0, 0); }},
      {"impulse at 5", [](int i) { return std::complex<double>(i == 5 ? 1 : 0, 0); }},
      {"cosine at bin 100",
       [](int i) {
         return std::complex<double>(std::cos(2 * std::numbers::pi * 100 * i / 2048), 0);
       }},
      {"complex noise", [&](int) { return std::complex<double>(u(rng), u(rng)); }},
  };
  std::vector<std::complex<double>> roots(2048);
  for (int n = 0; n < 2048; ++n)
    roots[n] = std::polar(1.0, -2 * std::numbers::pi * n / 2048);
  for (const auto& c : cases) {
    // The input is drawn once and kept. The noise case returns a new value on each call, and the
    // transform overwrites re and im, so the direct sum needs this untouched copy.
    std::vector<std::complex<double>> x(2048);
    for (int i = 0; i < 2048; ++i)
      x[i] = c.x(i);
    std::vector<double> re(2048), im(2048);
    for (int i = 0; i < 2048; ++i)
      re[i] = x[i].real(), im[i] = x[i].imag();
    visualFFT(re.data(), im.data());
    double worst = 0;
    for (int k = 0; k < 2048; ++k) {
      std::complex<double> want = 0;
      // The roots repeat every 2048 steps, so k * n is reduced to an index into the table.
      for (int n = 0; n < 2048; ++n)
        want += x[n] * roots[(static_cast<int64_t>(k) * n) % 2048];
      worst = std::max(worst, std::abs(want - std::complex<double>(re[k], im[k])));
    }
    EXPECT_LT(worst, 1e-9) << c.name;
  }
}

TEST(VisualDSPTest, RealTransformMatchesTheFullTransform) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(-1, 1);
  // An impulse at 1 lands only in the odd samples, which are packed as imaginary parts, so it
  // exercises the step that recombines the halves. Bin 1023 sits right beside the top bin.
  const struct {
    const char* name;
    std::function<double(int)> x;
  } cases[] = {
      {"impulse at 0", [](int i) { return i == 0 ? 1.0 : 0.0; }},
      {"impulse at 1", [](int i) { return i == 1 ? 1.0 : 0.0; }},
      {"constant", [](int) { return 0.25; }},
      {"sine at bin 512", [](int i) { return std::sin(2 * std::numbers::pi * 512 * i / 2048); }},
      {"sine at bin 1023", [](int i) { return std::sin(2 * std::numbers::pi * 1023 * i / 2048); }},
      {"noise", [&](int) { return u(rng); }},
  };
  for (const auto& c : cases) {
    std::vector<double> re(2048), im(2048, 0.0), pr(2048, 0.0), pi(2048, 0.0);
    for (int i = 0; i < 2048; ++i)
      re[i] = c.x(i);
    // Packs 2048 real samples into 1024 complex ones, even samples as real parts and odd ones as
    // imaginary. This must happen before visualFFT, which replaces re with its result.
    for (int i = 0; i < 1024; ++i)
      pr[i] = re[2 * i], pi[i] = re[2 * i + 1];
    visualFFT(re.data(), im.data());
    visualRealFFT(pr.data(), pi.data());
    // The spectrum of a real signal mirrors itself, so bins 0 to 1024 hold all of it; 1024 is
    // included because it is the Nyquist bin.
    for (int k = 0; k <= 1024; ++k) {
      EXPECT_NEAR(pr[k], re[k], 1e-9) << c.name << " bin " << k;
      EXPECT_NEAR(pi[k], im[k], 1e-9) << c.name << " bin " << k;
    }
  }
}

TEST(VisualDSPTest, FramesAreStampedAtWindowCentres) {
  // From 2048 samples on, the count is 1 + (samples - 2048) / 735, rounded down: 734 extra samples
  // still give one frame and 735 give two. The start time only shifts the stamps and may be
  // negative.
  const struct {
    int samples;
    double startMS;
    int frames;
  } cases[] = {
      {0, 0, 0},          {2047, 0, 0},
      {2048, 0, 1},       {2048 + 734, 0, 1},
      {2048 + 735, 0, 2}, {2048 + 735 * 29, 1500, 30},
      {2048, 60000, 1},   {2048 + 735 * 3, -250.5, 4},
  };
  for (const auto& c : cases) {
    const auto frames = analyse(std::vector<int16_t>(c.samples, 100), c.startMS);
    ASSERT_EQ(static_cast<int>(frames.size()), c.frames) << c.samples;
    for (size_t n = 0; n < frames.size(); ++n) {
      EXPECT_NEAR(frames[n].MS, c.startMS + kFirstMS + n * kHopMS, 1e-9) << c.samples << " " << n;
    }
    // Literal times, so that wrong rate or hop constants cannot cancel out between the analyser
    // and the expectation above.
    if (!frames.empty()) {
      EXPECT_NEAR(frames[0].MS - c.startMS, 46.4399, 0.0001);
    }
    if (frames.size() > 1) {
      EXPECT_NEAR(frames[1].MS - frames[0].MS, 33.3333, 0.0001);
    }
  }
}

TEST(VisualDSPTest, FeedingInPiecesGivesTheSameFrames) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> u(-20000, 20000);
  std::vector<int16_t> pcm(22050);
  for (auto& s : pcm)
    s = static_cast<int16_t>(u(rng));
  const auto whole = analyse(pcm, 10);
  // The sizes cover single samples, a piece that does not divide the hop, exactly one hop, and
  // 4096, where the first Add alone must deliver three frames.
  for (const size_t piece : {1u, 7u, 735u, 1000u, 4096u}) {
    auto dsp = newDSP(10);
    std::vector<VisualFrame> frames;
    for (size_t at = 0; at < pcm.size(); at += piece) {
      const size_t n = std::min(piece, pcm.size() - at);
      dsp->Add(std::span<const int16_t>(pcm.data() + at, n),
               [&](const VisualFrame& f) { frames.push_back(f); });
    }
    // An empty Add must not emit a frame; an extra one would break the size check below.
    dsp->Add({}, [&](const VisualFrame& f) { frames.push_back(f); });
    ASSERT_EQ(frames.size(), whole.size()) << piece;
    for (size_t i = 0; i < frames.size(); ++i) {
      // Equality is exact, since the way samples are split between calls must not alter the
      // arithmetic at all.
      EXPECT_EQ(frames[i].MS, whole[i].MS);
      EXPECT_EQ(frames[i].Bands, whole[i].Bands);
      EXPECT_EQ(frames[i].Beat, whole[i].Beat);
    }
  }
}

TEST(VisualDSPTest, SilenceAndConstantsGiveZeroFramesAndNoBeats) {
  const struct {
    const char* name;
    std::function<int16_t(int)> sample;
  } cases[] = {
      {"zero", [](int) -> int16_t { return 0; }},
      {"small constant", [](int) -> int16_t { return 3; }},
      {"constant", [](int) -> int16_t { return 1000; }},
      {"lowest", [](int) -> int16_t { return -32768; }},
      // Below the silence gate (RMS about -90 dBFS) but not zero.
      {"one-step ticks", [](int i) -> int16_t { return i % 100 == 0 ? 1 : 0; }},
  };
  for (const auto& c : cases) {
    std::vector<int16_t> pcm(kVisualSampleRate * 3);
    for (int i = 0; i < static_cast<int>(pcm.size()); ++i)
      pcm[i] = c.sample(i);
    const auto frames = analyse(pcm, 0);
    // 3 s is 66150 samples, and 1 + (66150 - 2048) / 735 rounds down to 88.
    ASSERT_EQ(frames.size(), 88u) << c.name;
    for (const auto& f : frames)
      EXPECT_TRUE(isZeroExceptTime(f)) << c.name << " at " << f.MS;
  }
}

TEST(VisualDSPTest, LoudnessFiguresOfASquareWave) {
  // +-A around an offset: the mean is removed, so RMS and Peak are A and the
  // trace swings between -A and +A.
  std::vector<int16_t> pcm(kVisualSampleRate);
  for (int i = 0; i < kVisualSampleRate; ++i)
    pcm[i] = static_cast<int16_t>(4000 + ((i / 50) % 2 ? 8192 : -8192));
  const auto frames = analyse(pcm);
  ASSERT_FALSE(frames.empty());
  const VisualFrame& f = frames[5];
  // Whole periods of 100 samples are 2000 of the 2048, so the mean is off a little.
  EXPECT_NEAR(f.RMS, 0.25, 0.01);
  // The 48 samples left over can shift the mean by at most 48 / 2048 * 0.25, about 0.006, well
  // inside these tolerances.
  EXPECT_NEAR(f.Peak, 0.25, 0.03);
  for (float w : f.Wave)
    EXPECT_NEAR(std::abs(w), 0.25, 0.03);
  // Bass, Mid and Treble are plain averages over 10, 13 and 9 bands, with the splits near 225 Hz
  // and 2.1 kHz.
  float bass = 0, mid = 0, treble = 0;
  for (int b = 0; b < 10; ++b)
    bass += f.Bands[b];
  for (int b = 10; b < 23; ++b)
    mid += f.Bands[b];
  for (int b = 23; b < 32; ++b)
    treble += f.Bands[b];
  EXPECT_NEAR(f.Bass, bass / 10, 1e-6);
  EXPECT_NEAR(f.Mid, mid / 13, 1e-6);
  EXPECT_NEAR(f.Treble, treble / 9, 1e-6);
}

TEST(VisualDSPTest, WaveIsTheNewestQuarterEveryFourthSample) {
  // On a ramp every sample has its own value, so each trace point reveals which sample it was
  // taken from. Point 0 is sample 1536: 512 plus the removed 0.5, over 32768. Point 127 is sample
  // 2044.
  std::vector<int16_t> pcm(2048);
  for (int i = 0; i < 2048; ++i)
    pcm[i] = static_cast<int16_t>(i - 1024);
  const auto frames = analyse(pcm);
  ASSERT_EQ(frames.size(), 1u);
  // Mean of (i - 1024) over the window is -0.5.
  for (int j = 0; j < 128; ++j)
    EXPECT_NEAR(frames[0].Wave[j], (1536 + 4 * j - 1024 + 0.5) / 32768.0, 1e-7) << j;
}

TEST(VisualDSPTest, LevelMapping) {
  // The scale is linear in decibels, 1 + dB / 72, held to 0..1: -36 dB gives 0.5 and -18 dB gives
  // 0.75. Zero, negative and NaN amplitudes must all read 0.
  const struct {
    double amplitude;
    float want;
  } cases[] = {
      {0, 0},
      {-1, 0},
      {0.00001, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::pow(10.0, -72.0 / 20), 0},
      {std::pow(10.0, -80.0 / 20), 0},
      {std::pow(10.0, -36.0 / 20), 0.5f},
      {std::pow(10.0, -18.0 / 20), 0.75f},
      {1, 1},
      {2, 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(visLevel(c.amplitude), c.want, 1e-6) << c.amplitude;
}

// A sine exactly on bin k has its main lobe on k - 1, k, k + 1; the bands
// holding bin k read the sine's level, bands that hold none of the three
// read nothing above the floor.
TEST(VisualDSPTest, SineLandsInTheBandOfItsBin) {
  constexpr float kFloor = 0.25f;  // -54 dB below the sine
  // The quieter levels follow the 72 dB scale: 0.015849 is -36 dB, hence 0.5, and 0.5 is -6.02 dB,
  // hence 0.9164.
  const struct {
    int bin;
    double amplitude;
    float level;
  } cases[] = {
      {4, 1, 1},           {9, 1, 1},   {20, 1, 1},  {46, 1, 1},  {93, 1, 1},
      {186, 1, 1},         {372, 1, 1}, {500, 1, 1}, {850, 1, 1}, {120, 0.015849, 0.5f},
      {300, 0.5, 0.9164f},
  };
  const auto& table = visualBandTable();
  for (const auto& c : cases) {
    // A frequency exactly on a bin completes whole cycles in the window, which keeps the energy in
    // the main lobe and makes the RMS come out at amplitude / sqrt(2).
    const double hz = c.bin * static_cast<double>(kVisualSampleRate) / kVisualFFTSize;
    const auto frames = analyse(sine(hz, c.amplitude * 32767.0 / 32768.0, 2048 + 735 * 4));
    ASSERT_EQ(frames.size(), 5u);
    const VisualFrame& f = frames.back();
    int holding = 0;
    for (int b = 0; b < kVisualBands; ++b) {
      const bool holds = table[b].First <= c.bin && c.bin < table[b].End;
      // Bands that touch only bin k - 1 or k + 1 pick up the sides of the lobe, so they are held
      // to neither limit.
      const bool near = table[b].First <= c.bin + 1 && c.bin - 1 < table[b].End;
      if (holds) {
        ++holding;
        EXPECT_NEAR(f.Bands[b], c.level, 0.01) << hz << " Hz, band " << b;
      } else if (!near) {
        EXPECT_LT(f.Bands[b], kFloor) << hz << " Hz, band " << b;
      }
    }
    // At least one rather than exactly one, because low bands overlap: bin 4 belongs to both band
    // 0 and band 1.
    EXPECT_GE(holding, 1) << hz;
    EXPECT_NEAR(f.RMS, c.amplitude / std::sqrt(2.0), 0.01 * c.amplitude) << hz;
    EXPECT_EQ(f.Beat, 0) << hz << " a steady tone is no beat";
  }
}

// Full-scale clicks (a 2 ms decaying burst) at 120 BPM over silence.
TEST(VisualDSPTest, ClickTrainBeatsAtTheClicks) {
  // The odd offsets move the clicks off the hop grid, and each first click comes late enough that
  // silent frames precede it. Start times other than 0 show that beat detection does not depend on
  // absolute time.
  const struct {
    double startMS;
    int firstClick;  // samples
  } cases[] = {{0, 11025}, {0, 11025 + 300}, {60000, 5000}, {1234.5, 22050 + 77}};
  for (const auto& c : cases) {
    constexpr int period = kVisualSampleRate / 2;
    std::vector<int16_t> pcm(kVisualSampleRate * 10);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> clickMS;
    // The margin of 64 keeps the whole 44-sample burst inside the buffer.
    for (int at = c.firstClick; at + 64 < static_cast<int>(pcm.size()); at += period) {
      clickMS.push_back(c.startMS + 1000.0 * at / kVisualSampleRate);
      for (int i = 0; i < 44; ++i)
        pcm[at + i] = toPCM(u(rng) * std::exp(-i / 10.0));
    }
    const auto frames = analyse(pcm, c.startMS);
    // Frames are indexed by their position in the stream; a click belongs
    // to the frame whose centre is nearest to it.
    std::vector<int> beatFrames;
    for (size_t n = 0; n < frames.size(); ++n)
      if (frames[n].Beat > 0) beatFrames.push_back(static_cast<int>(n));
    ASSERT_EQ(beatFrames.size(), clickMS.size()) << c.firstClick;
    for (size_t i = 0; i < beatFrames.size(); ++i) {
      // For a click at sample 11025 this is (500 - 46.44) / 33.33 = 13.6, so frame 14.
      const int nearest =
          static_cast<int>(std::lround((clickMS[i] - c.startMS - kFirstMS) / kHopMS));
      // A click stays inside the 2048-sample window for two or three hops of 735, so its rise may
      // show one frame away from the nearest centre.
      EXPECT_LE(std::abs(beatFrames[i] - nearest), 1)
          << "click " << i << " at " << clickMS[i] << " beat at " << frames[beatFrames[i]].MS;
      if (i > 0) {
        EXPECT_GT(frames[beatFrames[i]].MS - frames[beatFrames[i - 1]].MS, 180);
      }
    }
  }
}

// A second onset inside the refractory time after a beat is no beat.
TEST(VisualDSPTest, NoBeatInsideTheRefractoryTime) {
  const struct {
    double gapMS;
    int beats;
  } cases[] = {{100, 1}, {150, 1}, {250, 2}, {400, 2}};
  // The gaps lie on both sides of the 180 ms limit, so the second burst is swallowed at 100 and
  // 150 ms and counted at 250 and 400.
  for (const auto& c : cases) {
    std::vector<int16_t> pcm(kVisualSampleRate * 3);
    // Tone bursts of 40 ms at different pitches, so the second is a fresh
    // rise in its own bands.
    const int first = kVisualSampleRate;
    // Even the shortest gap, 2205 samples, exceeds the 882-sample burst, so the second burst never
    // overwrites the first.
    const int second = first + static_cast<int>(c.gapMS * kVisualSampleRate / 1000);
    for (int i = 0; i < 882; ++i) {
      pcm[first + i] = toPCM(0.9 * std::sin(2 * std::numbers::pi * 200 * i / kVisualSampleRate));
      pcm[second + i] = toPCM(0.9 * std::sin(2 * std::numbers::pi * 3000 * i / kVisualSampleRate));
    }
    const auto frames = analyse(pcm);
    int beats = 0;
    double last = -1e9;
    // Starts at 1 because the rise is measured against the frame before.
    for (size_t n = 1; n < frames.size(); ++n) {
      const VisualFrame& f = frames[n];
      if (f.Beat <= 0) continue;
      ++beats;
      EXPECT_GT(f.MS - last, 180) << c.gapMS;
      // The strength is nine times the mean rise of the band levels.
      double flux = 0;
      // Only rising bands count; without the floor at zero, the fading first burst would cancel
      // part of the second one's rise.
      for (int b = 0; b < kVisualBands; ++b)
        flux += std::max(0.0, static_cast<double>(f.Bands[b]) - frames[n - 1].Bands[b]);
      EXPECT_NEAR(f.Beat, std::min(1.0, 9 * flux / kVisualBands), 1e-6) << c.gapMS;
      last = f.MS;
    }
    EXPECT_EQ(beats, c.beats) << c.gapMS;
  }
}

TEST(VisualDSPTest, BlendVisualFrames) {
  VisualFrame a, b;
  a.MS = 1000;
  b.MS = 1033.5;
  for (int i = 0; i < kVisualBands; ++i)
    a.Bands[i] = 0.25f, b.Bands[i] = 0.75f;
  for (int i = 0; i < kVisualWavePoints; ++i)
    a.Wave[i] = -0.5f, b.Wave[i] = 0.5f;
  a.RMS = 0.1f, b.RMS = 0.3f;
  a.Peak = 0.2f, b.Peak = 0.6f;
  a.Bass = 0, b.Bass = 1;
  a.Mid = 1, b.Mid = 0;
  a.Treble = 0.5f, b.Treble = 0.5f;
  a.Beat = 0, b.Beat = 0.8f;
  // Values of t outside 0..1 are held to the nearer end, and NaN yields the second frame.
  const struct {
    double t;
    double ms;
    float band, wave, rms, beat;
  } cases[] = {
      {0, 1000, 0.25f, -0.5f, 0.1f, 0},
      {0.5, 1016.75, 0.5f, 0, 0.2f, 0.4f},
      {1, 1033.5, 0.75f, 0.5f, 0.3f, 0.8f},
      {-1, 1000, 0.25f, -0.5f, 0.1f, 0},
      {2, 1033.5, 0.75f, 0.5f, 0.3f, 0.8f},
      {std::numeric_limits<double>::quiet_NaN(), 1033.5, 0.75f, 0.5f, 0.3f, 0.8f},
  };
  for (const auto& c : cases) {
    const VisualFrame f = BlendVisualFrames(a, b, c.t);
    EXPECT_DOUBLE_EQ(f.MS, c.ms) << c.t;
    for (float v : f.Bands)
      EXPECT_FLOAT_EQ(v, c.band) << c.t;
    for (float v : f.Wave)
      EXPECT_FLOAT_EQ(v, c.wave) << c.t;
    EXPECT_FLOAT_EQ(f.RMS, c.rms) << c.t;
    EXPECT_FLOAT_EQ(f.Beat, c.beat) << c.t;
  }
  // The ends come back exactly.
  const VisualFrame at0 = BlendVisualFrames(a, b, 0), at1 = BlendVisualFrames(a, b, 1);
  // Exact equality here, where the loop above allowed float rounding. Mid falls while Bass rises,
  // so both directions are covered.
  EXPECT_EQ(at0.Bands, a.Bands);
  EXPECT_EQ(at0.Peak, a.Peak);
  EXPECT_EQ(at0.Mid, a.Mid);
  EXPECT_EQ(at1.Wave, b.Wave);
  EXPECT_EQ(at1.Peak, b.Peak);
  EXPECT_EQ(at1.Bass, b.Bass);
  EXPECT_EQ(at1.Treble, b.Treble);
}

TEST(VisualDSPTest, Clamp) {
  // The last row has a lower limit other than zero, so limits fixed at 0 and 1 would fail.
  const struct {
    double v, lo, hi, want;
  } cases[] = {{0.5, 0, 1, 0.5}, {-2, 0, 1, 0}, {3, 0, 1, 1}, {9 * 0.2, 0, 1, 1}, {5, 2, 7, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(visClamp(c.v, c.lo, c.hi), c.want) << c.v;
}

}  // namespace
}  // namespace velton
