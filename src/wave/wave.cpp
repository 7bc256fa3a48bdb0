/*
 * Looks for a stored waveform first and computes one only on a miss, with a single-place queue
 * keeping computations apart. Wave derives the cache file from the track's key, then tries the WAV
 * and MP3 readers in turn and falls back to the engine. Whatever succeeds passes through keep,
 * which stores it before returning it.
 */
#include "wave/wave.h"

#include "base/bounded_queue.h"
#include "engine/wave_extract.h"
#include "platform/files.h"
#include "wave/wave_cache.h"

namespace velton {

namespace {

BoundedQueue<int>& slot() {
  static BoundedQueue<int> q{1};
  return q;
}

struct slotHold {
  ~slotHold() { ReleaseWaveSlot(); }
};

Result<WaveData> cancelled() {
  return Result<WaveData>{WaveData{}, MakeError(kWaveCancelled)};
}

// ReadWaveCache rejects any other number of peaks, so a shorter result is not worth storing.
bool complete(const WaveData& d) {
  return d.Peaks.size() == static_cast<size_t>(kWaveBins);
}

Result<WaveData> keep(const std::string& file, const std::string& folder, int64_t limit,
                      WaveData data) {
  // A cache that cannot be written only costs the next play its head start.
  (void)WriteWaveCache(file, data);
  PruneWaveCache(folder, limit);
  return Result<WaveData>{std::move(data), NoError()};
}

}  // namespace

bool TakeWaveSlot(const Context& ctx) {
  return slot().Put(0, ctx);
}

void ReleaseWaveSlot() {
  slot().TryGet();
}

Result<WaveData> Wave(const VLC& v, const Context& ctx, const std::string& path,
                      const std::string& cacheFolder, int64_t limit, const WaveProgress& progress) {
  if (ctx.Cancelled()) return cancelled();
  const std::string key = WaveKey(path);
  if (key.empty()) return Result<WaveData>{WaveData{}, MakeError(kWaveFileMissing)};
  if (!platform::IsRegularFile(path)) return Result<WaveData>{WaveData{}, MakeError(kWaveNotAFile)};
  const std::string file = WaveCachePath(cacheFolder, key);
  WaveData cached;
  if (ReadWaveCache(file, cached)) {
    if (progress) progress(cached);
    return Result<WaveData>{std::move(cached), NoError()};
  }

  if (!TakeWaveSlot(ctx)) return cancelled();
  // Declared only after a successful take: releasing after a failed one would free the slot
  // another run holds.
  const slotHold hold;
  if (ctx.Cancelled()) return cancelled();
  for (auto reader : {FastWAVWave, FastMP3Wave}) {
    FastWaveResult r = reader(ctx, path, progress);
    if (!r.Handled) continue;
    // Checked before the error, since a cancelled reader also reports one and would otherwise send
    // the run on to the engine.
    if (ctx.Cancelled()) return cancelled();
    if (!r.Err && complete(r.Data)) return keep(file, cacheFolder, limit, std::move(r.Data));
  }
  Result<WaveData> r = ExtractWave(v, ctx, path, progress);
  if (ctx.Cancelled()) return cancelled();
  if (!r.ok()) return r;
  return keep(file, cacheFolder, limit, std::move(r.value));
}

}  // namespace velton
