#include "visualizer/visual_stream.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/bounded_queue.h"
#include "base/strings.h"
#include "engine/pcm_capture.h"
#include "engine/pcm_timing.h"
#include "platform/files.h"
#include "visualizer/visualizer_dsp.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kWatchTick = 25ms;
constexpr auto kStallLimit = 30s;
// A first frame this far after the time asked for, or a last one this far
// before it, is too far away to stand for it.
constexpr double kBeforeFirstMS = 130;
constexpr double kAfterLastMS = 150;

BoundedQueue<int>& analysisSlot() {
  static BoundedQueue<int> q{1};
  return q;
}

struct slotHold {
  ~slotHold() { analysisSlot().TryGet(); }
};

// The link between one stream and the engine's sample callbacks. Only the
// callbacks touch dsp and skip, one call at a time.
struct visualDecodeJob {
  visualStream* stream = nullptr;
  VisualDSP dsp;
  // Samples still to pass by before the analyser is fed: the decode starts
  // earlier than the analysis must (see pcm_timing.h).
  int64_t skip = 0;
  std::atomic<bool> failed{false};
  std::atomic<bool> full{false};
  // Samples delivered so far, dropped ones included: the decode's progress.
  std::atomic<int64_t> received{0};

  void fail(const std::string& text) {
    {
      std::lock_guard<std::mutex> lock(stream->mu);
      if (stream->err.empty()) stream->err = text;
    }
    failed = true;
  }

  void emit(const VisualFrame& f) {
    if (f.MS < stream->startMS) return;
    std::lock_guard<std::mutex> lock(stream->mu);
    if (stream->frames.size() >= kVisualStreamFrames) {
      full = true;
      return;
    }
    stream->frames.push_back(f);
  }

  void samples(std::span<const int16_t> s) {
    received += static_cast<int64_t>(s.size());
    if (full) return;
    if (skip > 0) {
      const size_t n = static_cast<size_t>(std::min<int64_t>(skip, static_cast<int64_t>(s.size())));
      skip -= static_cast<int64_t>(n);
      s = s.subspan(n);
    }
    if (!s.empty()) dsp.Add(s, [this](const VisualFrame& f) { emit(f); });
  }

  void fault(const PCMFault& f) {
    switch (f.kind) {
      case PCMFault::TooLarge:
        fail(Sprintf(visualtexts::kBlockTooLarge, static_cast<int>(f.size)));
        break;
      case PCMFault::NoMemory:
        fail(visualtexts::kNoMemory);
        break;
      case PCMFault::Format:
        fail(Sprintf(visualtexts::kFormat, static_cast<int>(f.channels), static_cast<int>(f.rate),
                     static_cast<int>(f.bits), static_cast<int>(f.samples),
                     static_cast<int>(f.size)));
        break;
    }
  }
};

PCMSink sinkFor(const std::shared_ptr<visualDecodeJob>& job) {
  PCMSink sink;
  sink.Rate = kVisualSampleRate;
  sink.State = job;
  visualDecodeJob* j = job.get();
  sink.Samples = [j](std::span<const int16_t> s) { j->samples(s); };
  sink.Fault = [j](const PCMFault& f) { j->fault(f); };
  return sink;
}

Error cancelled() {
  return MakeError(kVisualCancelled);
}

}  // namespace

std::pair<VisualFrame, bool> visualStream::at(double ms, double* analysedMS) const {
  std::lock_guard<std::mutex> lock(mu);
  if (frames.empty()) return {VisualFrame{}, false};
  size_t low = 0, high = frames.size();
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (frames[mid].MS >= ms) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  if (low == 0) {
    if (frames[0].MS - ms > kBeforeFirstMS) return {VisualFrame{}, false};
    if (analysedMS) *analysedMS = frames[0].MS;
    return {frames[0], true};
  }
  if (low == frames.size()) {
    if (ms - frames.back().MS > kAfterLastMS) return {VisualFrame{}, false};
    if (analysedMS) *analysedMS = frames.back().MS;
    return {frames.back(), true};
  }
  const VisualFrame& a = frames[low - 1];
  if (analysedMS) *analysedMS = a.MS;
  const VisualFrame& b = frames[low];
  return {BlendVisualFrames(a, b, (ms - a.MS) / std::max(1.0, b.MS - a.MS)), true};
}

visualStreamStatus visualStream::status() const {
  std::lock_guard<std::mutex> lock(mu);
  return {err, done, frames.size()};
}

uintptr_t registerVisualJobForTest(visualStream& stream, double firstSampleMS) {
  auto job = std::make_shared<visualDecodeJob>();
  job->stream = &stream;
  job->dsp = NewVisualDSP(firstSampleMS);
  return registerPCMJob(sinkFor(job));
}

bool visualJobFullForTest(uintptr_t id) {
  const pcmJobProbe p = probePCMJob(id);
  return p.found && static_cast<visualDecodeJob*>(p.state.get())->full;
}

bool visualAnalysisBusy() {
  return analysisSlot().Size() != 0;
}

