// One analysed slice of audio, the unit the visualizer's scenes draw from,
// and the interpolation that lets them draw between two analysed slices.
#pragma once

#include <array>

namespace velton {

inline constexpr int kVisualBands = 32;
inline constexpr int kVisualWavePoints = 128;

// A plain value. The zero frame (everything 0 except possibly MS) means
// silence or no data.
struct VisualFrame {
  // Media time of the centre of the analysed window, milliseconds.
  double MS = 0;
  // Levels 0..1 on a -72..0 dB scale, lowest band first.
  std::array<float, kVisualBands> Bands{};
  // Oscilloscope trace, mean removed, full scale = 1.
  std::array<float, kVisualWavePoints> Wave{};
  float RMS = 0;
  float Peak = 0;
  float Bass = 0;    // mean of bands 0..9
  float Mid = 0;     // mean of bands 10..22
  float Treble = 0;  // mean of bands 23..31
  // 0, or the strength 0..1 of a beat detected in this window.
  float Beat = 0;
};

// The frame at fraction t between a and b (t is kept within 0..1, NaN counts
// as 1). Beat is interpolated like the rest so a beat fades in and out over
// the neighbouring lookups instead of flashing for exactly one lookup.
VisualFrame BlendVisualFrames(const VisualFrame& a, const VisualFrame& b, double t);

// Amplitude (full scale = 1) to a level: -72 dBFS and below is 0, 0 dBFS and
// above is 1, linear in decibels between.
float visLevel(double amplitude);

}  // namespace velton
