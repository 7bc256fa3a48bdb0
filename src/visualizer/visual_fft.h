// The transform behind the visualizer's band levels: a forward FFT of 2048
// points, negative exponent, no normalisation (a full-scale cosine at bin k
// gives |X[k]| = 1024).
#pragma once

namespace velton {

inline constexpr int kVisualFFTSize = 2048;

// In place over two arrays of kVisualFFTSize doubles. Allocates nothing;
// safe to call from several threads at once.
void visualFFT(double* real, double* imag);

// The same transform of kVisualFFTSize real samples, computed as one complex
// transform of half the length. On entry real[i] and imag[i] hold samples 2i
// and 2i + 1 (i < kVisualFFTSize / 2); on return real and imag hold bins
// 0..kVisualFFTSize / 2 (the rest of a real signal's spectrum is their mirror
// image), in agreement with visualFFT within rounding.
void visualRealFFT(double* real, double* imag);

}  // namespace velton
