// Where the samples of a memory-output capture sit in the media. The engine
// stamps its blocks with its own clock, not with media time, so the time of
// the first sample has to be known from how the capture was started. Measured
// on this engine (libVLC 3.0.24, files made with ffmpeg and sox), with
// clicks at known times:
//
//   container   decoded from the start          started with start-time at S
//   WAV         first sample at 0               at S exactly
//   MP3         at 0                            within ±13 ms of S (frame grid)
//   FLAC        at 0                            up to 3 s before S
//   Ogg Vorbis  at +1600 samples (36.3 ms)      no samples at all
//   Ogg Opus    at +80 ms − pre-skip (73.5 ms)  about 1 s before S
//   MP4 (AAC)   at +1024 samples (23.2 ms)      up to one frame (23 ms) before S
//
// (An MP3 file without its encoder's Info header starts 12 to 39 ms in,
// depending on the sample rate; such files are taken as starting at 0.)
//
// Only WAV lands where asked, so every other file is decoded from its start:
// the decode is hundreds of times faster than real time, and the samples
// before the wanted ones are counted, not analysed.
#pragma once

#include <cstdint>

#include "engine/seek_plan.h"

namespace velton {

struct PCMStartPlan {
  // The start-time to give the engine, 0 to decode from the beginning.
  int64_t EngineStartMS = 0;
  // Media time of the first sample the engine will deliver.
  double FirstSampleMS = 0;
};

// The plan for a capture that must deliver the media from atMS on.
PCMStartPlan pcmStartPlan(const MediaContainer& c, int64_t atMS);

}  // namespace velton
