// The feature stream: the visualizer's private second decode of the current
// track. A background task has the engine transcode the track to 16-bit mono
// PCM at 22050 Hz through its memory output, far faster than real time,
// feeds the samples to a VisualDSP and keeps the frames, at most two
// minutes of them, for lookups by playback time. One decode runs in the
// whole process at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/context.h"
#include "base/error.h"
#include "base/task_counter.h"
#include "visualizer/visual_frame.h"
#include "visualizer/visualizer_clock.h"

namespace velton {

struct VLC;

namespace visualtexts {
inline constexpr const char* kInitFailed = "音声解析の初期化に失敗しました";
inline constexpr const char* kOpenFailed = "解析用の音声を開けません";
inline constexpr const char* kStartFailed = "音声解析を開始できません";
inline constexpr const char* kStalled = "音声解析が30秒以上進みませんでした";
inline constexpr const char* kDecodeFailed = "この音声の解析に失敗しました";
inline constexpr const char* kBlockTooLarge = "音声解析: PCMブロックが大きすぎます (%d)";
inline constexpr const char* kNoMemory = "音声解析: メモリを確保できません";
inline constexpr const char* kFormat =
    "音声解析: PCM形式エラー ch=%d rate=%d bits=%d samples=%d bytes=%d";
}  // namespace visualtexts

// Two minutes of frames at 30 per second.
inline constexpr size_t kVisualStreamFrames = 3600;
// Decoded before the requested start and analysed but not kept, so the beat
// detector has its running mean when the first kept frame comes.
inline constexpr int64_t kVisualWarmUpMS = 1000;

struct visualStreamStatus {
  std::string err;
  bool done = false;
  size_t frames = 0;
};

struct visualStream {
  mutable std::mutex mu;  // guards frames, err, done and decodeFromMS
  // Ascending MS; room for all of them is reserved at creation so appends
  // never reallocate under the lock.
  std::vector<VisualFrame> frames;
  // Requested start, media ms, never negative. Frames before it are dropped.
  double startMS = 0;
  std::string err;    // first error text, empty while all is well
  bool done = false;  // the decode task has ended, for whatever reason
  // Media time of the first sample the engine delivers, once the decode has
  // chosen where to start it: 0 for a decode from the beginning.
  double decodeFromMS = 0;
  // Cancels the decode task; any thread, any number of times.
  std::function<void()> cancel;

  // The frame at media time ms, blended between its neighbours; the zero
  // frame and false when the stream holds nothing near ms. With analysedMS,
  // also the MS of the stored frame the answer starts from (the earlier of
  // the two blended), which moves once per analysed frame however often
  // the stream is asked: the canvas's band history advances on it.
  std::pair<VisualFrame, bool> at(double ms, double* analysedMS = nullptr) const;
  visualStreamStatus status() const;
};

// A new stream whose decode task starts at once (counted in workers) and
// waits for the analysis slot. Its context is a child of parent.
std::shared_ptr<visualStream> startVisualStream(std::shared_ptr<const VLC> vlc,
                                                const Context& parent, TaskCounter& workers,
                                                const std::string& path, double startMS);

// The decode itself, on the calling thread: holds the analysis slot from the
// first step to the last. A cancelled decode returns an error whose text the
// caller does not show (the context tells).
Error decodeVisualStream(const Context& ctx, const VLC& vlc, const std::string& path,
                         visualStream& stream);

// Tests stand in for the engine's streaming thread with these: the job a
// decode of stream registers, its first sample at firstSampleMS, and
// whether it has stored all the frames it may.
uintptr_t registerVisualJobForTest(visualStream& stream, double firstSampleMS);
bool visualJobFullForTest(uintptr_t id);

// True while a decode holds the process-wide analysis slot.
bool visualAnalysisBusy();

// The text of the error a cancelled decode returns.
inline constexpr const char* kVisualCancelled = "cancelled";

// What the host of a music window keeps between ticks: the current stream
// and the track path and window generation it was started for.
struct visualHostStream {
  std::shared_ptr<visualStream> stream;
  std::string path;
  int generation = 0;
};

// What a host tick sees.
struct visualHostTick {
  std::string path;  // the current track, empty when there is none
  int generation = 0;
  bool engineLoaded = false;
  visualInput input;  // state and position as last reported
  TimePoint now{};
};

// What the tick is to do, in this order: cancel and drop the stream, take
// on the new path and generation, start a stream at startAt.
struct visualStreamStep {
  bool drop = false;
  bool remember = false;
  bool start = false;
  double startAt = 0;
};

// The replacement rules. A change of track or generation drops the stream.
// While a track plays on a loaded engine, a stream is dropped when playback
// went back more than 250 ms before its start, or when it decoded its whole
// two minutes without error and playback is within 4 s of their end; with
// no stream left one is started a second before the playhead.
visualStreamStep planVisualStream(const visualHostStream& host, const visualHostTick& tick);

// Applies the plan: start makes the new stream.
using visualStreamStarter =
    std::function<std::shared_ptr<visualStream>(const std::string& path, double startMS)>;
void tickVisualStream(visualHostStream& host, const visualHostTick& tick,
                      const visualStreamStarter& start);

// Cancels and drops the host's stream (the visualizer closes).
void dropVisualStream(visualHostStream& host);

}  // namespace velton
