// The rhythm chart: the onsets of a track's analysed frames as notes in four
// lanes, the way a rhythm game charts a song, and the notes around a
// playback time that the falling-notes mode and the dancing cat draw. Pure
// and deterministic: the same frames give the same chart.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "visualizer/visual_frame.h"
#include "visualizer/visual_rhythm_notes.h"

namespace velton {

// Notes closer than this to the previous one are merged into the stronger.
inline constexpr double kRhythmSpacingMS = 280;
// A growing stream's last frames are not charted: a later frame may still
// turn out to be the stronger onset.
inline constexpr double kRhythmHeldBackMS = 360;
// The window: notes due within this much real time ahead, and those hit
// within this much behind.
inline constexpr double kRhythmAheadMS = 1650;
inline constexpr double kRhythmBehindMS = 650;
// Above this playback rate the window thins the chart.
inline constexpr double kRhythmThinRate = 1.15;
inline constexpr std::array<int, 8> kRhythmLanePattern = {0, 2, 1, 3, 2, 0, 3, 1};

// One scored frame.
struct rhythmCandidate {
  double ms = 0;
  double score = 0;
  double threshold = 0;
  std::array<double, 4> flux{};  // positive change of each quarter of the bands
};

// The chart of a stream, rebuilt when the stream has grown or finished.
struct visualRhythmCache {
  size_t count = 0;    // frames the chart was built from
  bool final = false;  // whether the stream was done then
  std::vector<VisualRhythmNote> chart;
  // Working storage kept between rebuilds, so a rebuild while the stream
  // grows allocates nothing once it has reached its size.
  std::vector<rhythmCandidate> candidates;
  std::vector<uint32_t> peaks;

  // The notes around ms at the given rate, rebuilding the chart first when
  // frames or done differ from what it was built from. Called under the
  // stream's lock.
  VisualRhythmNotes at(std::span<const VisualFrame> frames, bool done, double ms, double rate);
};

// The chart of frames (ascending MS). Unless final, nothing within 360 ms of
// the last frame is charted.
std::vector<VisualRhythmNote> buildRhythmChart(std::span<const VisualFrame> frames, bool final);
// The same into the cache's storage.
void buildRhythmChart(std::span<const VisualFrame> frames, bool final, visualRhythmCache& into);

// The notes a player sees at ms: due within the next 1.65 s and hit within
// the last 0.65 s of real time, at most 128. Above rate 1.15 notes closer
// than 280 ms of real time to the previous kept one are dropped, counted
// from the start of the chart so the result does not depend on ms.
VisualRhythmNotes rhythmWindow(std::span<const VisualRhythmNote> chart, double ms, double rate);

}  // namespace velton
