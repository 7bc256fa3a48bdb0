// Waveforms of the two most common simple formats, read without the
// engine: WAV by walking its chunks, MP3 through the platform's decoder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/context.h"
#include "base/error.h"
#include "wave/envelope.h"

namespace velton {

// Receives partial waveforms on the calling task, and the final one.
using WaveProgress = std::function<void(const WaveData&)>;

struct FastWaveResult {
  WaveData Data;
  bool Handled = false;  // false: not this reader's kind of file, try the next
  Error Err;             // with Handled: the reader took the file but could not finish
};

FastWaveResult FastWAVWave(const Context& ctx, const std::string& path,
                           const WaveProgress& progress);
FastWaveResult FastMP3Wave(const Context& ctx, const std::string& path,
                           const WaveProgress& progress);

// One sample's magnitude on the 0..32768 scale. format 1 integer PCM, 3 float.
int32_t wavMagnitude(const uint8_t* bytes, int format, int bits);

}  // namespace velton
