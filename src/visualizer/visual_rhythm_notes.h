// The rhythm notes around a playback position, as the renderers receive them:
// a fixed-size value, so a frame's notes are copied without allocating.
#pragma once

#include <array>

namespace velton {

struct VisualRhythmNote {
  double MS = 0;  // media time of the note
  int Lane = 0;   // 0..3
  double Strength = 0;
};

inline constexpr int kVisualRhythmNotesMax = 128;

struct VisualRhythmNotes {
  std::array<VisualRhythmNote, kVisualRhythmNotesMax> Items{};
  int Count = 0;
  // Playback position the notes were looked up for.
  double MS = 0;
  // Playback rate; 0 (the empty value) means the notes carry no time and
  // the frame's own time stands in.
  double Rate = 0;
  // Note gain: volume times intensity.
  double Volume = 1;
};

}  // namespace velton
