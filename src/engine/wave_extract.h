// Waveforms of any format the engine plays: a second, silent engine player
// transcodes the file to 8 kHz mono 16-bit samples and hands them over
// through its memory output, as fast as it can decode.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/context.h"
#include "base/error.h"
#include "engine/pcm_capture.h"
#include "engine/vlc.h"
#include "wave/envelope.h"

namespace velton {

namespace wavetexts {
inline constexpr const char* kInitFailed = "波形解析を初期化できません";
inline constexpr const char* kOpenFailed = "音声を開けません";
inline constexpr const char* kStartFailed = "波形解析を開始できません";
inline constexpr const char* kDecodeFailed = "波形を解析できません（通常のシークは利用できます）";
inline constexpr const char* kNoData = "波形データを取得できません（通常のシークは利用できます）";
inline constexpr const char* kTimeLimit =
    "波形の解析時間が上限を超えました（通常のシークは利用できます）";
}  // namespace wavetexts

// The text of the error a cancelled extraction returns; callers check the
// context and show nothing.
inline constexpr const char* kWaveCancelled = "cancelled";

using WaveProgressFunc = std::function<void(const WaveData&)>;

// The media's duration in milliseconds, 0 when the engine cannot tell.
int64_t waveDuration(const VLC& v, const Context& ctx, libvlc_media_t* media);

// The final waveform, or one of the texts above. progress (may be empty)
// gets partial waveforms on the calling task.
Result<WaveData> ExtractWave(const VLC& v, const Context& ctx, const std::string& path,
                             const WaveProgressFunc& progress);

// The engine's sample callbacks: those of every capture (pcm_capture.h).
inline constexpr auto& wavePrerender = pcmPrerender;
inline constexpr auto& wavePostrender = pcmPostrender;

// Tests stand in for the engine's streaming thread with these.
struct waveJobProbe {
  uintptr_t id = 0;
  bool failed = false;
  int64_t bytes = 0;
  int64_t samples = 0;
};
// Registers a job as an extraction would (rate 8000, total frames) and returns its id.
uintptr_t registerWaveJobForTest(int64_t total);
waveJobProbe probeWaveJob(uintptr_t id);
void unregisterWaveJob(uintptr_t id);

}  // namespace velton
