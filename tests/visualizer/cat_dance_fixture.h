// A dance to drive the cat with, shared by its tests, benchmark and gallery:
// a loud frame with moving bands, and a steady beat of notes every 500 ms as
// a rhythm window around the playback time would hold them.
#pragma once

#include <cmath>

#include "visualizer/visual_frame.h"
#include "visualizer/visual_rhythm_notes.h"

namespace velton {

inline VisualFrame catDanceFrame(double ms) {
  VisualFrame f;
  f.MS = ms;
  f.RMS = 0.18f;
  for (int i = 0; i < kVisualBands; ++i)
    f.Bands[i] = static_cast<float>(0.45 + 0.35 * std::sin(i * 0.7 + ms / 300));
  return f;
}

// Notes due within the last 650 ms and the next 1650 ms, at one strength.
inline VisualRhythmNotes catDanceBeat(double ms, double strength = 0.9) {
  VisualRhythmNotes n;
  n.MS = ms;
  n.Rate = 1;
  n.Volume = 1;
  for (double t = std::floor((ms - 600) / 500) * 500; t <= ms + 1650; t += 500)
    if (t >= ms - 650 && n.Count < kVisualRhythmNotesMax) n.Items[n.Count++] = {t, 0, strength};
  return n;
}

}  // namespace velton
