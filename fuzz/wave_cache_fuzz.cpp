// A waveform cache entry as any bytes: a miss or an entry the player can
// draw (real data: 2048 peaks in 0..1 and a length), which written and read
// back is the same entry.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "wave/wave_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velton;
  WaveData w;
  if (!ReadWaveCache(fuzz::WriteInput("entry.json", data, size), w)) return 0;
  if (w.DurationMS < 1 || w.Peaks.size() != static_cast<size_t>(kWaveBins)) std::abort();
  for (float p : w.Peaks) {
    if (!std::isfinite(p) || p < 0 || p > 1) std::abort();
  }
  const std::string again = fuzz::WorkDir() + "/again.json";
  if (WriteWaveCache(again, w)) std::abort();
  WaveData back;
  if (!ReadWaveCache(again, back) || back.Peaks != w.Peaks || back.DurationMS != w.DurationMS)
    std::abort();
  return 0;
}
