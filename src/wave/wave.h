// A track's waveform from wherever it is quickest: the cache, the fast WAV
// and MP3 readers, or the engine. One extraction runs at a time in the
// whole process.
#pragma once

#include <cstdint>
#include <string>

#include "base/context.h"
#include "base/error.h"
#include "engine/vlc.h"
#include "wave/envelope.h"
#include "wave/fast_wave.h"

namespace velton {

inline constexpr const char* kWaveFileMissing = "ファイルが見つかりません";
// A FIFO, device or socket named like a track: nothing reads it for a
// waveform, since reading could wait for ever or take the data the player
// needs.
inline constexpr const char* kWaveNotAFile = "通常のファイルではないため波形を作れません";

// The process-wide waveform slot. Take waits for it and gives up (false)
// when ctx is cancelled; every successful take is paired with a release.
bool TakeWaveSlot(const Context& ctx);
void ReleaseWaveSlot();

// The cache first (no slot needed), then, holding the slot, the fast
// readers and the engine; a computed waveform is written to the cache and
// the cache pruned to limit bytes (0: never). A cancelled run returns an
// error the caller does not show (ctx tells).
Result<WaveData> Wave(const VLC& v, const Context& ctx, const std::string& path,
                      const std::string& cacheFolder, int64_t limit, const WaveProgress& progress);

}  // namespace velton
