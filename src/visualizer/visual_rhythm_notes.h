// The notes of the rhythm chart around one playback time: what the render
// worker hands the dancing cat and the falling-notes mode each frame. A
// fixed-size value, so handing it over allocates nothing.
#pragma once

#include <array>

namespace velton {

inline constexpr int kVisualRhythmNotesMax = 128;

struct VisualRhythmNote {
  double MS = 0;        // media time of the note
  int Lane = 0;         // 0..3
  double Strength = 0;  // 0.48..1, up to 0.93 for a second note
};

struct VisualRhythmNotes {
  std::array<VisualRhythmNote, kVisualRhythmNotesMax> Items{};  // in chart order
  int Count = 0;                                                // valid items
  double MS = 0;      // playback position the query was made for
  double Rate = 0;    // playback rate, 0.25..3
  double Volume = 0;  // note gain: 1 from the query, volume x intensity from the worker
};

}  // namespace velton