Error decodeVisualStream(const Context& ctx, const VLC& vlc, const std::string& path,
                         visualStream& stream) {
  if (!analysisSlot().Put(0, ctx)) return cancelled();
  // Declared first, so given back last, after the capture's exit steps.
  const slotHold hold;
  if (ctx.Cancelled()) return cancelled();

  // A FIFO or device named like a track would hold the engine in its open,
  // and stopping the player would wait for it for ever.
  if (!platform::IsRegularFile(path)) return MakeError(visualtexts::kOpenFailed);

  // The engine starts at or a little before the warm-up, where the plan
  // knows the media time of its first sample; the samples up to the warm-up
  // are let pass.
  const int64_t feedFrom = std::max<int64_t>(0, std::llround(stream.startMS) - kVisualWarmUpMS);
  const PCMStartPlan plan = pcmStartPlanFor(path, feedFrom);
  {
    std::lock_guard<std::mutex> lock(stream.mu);
    stream.decodeFromMS = plan.FirstSampleMS;
  }
  auto job = std::make_shared<visualDecodeJob>();
  job->stream = &stream;
  job->skip =
      std::max<int64_t>(0, std::llround((static_cast<double>(feedFrom) - plan.FirstSampleMS) *
                                        kVisualSampleRate / 1000.0));
  job->dsp = NewVisualDSP(plan.FirstSampleMS +
                          1000.0 * static_cast<double>(job->skip) / kVisualSampleRate);

  PCMCapture capture;
  switch (capture.Open(vlc, path, sinkFor(job))) {
    case PCMStep::Ok:
      break;
    case PCMStep::InitFailed:
      return MakeError(visualtexts::kInitFailed);
    default:
      return MakeError(visualtexts::kOpenFailed);
  }
  if (capture.Start(plan.EngineStartMS, plan.Avformat) != PCMStep::Ok)
    return MakeError(visualtexts::kStartFailed);

  // Progress is counted in samples, not frames: a decode from the start of
  // the file delivers minutes of audio before its first kept frame.
  int64_t seen = 0;
  auto progressAt = Clock::now();
  for (;;) {
    if (!ctx.SleepFor(kWatchTick)) return cancelled();
    const int64_t received = job->received;
    if (received == seen) {
      if (Clock::now() - progressAt > kStallLimit) return MakeError(visualtexts::kStalled);
    } else {
      seen = received;
      progressAt = Clock::now();
    }
    if (job->failed) {
      std::lock_guard<std::mutex> lock(stream.mu);
      return MakeError(stream.err);
    }
    if (job->full) return NoError();
    if (capture.EngineFailed()) return MakeError(visualtexts::kDecodeFailed);
    if (capture.Ended()) {
      // The engine ends, rather than fails, a file its memory output cannot
      // open or decode. Nothing at all from the start of a file is that;
      // nothing after a start-time may be a start past the end.
      if (job->received == 0 && plan.EngineStartMS == 0)
        return MakeError(visualtexts::kDecodeFailed);
      return NoError();
    }
  }
}

std::shared_ptr<visualStream> startVisualStream(std::shared_ptr<const VLC> vlc,
                                                const Context& parent, TaskCounter& workers,
                                                const std::string& path, double startMS) {
  auto stream = std::make_shared<visualStream>();
  stream->frames.reserve(kVisualStreamFrames);
  stream->startMS = std::isfinite(startMS) ? std::max(0.0, startMS) : 0;
  const Context ctx = NewChildContext(parent);
  stream->cancel = [ctx] { ctx.Cancel(); };
  workers.Go([ctx, vlc = std::move(vlc), path, stream] {
    const Error err =
        vlc ? decodeVisualStream(ctx, *vlc, path, *stream) : MakeError(visualtexts::kInitFailed);
    std::lock_guard<std::mutex> lock(stream->mu);
    if (err && !ctx.Cancelled()) stream->err = err.text;
    stream->done = true;
  });
  return stream;
}

visualStreamStep planVisualStream(const visualHostStream& host, const visualHostTick& tick) {
  visualStreamStep step;
  bool have = host.stream != nullptr;
  if (tick.path != host.path || tick.generation != host.generation) {
    step.drop = have;
    step.remember = true;
    have = false;
  }
  const double p = tick.input.position(tick.now);
  if (tick.path.empty() || tick.input.State != 3 || !tick.engineLoaded) return step;
  if (have) {
    const visualStreamStatus s = host.stream->status();
    const double start = host.stream->startMS;
    if (p < start - 250 || (s.done && s.err.empty() && s.frames > 0 && p > start + 116000)) {
      step.drop = true;
      have = false;
    }
  }
  if (!have) {
    step.start = true;
    step.startAt = std::max(0.0, p - 1000);
  }
  return step;
}

void dropVisualStream(visualHostStream& host) {
  if (host.stream && host.stream->cancel) host.stream->cancel();
  host.stream.reset();
}

void tickVisualStream(visualHostStream& host, const visualHostTick& tick,
                      const visualStreamStarter& start) {
  const visualStreamStep step = planVisualStream(host, tick);
  if (step.drop) dropVisualStream(host);
  if (step.remember) {
    host.path = tick.path;
    host.generation = tick.generation;
  }
  if (step.start && start) host.stream = start(tick.path, step.startAt);
}

}  // namespace velton
