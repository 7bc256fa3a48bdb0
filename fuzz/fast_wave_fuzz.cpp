// The fast WAV and MP3 readers on any bytes, under the name of each kind:
// a reader takes the file or passes it on, and what it gives is a waveform
// the player can draw. Never a crash, a hang or a leak.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/context.h"
#include "fuzz_input.h"
#include "wave/fast_wave.h"

namespace {

void check(const velton::FastWaveResult& r) {
  if (!r.Handled || r.Err) return;
  for (float p : r.Data.Peaks) {
    if (std::isnan(p) || p > 1) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velton;
  const Context ctx = NewContext();
#if defined(VELTON_FUZZ_MP3)
  check(FastMP3Wave(ctx, fuzz::WriteInput("input.mp3", data, size), nullptr));
#else
  check(FastWAVWave(ctx, fuzz::WriteInput("input.wav", data, size), nullptr));
#endif
  return 0;
}
