// A short piece of music made in code, for showing and measuring the
// visualizer on a real analysed signal: 120 beats per minute, a kick on
// every beat, a snare on two and four, hi-hats on the eighths, a bass line
// and a pentatonic melody, with a quiet intro and a break without drums.
// The samples go through the player's own analysis, so the frames are what
// the visualizer sees while playing such a track.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "visualizer/visualizer_dsp.h"

namespace velton {

inline constexpr double kVisualSignalSeconds = 12;
inline constexpr double kVisualSignalBeat = 0.5;  // seconds
// Drums stop for one bar here, leaving the melody, bass and pad.
inline constexpr double kVisualSignalBreakFrom = 6, kVisualSignalBreakTo = 8;
// The intro before the drums come in.
inline constexpr double kVisualSignalIntro = 1.5;

// Mono 16-bit samples at the analysis rate.
inline std::vector<int16_t> visualTestSignal() {
  constexpr double rate = kVisualSampleRate, pi = std::numbers::pi;
  const int n = static_cast<int>(kVisualSignalSeconds * rate);
  std::vector<double> mix(n, 0.0);
  uint32_t seed = 12345;
  const auto noise = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 8388608.0 - 1;
  };
  const auto drumsAt = [](double t) {
    return t >= kVisualSignalIntro && !(t >= kVisualSignalBreakFrom && t < kVisualSignalBreakTo);
  };
  // A minor pentatonic, A4 upward, and a bass root per bar.
  const double scale[] = {440.0, 523.25, 587.33, 659.25, 783.99, 880.0};
  const int melody[] = {0, 2, 3, 4, 3, 2, 5, 4, 3, 1, 0, 1, 2, 4, 5, 3};
  const double roots[] = {110.0, 87.31, 130.81, 98.0};
  double hissPrevious = 0;
  for (int i = 0; i < n; ++i) {
    const double t = i / rate;
    const double beatPos = std::fmod(t, kVisualSignalBeat);
    const int beat = static_cast<int>(t / kVisualSignalBeat);
    const double eighthPos = std::fmod(t, kVisualSignalBeat / 2);
    double v = 0;
    // Pad: two soft detuned tones all the way through.
    v += 0.05 * std::sin(2 * pi * 220 * t) + 0.04 * std::sin(2 * pi * 330.5 * t);
    // Bass: the bar's root, plucked on every beat.
    const double root = roots[(beat / 4) % 4];
    v += 0.22 * std::exp(-beatPos / 0.35) * std::sin(2 * pi * root * t);
    // Melody: eighth notes with a few harmonics, from the second beat on.
    if (t >= 0.5) {
      const int note = static_cast<int>(t / (kVisualSignalBeat / 2));
      const double f = scale[melody[note % 16]];
      const double env = std::min(1.0, eighthPos / 0.01) * std::exp(-eighthPos / 0.18);
      double tone = 0;
      for (int h = 1; h <= 4; ++h)
        tone += std::sin(2 * pi * f * h * t) / h;
      v += 0.12 * env * tone;
    }
    const double hiss = noise();
    if (drumsAt(t)) {
      // Kick: a pitch falling from 150 to 50 Hz.
      const double kf = 50 + 100 * std::exp(-beatPos / 0.03);
      v += 0.7 * std::exp(-beatPos / 0.12) * std::sin(2 * pi * kf * beatPos);
      // Snare on beats two and four.
      if (beat % 2 == 1)
        v += std::exp(-beatPos / 0.07) * (0.35 * hiss + 0.2 * std::sin(2 * pi * 190 * beatPos));
      // Hi-hat on every eighth: the noise's change, which is mostly treble.
      v += 0.25 * std::exp(-eighthPos / 0.02) * (hiss - hissPrevious);
    }
    hissPrevious = hiss;
    mix[i] = v;
  }
  std::vector<int16_t> out(n);
  for (int i = 0; i < n; ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32000));
  return out;
}

// The analysed frames of the signal, 30 per second, as the feature stream
// would store them.
inline std::vector<VisualFrame> visualTestFrames() {
  const std::vector<int16_t> samples = visualTestSignal();
  std::vector<VisualFrame> frames;
  VisualDSP dsp = NewVisualDSP(0);
  dsp.Add(std::span<const int16_t>(samples), [&](const VisualFrame& f) { frames.push_back(f); });
  return frames;
}

}  // namespace velton
