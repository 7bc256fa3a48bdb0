#include "engine/pcm_timing.h"

#include <algorithm>
#include <cmath>

#include "engine/ogg_timing.h"

namespace velton {

namespace {

// The first Vorbis packets only prime the decoder and the engine drops what
// they give, a number of samples that follows no rule found so far; these
// are measured on files of libvorbis at each common rate (quality and
// channels change nothing). Another rate takes the nearest one's.
double vorbisLeadMS(uint32_t rate) {
  static constexpr struct {
    uint32_t rate;
    double samples;
  } leads[] = {{8000, 256},  {11025, 512},  {16000, 384}, {22050, 896},
               {32000, 576}, {44100, 1600}, {48000, 1600}};
  if (rate == 0) rate = 44100;
  auto best = leads[0];
  for (const auto& l : leads) {
    if (std::abs(static_cast<double>(l.rate) - rate) <
        std::abs(static_cast<double>(best.rate) - rate))
      best = l;
  }
  return 1000.0 * best.samples / rate;
}
// The engine's Ogg demuxer starts an Opus stream 80 ms in and then drops the
// stream's own pre-skip on top.
constexpr double kOpusLeadMS = 80;
// AAC's first frame primes the decoder and is dropped; 1024 samples.
constexpr double kAACFrame = 1024;
// The MPEG audio decoder's delay, which the engine takes off after a start.
constexpr double kMPEGDecoderDelay = 529;

PCMStartPlan fromStart(double firstMS) {
  PCMStartPlan p;
  p.FirstSampleMS = firstMS;
  return p;
}

double fromStartMS(const MediaContainer& c) {
  switch (c.kind) {
    case MediaContainer::Vorbis:
      return vorbisLeadMS(c.Rate);
    case MediaContainer::Opus:
      return kOpusLeadMS - c.PreSkip / 48.0;
    case MediaContainer::MP4:
      return c.Rate > 0 ? 1000 * kAACFrame / c.Rate : 1000 * kAACFrame / 44100;
    case MediaContainer::MP3:
      // Measured at 22.05 kHz: the half-rate versions start one frame in.
      return c.Rate > 0 && c.FrameSamples == 576 ? 1000.0 * c.FrameSamples / c.Rate : 0;
    default:
      return 0;
  }
}

// A start on a grid of step ms whose point n holds sample time n · step −
// back, where the engine lands on point floor(T / step) + lead when asked for
// T. It is asked for the middle of a cell, so that a rounding of its own
// cannot move it a whole step.
PCMStartPlan onGrid(double at, double step, double back, int64_t lead, bool avformat) {
  // The last grid point at or before at: n = floor((at + back) / step).
  const double n = std::floor((at + back) / step);
  if (n < 1) return {};
  PCMStartPlan p;
  p.EngineStartMS = std::llround((n - static_cast<double>(lead) + 0.5) * step);
  p.Avformat = avformat;
  p.FirstSampleMS = n * step - back;
  return p;
}

}  // namespace

PCMStartPlan pcmStartPlan(const MediaContainer& c, int64_t atMS,
                          const std::function<PCMPageSpan(double ms)>& page) {
  const double at = static_cast<double>(std::max<int64_t>(0, atMS));
  const PCMStartPlan start = fromStart(fromStartMS(c));
  if (atMS <= 0) return start;
  switch (c.kind) {
    case MediaContainer::WAV:
      if (!c.PlainWAV) return start;
      return {atMS, false, at};
    case MediaContainer::MP3: {
      // Only a constant bit rate maps time to bytes the way the engine
      // assumes; its Info header also has the engine take the encoder's
      // delay off. The frame after the one holding T is where it lands.
      if (!c.ConstantInfo || c.Rate == 0 || c.FrameSamples == 0) return start;
      const PCMStartPlan p =
          onGrid(at, 1000.0 * c.FrameSamples / c.Rate, 1000 * kMPEGDecoderDelay / c.Rate, 1, false);
      return p.EngineStartMS > 0 ? p : start;
    }
    case MediaContainer::FLAC: {
      if (c.BlockFrames == 0 || c.Rate == 0) return start;
      const PCMStartPlan p = onGrid(at, 1000.0 * c.BlockFrames / c.Rate, 0, 0, true);
      return p.EngineStartMS > 0 ? p : start;
    }
    case MediaContainer::MP4: {
      if (c.Rate == 0) return start;
      // The engine's own MP4 demuxer sometimes starts ten frames early;
      // libavformat's lands on the first frame at or after T.
      const PCMStartPlan p = onGrid(at, 1000 * kAACFrame / c.Rate, 0, 1, true);
      // The first frame of all is the priming one, which is never delivered.
      return p.EngineStartMS > 0 && p.FirstSampleMS >= start.FirstSampleMS ? p : start;
    }
    case MediaContainer::Opus: {
      if (!page) return start;
      const PCMPageSpan s = page(at);
      if (!s.Found || s.BeginMS <= 0 || s.EndMS <= s.BeginMS) return start;
      PCMStartPlan p;
      p.EngineStartMS = std::llround((s.BeginMS + s.EndMS) / 2);
      p.Avformat = true;
      p.FirstSampleMS = s.BeginMS;
      return p;
    }
    default:
      return start;
  }
}

PCMStartPlan pcmStartPlanFor(const std::string& path, int64_t atMS) {
  const MediaContainer c = mediaContainerFor(path);
  return pcmStartPlan(c, atMS, [&](double ms) {
    // The libavformat demuxer ends a chained file at a start past its first
    // link; such a file is decoded from its start.
    if (!seekPlanFor(path).Avformat) return PCMPageSpan{};
    // Opus positions count 48 kHz samples from before the pre-skip.
    const int64_t granule = std::llround(ms * 48) + c.PreSkip;
    const OggPageSpan s = oggPageAround(path, granule);
    PCMPageSpan span;
    span.Found = s.Found;
    span.BeginMS = (static_cast<double>(s.Begin) - c.PreSkip) / 48;
    span.EndMS = (static_cast<double>(s.End) - c.PreSkip) / 48;
    return span;
  });
}

}  // namespace velton
