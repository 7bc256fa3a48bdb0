#include "engine/pcm_timing.h"

#include <algorithm>

namespace velton {

namespace {

// The first Vorbis and AAC packets only prime their decoders; the engine
// drops what they give, a fixed number of source samples.
constexpr double kVorbisLeadSamples = 1600;
constexpr double kAACLeadSamples = 1024;
// An MP4 file's sample rate sits deep in its index; music is nearly always
// 44.1 kHz, and at 48 kHz the figure is off by under 2 ms.
constexpr double kAACRate = 44100;
// The engine's Ogg demuxer starts an Opus stream 80 ms in and then drops the
// stream's own pre-skip on top.
constexpr double kOpusLeadMS = 80;

double leadMS(const MediaContainer& c) {
  switch (c.kind) {
    case MediaContainer::Vorbis:
      return c.Rate > 0 ? 1000 * kVorbisLeadSamples / c.Rate : 1000 * kVorbisLeadSamples / 44100;
    case MediaContainer::Opus:
      return kOpusLeadMS - c.PreSkip / 48.0;
    case MediaContainer::MP4:
      return 1000 * kAACLeadSamples / kAACRate;
    default:
      return 0;
  }
}

}  // namespace

PCMStartPlan pcmStartPlan(const MediaContainer& c, int64_t atMS) {
  PCMStartPlan p;
  atMS = std::max<int64_t>(0, atMS);
  if (c.kind == MediaContainer::WAV) {
    p.EngineStartMS = atMS;
    p.FirstSampleMS = static_cast<double>(atMS);
    return p;
  }
  p.FirstSampleMS = leadMS(c);
  return p;
}

}  // namespace velton
