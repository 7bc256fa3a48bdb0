// The visualizer's audio analysis. A second decode of the track delivers
// 16-bit mono PCM at 22050 Hz; the analyser cuts it into overlapping windows
// of 2048 samples, one every 735 samples (30 per second of audio), and turns
// each into a VisualFrame stamped with the media time of the window's centre.
//
// Plain arithmetic on arrays: no platform calls, no allocation while
// analysing. One analyser per decode, used by one thread at a time.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "visualizer/visual_fft.h"
#include "visualizer/visual_frame.h"

namespace velton {

inline constexpr int kVisualSampleRate = 22050;
inline constexpr int kVisualWindow = 2048;
inline constexpr int kVisualHop = 735;
static_assert(kVisualWindow == kVisualFFTSize);

struct VisualDSP {
  // The window being filled, scaled to -1..1.
  std::array<double, kVisualWindow> input;
  // FFT work arrays.
  std::array<double, kVisualWindow> real;
  std::array<double, kVisualWindow> imag;
  // Symmetric Hann window, computed once by NewVisualDSP.
  std::array<double, kVisualWindow> window;
  // Band levels of the previous frame, for the spectral flux.
  std::array<double, kVisualBands> previous;
  int count;      // samples held in input, 0..2048
  int64_t total;  // samples received since construction
  // Media time of the first sample received. The decode may re-anchor it
  // before the first Add, once it knows where the audio really starts.
  double startMS;
  double fluxMean;    // running mean of the spectral flux
  double lastBeatMS;  // MS of the last frame that carried a beat

  // Appends the samples and calls emit(VisualFrame) synchronously, in order,
  // once for every window that becomes complete: the first after 2048
  // samples, then one every 735.
  template <class Emit>
  void Add(std::span<const int16_t> samples, Emit&& emit) {
    // Whole runs up to the next full window at a time; the same as taking
    // the samples one by one, without a test per sample.
    size_t at = 0;
    while (at < samples.size()) {
      const size_t room = static_cast<size_t>(kVisualWindow - count);
      const size_t n = std::min(room, samples.size() - at);
      double* to = input.data() + count;
      for (size_t i = 0; i < n; ++i)
        to[i] = samples[at + i] / 32768.0;
      count += static_cast<int>(n);
      total += static_cast<int64_t>(n);
      at += n;
      if (count == kVisualWindow) {
        emit(analyze());
        constexpr int keep = kVisualWindow - kVisualHop;
        std::memmove(input.data(), input.data() + kVisualHop, keep * sizeof(double));
        count = keep;
      }
    }
  }

  // The frame of the current full window; advances the beat detector.
  VisualFrame analyze();
};

VisualDSP NewVisualDSP(double startMS);

// Bins [First, End) of the FFT that make up one band. Neighbouring bands may
// share their edge bin.
struct visualBandBins {
  int First;
  int End;
};
// The 32 bands, logarithmic from 40 Hz to 10 kHz.
const std::array<visualBandBins, kVisualBands>& visualBandTable();

}  // namespace velton
