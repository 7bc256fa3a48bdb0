// The transform behind the visualizer's band levels: a forward FFT of 2048
// points, negative exponent, no normalisation (a full-scale cosine at bin k
// gives |X[k]| = 1024).
#pragma once

namespace velton {

inline constexpr int kVisualFFTSize = 2048;

// In place over two arrays of kVisualFFTSize doubles. Allocates nothing;
// safe to call from several threads at once.
void visualFFT(double* real, double* imag);

}  // namespace velton
