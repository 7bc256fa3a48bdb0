// Timing for Ogg music, where the engine's own length may be missing and its
// time may stand still or jump. The length is read from the file (granule
// position of the last page of a Vorbis stream), and the time is smoothed
// with a playback clock of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "visualizer/visualizer_clock.h"

namespace velton {

// True for .ogg, .oga and .opus in any letter case; the extension is taken
// after the last "/" or "\" so a folder named like a file does not count.
bool oggPlaybackPath(std::string_view path);

struct OggPage {
  bool Valid = false;
  uint32_t Serial = 0;
  uint32_t Sequence = 0;
  int64_t Granule = 0;
  uint8_t HeaderType = 0;
  size_t Length = 0;
  uint8_t Segments = 0;
  std::string_view Payload;
};

// Parses the page that starts at bytes[0]; bytes may run on past it. Any
// failed check, the CRC included, gives a zero page with Valid false.
// Payload points into bytes.
OggPage readOggPage(std::string_view bytes);

// Duration of an Ogg Vorbis file in ms, 0 when it cannot be determined
// (Opus, chained or damaged streams, trailing bytes). Reads at most one
// largest-possible page from each end of the file.
int64_t oggDurationMS(const std::string& path);

// The granule positions of the page that holds granule and of the page
// before it, in the stream of the file's first page: the page's samples run
// from Begin (the previous page's position) to End. Found only when both
// are there. Reads the file by bisection, some dozen pages whatever its
// length.
struct OggPageSpan {
  bool Found = false;
  int64_t Begin = 0;
  int64_t End = 0;
};
OggPageSpan oggPageAround(const std::string& path, int64_t granule);

struct oggPlayhead {
  visualPlaybackClock clock;
  // The player's seek serial as last seen, and the serial the clock is given:
  // it changes with every seek and with every correction of a landing, since
  // both break continuity.
  uint64_t seekSerial = 0;
  uint64_t epoch = 0;
  // The engine was just sent elsewhere; the next report starts the clock
  // afresh there.
  bool seeked = false;
  // Sampling time of the report that (re)started the clock.
  TimePoint startedAt{};

  // Forget the previous track; the next call starts the clock afresh.
  void Reset();
  // The player moved the engine. The clock restarts at the next report, and
  // for a short while after it follows the engine's first reports of where it
  // really landed instead of absorbing the difference slowly.
  void Seeked();
  // The engine's time turned into a smoothly advancing one. time, length and
  // state come from the engine as sampled at sampledAt; positionOverride is a
  // relative position 0..1 used when the engine has no time yet (pass -1 for
  // none).
  int64_t timeMS(int64_t time, int64_t length, int state, int generation, uint64_t seekSerial,
                 TimePoint sampledAt, double positionOverride, double rate);
};

}  // namespace velton
