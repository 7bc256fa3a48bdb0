// Where the samples of a memory-output capture sit in the media. The engine
// stamps its blocks with its own clock, not with media time, so the time of
// the first sample has to be known from how the capture was started.
// Measured on this engine (libVLC 3.0.24, files made with ffmpeg, click
// tracks; bench/pcm_landing.cpp prints the table), F one codec frame, B one
// FLAC block, in media time:
//
//   container     from the start              start-time T, demuxer
//   WAV PCM/float first sample at 0           at T exactly (own)
//   WAV ADPCM     at 0                        seconds away (own); nothing (avformat)
//   MP3, Info     0; one frame at half rates  frame floor(T/F)+1, less the decoder
//     (CBR)                                   delay of 529 samples (own)
//   MP3, Xing     0; one frame at half rates  hundreds of ms away (own)
//   FLAC          at 0                        seconds away (own); block floor(T/B)
//                                             when all blocks are equal (avformat)
//   MP4 (AAC)     at one frame (F)            frame floor(T/F), or ten frames
//                                             before it (own); frame ceil(T/F)
//                                             (avformat)
//   Ogg Opus      at 80 ms − pre-skip (own)   the start of the page holding T
//                                             (avformat)
//   Ogg Vorbis    at 256 to 1600 samples,     nothing (own); up to a second
//                 by rate (pcm_timing.cpp)    before T, varying (avformat)
//
// So WAV with plain samples starts where asked, and MP3 with an Info header,
// FLAC of equal blocks, MP4 and Opus start at a grid point the plan works
// out, asking for the middle of a frame, block or page so that a small
// rounding of the engine's cannot tip it to the next one. Everything else is
// decoded from its start: the decode is hundreds of times faster than real
// time and the samples before the wanted ones are counted, not analysed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/seek_plan.h"

namespace velton {

struct PCMStartPlan {
  // The start-time to give the engine, 0 to decode from the beginning.
  int64_t EngineStartMS = 0;
  // Read the file through the engine's libavformat demuxer.
  bool Avformat = false;
  // Media time of the first sample the engine will deliver, at or before
  // the time asked for.
  double FirstSampleMS = 0;
};

// The page of an Ogg stream that holds a time, for the plans that start on
// page boundaries; Found false when there is none to start at.
struct PCMPageSpan {
  bool Found = false;
  double BeginMS = 0;
  double EndMS = 0;
};

// The plan for a capture that must deliver the media from atMS on. page is
// asked only for Opus, with the time.
PCMStartPlan pcmStartPlan(const MediaContainer& c, int64_t atMS,
                          const std::function<PCMPageSpan(double ms)>& page = {});

// The plan for the file at path, reading what it needs of it.
PCMStartPlan pcmStartPlanFor(const std::string& path, int64_t atMS);

}  // namespace velton
