// The media time the visualizer draws at. Position reports arrive a few
// times a second, with jitter, in whole milliseconds; frames need a time that
// moves smoothly between them. The clock runs at the playback rate and pays
// off any disagreement with the reports by running at most 6 % fast or slow,
// so the picture never steps backwards or skips. It jumps only when a new
// track, a new generation or a user seek breaks continuity.
//
// Pure logic: "now" is always passed in, so the owner decides which clock is
// real and tests can replay exact sequences.
#pragma once

#include <chrono>
#include <cstdint>

namespace velton {

// The default (zero) instant means "unset".
using TimePoint = std::chrono::steady_clock::time_point;

struct visualInput {
  int State = 0;
  int Generation = 0;
  uint64_t SeekSerial = 0;
  double Position = 0;
  double Length = 0;
  double Rate = 0;
  TimePoint SyncAt{};

  // A one-shot guess from this input alone, for callers that must not
  // disturb a running clock. Extrapolates at most 0.5 s so a stale report
  // cannot push a feature stream far past where the audio is.
  double position(TimePoint now) const;
};

// 1 for rates that make no sense (NaN, infinite, zero, negative), otherwise
// the rate kept within 0.25..3, the range the player can actually play at.
double visualClockRate(double rate);

// A zero-valued clock is an unstarted one.
struct visualPlaybackClock {
  bool initialized = false;
  int generation = 0;
  int state = 0;
  uint64_t seekSerial = 0;
  double positionMS = 0;
  double rate = 0;
  double length = 0;
  // Reported minus clock, low-pass filtered: what is still to be absorbed.
  double phaseMS = 0;
  // Current speed correction as a fraction of the rate, within ±0.06.
  double slew = 0;
  TimePoint last{};
  TimePoint observedAt{};
  // Sync time of the last report that showed the player moving; the clock
  // never runs more than 1.5 s beyond it, so a stuck player stops it.
  TimePoint progressAt{};
  double rawMS = 0;

  // Takes one report into account. True when it (re)started the clock, which
  // callers treat like a change of source.
  bool observe(TimePoint now, const visualInput& in);
  // Advances the clock to now and returns its position in media ms, never
  // negative.
  double position(TimePoint now);
};

}  // namespace velton
