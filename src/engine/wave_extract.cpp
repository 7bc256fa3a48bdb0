/*
 * Turns a media file's sound into waveform peaks by letting the engine decode it to 8 kHz samples.
 * ExtractWave opens a capture whose sink adds samples to a shared waveState, learns the duration,
 * sizes the accumulator from it and only then starts decoding. It then polls every 25 ms, handing
 * out partial snapshots, until the stream ends, fails, is cancelled or runs out of time. The mutex
 * in waveState keeps snapshots apart from samples being added.
 */
#include "engine/wave_extract.h"

#include <chrono>
#include <memory>
#include <mutex>

#include "base/strings.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWaveRate = 8000;
constexpr int64_t kMaxKnownDurationMS = 562949953421;  // times 8 stays within 2^52

// What the sample sink of one extraction works on.
struct waveState {
  std::mutex mu;  // guards env
  waveAccumulator env;

  WaveData snapshot(bool final) {
    std::lock_guard<std::mutex> lock(mu);
    return env.snapshot(final);
  }
};

PCMSink waveSink(const std::shared_ptr<waveState>& state) {
  PCMSink sink;
  sink.Rate = kWaveRate;
  sink.State = state;
  // The callback holds a bare pointer, so whoever calls Samples must keep sink.State, which owns
  // the object, alive that long.
  waveState* w = state.get();
  sink.Samples = [w](std::span<const int16_t> samples) {
    std::lock_guard<std::mutex> lock(w->mu);
    w->env.add(samples);
  };
  return sink;
}

Result<WaveData> failure(const char* text) {
  return Result<WaveData>{WaveData{}, MakeError(text)};
}

}  // namespace

void unregisterWaveJob(uintptr_t id) {
  unregisterPCMJob(id);
}

// Gives the length in ms, or 0 when parsing cannot start, is cancelled or ends without a usable
// length.
int64_t waveDuration(const VLC& v, const Context& ctx, libvlc_media_t* media) {
  if (v.Procs.libvlc_media_parse_with_options(media, static_cast<libvlc_media_parse_flag_t>(0),
                                              1200) < 0) {
    return 0;
  }
  int64_t duration = 0;
  const auto started = Clock::now();
  // Waits a little longer than the 1200 ms given to the engine, so that its own timeout status can
  // still arrive.
  while (Clock::now() - started < 1500ms && !ctx.Cancelled()) {
    const int status = v.Procs.libvlc_media_get_parsed_status(media);
    if (status >= 1 && status <= 4) {
      duration = std::max<int64_t>(0, v.Procs.libvlc_media_get_duration(media));
      break;
    }
    ctx.SleepFor(10ms);
  }
  v.Procs.libvlc_media_parse_stop(media);
  return duration;
}

Result<WaveData> ExtractWave(const VLC& v, const Context& ctx, const std::string& path,
                             const WaveProgressFunc& progress) {
  auto state = std::make_shared<waveState>();
  PCMCapture capture;
  switch (capture.Open(v, path, waveSink(state))) {
    case PCMStep::Ok:
      break;
    case PCMStep::InitFailed:
      return failure(wavetexts::kInitFailed);
    default:
      return failure(wavetexts::kOpenFailed);
  }
  const int64_t duration = waveDuration(v, ctx, capture.media);
  if (ctx.Cancelled()) return failure(kWaveCancelled);
  const bool known = duration >= 1 && duration <= kMaxKnownDurationMS;
  {
    std::lock_guard<std::mutex> lock(state->mu);
    // At 8000 Hz a millisecond is 8 samples: 180000 ms gives a total of 1440000. An unknown length
    // passes 0. Replacing env drops its contents, so this comes before Start.
    state->env = newWaveAccumulator(kWaveRate, known ? duration * 8 : 0);
  }
  if (capture.Start(0) != PCMStep::Ok) return failure(wavetexts::kStartFailed);

  const auto deadline = Clock::now() + 180s;
  Clock::time_point lastReport{};
  bool reported = false;
  int64_t reportedBytes = 0;
  for (;;) {
    const int engineState = capture.State();
    if (engineState == libvlc_Error || capture.Failed()) return failure(wavetexts::kDecodeFailed);
    if (progress) {
      const int64_t bytes = capture.Bytes();
      const auto now = Clock::now();
      // The first new bytes are reported at once, later ones at least 80 ms apart; an unchanged
      // byte count reports nothing.
      if (bytes != reportedBytes && (!reported || now - lastReport >= 80ms)) {
        const WaveData partial = state->snapshot(false);
        if (!partial.Peaks.empty()) progress(partial);
        reported = true;
        lastReport = now;
        reportedBytes = bytes;
      }
    }
    if (engineState == libvlc_Ended) {
      // Catches a failure that came after the check at the top of this pass.
      const bool failed = capture.Failed();
      capture.Close();
      WaveData final = state->snapshot(true);
      if (failed || final.Peaks.empty()) return failure(wavetexts::kNoData);
      return Result<WaveData>{std::move(final), NoError()};
    }
    if (Clock::now() >= deadline) return failure(wavetexts::kTimeLimit);
    if (!ctx.SleepFor(25ms)) return failure(kWaveCancelled);
  }
}

uintptr_t registerWaveJobForTest(int64_t total) {
  auto state = std::make_shared<waveState>();
  state->env = newWaveAccumulator(kWaveRate, total);
  return registerPCMJob(waveSink(state));
}

waveJobProbe probeWaveJob(uintptr_t id) {
  waveJobProbe p;
  const pcmJobProbe job = probePCMJob(id);
  if (!job.found) return p;
  p.id = id;
  p.failed = job.failed;
  p.bytes = job.bytes;
  // The cast holds only for jobs whose sink came from waveSink.
  auto* w = static_cast<waveState*>(job.state.get());
  std::lock_guard<std::mutex> lock(w->mu);
  p.samples = w->env.samples;
  return p;
}

}  // namespace velton
