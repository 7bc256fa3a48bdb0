/*
 * Runs the drawing thread and the calls that feed it. submit and retarget leave work in slots
 * under slotMu; run takes it, accept compares a new input with the last one, and render draws and
 * publishes under mu. The two mutexes are never held together here, and workerState needs no lock
 * because only the worker's thread touches it. While playing, run also wakes at nextTick to draw
 * without new input.
 */
#include "visualizer/visualizer_worker.h"

#include <algorithm>
#include <utility>

#include "visualizer/visual_modes.h"
#include "visualizer/visualizer_cat.h"
#include "visualizer/visualizer_resolution.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPausedText = "一時停止";

double msSince(Clock::time_point t, Clock::time_point now) {
  return std::chrono::duration<double, std::milli>(now - t).count();
}

// Scales every level but leaves MS alone, so at volume 0 the frame is flat yet keeps its position.
void scaleFrame(VisualFrame& f, float v) {
  for (float& b : f.Bands)
    b *= v;
  for (float& s : f.Wave)
    s *= v;
  f.RMS *= v;
  f.Peak *= v;
  f.Bass *= v;
  f.Mid *= v;
  f.Treble *= v;
  f.Beat *= v;
}

// A failed load counts as usable too, since its outcome is settled; art in other unprepared states
// is held back.
bool catArtUsable(const catLibrary* art, const std::string& character) {
  if (art == nullptr) return false;
  const int c = catCharacterIndex(character);
  return catCharacterPrepared(*art, c) || catCharacterState(*art, c) == catArtState::failed;
}

// Everything the task keeps between inputs and ticks.
struct workerState {
  VisualCanvas canvas;
  visualPlaybackClock clock;
  std::optional<visualWorkerInput> last;
  // The default value means no earlier frame to measure from, which makes the next dt 0.
  TimePoint lastRender{};
  // Cut from the current pair by useSurfaces, so they must be replaced whenever the pair is.
  std::array<VisualImage, 2> reduced{};
  bool timing = false;
  std::chrono::nanoseconds period{};
  Clock::time_point nextTick{};
};

// Needs s.last to be set unless still is true. A still call publishes only a new status and
// sequence number, leaving the picture, its index and its size as they were.
void render(visualWorker& w, workerState& s, TimePoint now, bool still) {
  if (still) {
    {
      std::lock_guard<std::mutex> lock(w.mu);
      w.front.Status = kPausedText;
      w.front.Playing = false;
      ++w.front.Sequence;
    }
    signal(w);
    return;
  }
  const visualWorkerInput& in = *s.last;
  const int state = in.Clock.State;
  const double p = s.clock.position(now);
  VisualFrame frame;
  frame.MS = p;
  bool ok = false;
  double analysedMS = p;
  visualStreamStatus source;
  if (in.Source) {
    auto [f, found] = in.Source->at(p, &analysedMS);
    ok = found;
    if (found) frame = f;
    source = in.Source->status();
  }
  const std::string status = visualStatusText(state, ok, in.Source != nullptr, source);
  if (state != 3 || !ok) {
    frame = VisualFrame{};
    frame.MS = p;
    analysedMS = p;
  }
  const float v = static_cast<float>(std::clamp(in.Volume, 0.0, 1.0));
  scaleFrame(frame, v);
  // Cleared for each frame, so old notes cannot linger when the condition below fails.
  s.canvas.notes = {};
  const int wanted = in.Config.Mode;
  if ((wanted == kVisualModeDance || wanted == kVisualModeAuto ||
       wanted == kVisualModeRhythmFall) &&
      in.Source && state == 3 && ok && v > 0) {
    s.canvas.notes = in.Source->rhythmAt(p, in.Clock.Rate);
    s.canvas.notes.MS = p;
    s.canvas.notes.Rate = in.Clock.Rate;
    s.canvas.notes.Volume = v * in.Config.Gain / 100.0;
  }

  int target = 0;
  {
    std::lock_guard<std::mutex> lock(w.mu);
    // The first frame finds Index -1 and goes to surface 0; after that the two alternate. The lock
    // can be dropped before drawing because only this thread changes front.
    target = w.front.Index == 0 ? 1 : 0;
  }
  s.canvas.image = w.images[target];
  s.canvas.catCharacter = in.Config.CatCharacter;
  // The cat's art is read by its owner's task, never in a frame: until it is
  // prepared the mode shows the vector dancer, as for art that cannot load.
  s.canvas.catArt = catArtUsable(w.catArt.get(), in.Config.CatCharacter) ? w.catArt : nullptr;

  double dt = 0;
  if (state == 3 && s.lastRender != TimePoint{}) {
    dt = std::chrono::duration<double>(now - s.lastRender).count();
  }
  // After a stall the motion advances by at most a tenth of a second instead of leaping.
  dt = std::clamp(dt, 0.0, 0.1);

  const auto start = Clock::now();
  const int mode =
      s.canvas.advanceVisualMode(in.Config.Mode, in.Config.Reduced, dt, frame, analysedMS);
  // Has to sit between the two calls: the mode is known only once Auto is resolved, and drawing
  // must already use the smaller area.
  if (mode != kVisualModeDance) s.canvas.image = s.reduced[target];
  s.canvas.renderVisualMode(mode, in.Config.Reduced, dt, in.Config.Gain / 100.0, frame);
  s.lastRender = now;
  const double renderMS = msSince(start, Clock::now());
  const catPoseState cat = catPoseOf(s.canvas);
  {
    std::lock_guard<std::mutex> lock(w.mu);
    visualRenderedFrame& f = w.front;
    f.Index = target;
    f.Width = s.canvas.image.Width;
    f.Height = s.canvas.image.Height;
    f.Mode = mode;
    ++f.Sequence;
    f.Status = status;
    f.RenderMS = renderMS;
    f.Playing = state == 3;
    f.PositionMS = p;
    f.CatPose = cat.pose;
    f.CatTurning = cat.turning;
    f.CatTurnProgress = cat.turnProgress;
    f.Phase = s.canvas.phase;
    f.Surfaces = w.surfaces;
  }
  // Called after mu is released, so a notify that calls frontOf does not block on it.
  signal(w);
}

void accept(visualWorker& w, workerState& s, visualWorkerInput in, TimePoint now) {
  Normalize(in.Config);
  const bool first = !s.last.has_value();
  const bool reset = s.clock.observe(now, in.Clock);
  // A refilled stream of the same track (same generation, no seek) keeps the
  // motion going: only a new track, generation or seek starts it over.
  const bool motionReset = first || reset || in.Clock.Generation != s.last->Clock.Generation;
  const bool changed = motionReset || in.Source != s.last->Source;
  const bool configChanged = first || !(in.Config == s.last->Config);
  const bool needRender = configChanged || changed || in.Clock.State != s.last->Clock.State ||
                          in.Volume != s.last->Volume || in.Clock.Rate != s.last->Clock.Rate;
  const bool playing = in.Clock.State == 3;
  // The tick is rescheduled only when the rate or the playing state changes, so frequent inputs
  // cannot keep pushing it back.
  if (first || in.Config.FPS != s.last->Config.FPS || playing != (s.last->Clock.State == 3)) {
    s.timing = playing;
    if (playing) {
      s.period = visualTimerPeriod(in.Config.FPS);
      s.nextTick = Clock::now() + s.period;
    }
  }
  if (motionReset) {
    if (reset) s.canvas.cat.reset();
    s.canvas.phase = 0;
    s.canvas.bandHistory = {};
    s.lastRender = TimePoint{};
  }
  const bool still = !first && in.Clock.State == 4 && !configChanged && !changed;
  // Replaced only after all comparisons with the previous input, and before render, which reads
  // the new one.
  s.last = std::move(in);
  if (needRender) render(w, s, now, still);
}

// Points the worker at a pair of surfaces; only the worker's own task calls
// this, between frames, so no frame is ever half drawn into a freed pair.
void useSurfaces(visualWorker& w, workerState& s, const std::array<VisualImage, 2>& images,
                 uint64_t n) {
  w.images = images;
  for (int i = 0; i < 2; ++i) {
    // A 1280 x 720 surface gives s = 0.5 and so a 640 x 360 area for the modes other than the cat.
    const visualSize r = visualLegacySize(w.images[i].Width, w.images[i].Height);
    s.reduced[i] = visualSubImage(w.images[i], r.Width, r.Height);
  }
  std::lock_guard<std::mutex> lock(w.mu);
  w.surfaces = n;
}

void run(visualWorker& w) {
  workerState s;
  s.canvas.bgra = w.bgra;
  useSurfaces(w, s, w.images, 0);
  for (;;) {
    std::optional<visualWorkerInput> in;
    std::optional<std::array<VisualImage, 2>> images;
    uint64_t imagesNumber = 0;
    {
      std::unique_lock<std::mutex> lock(w.slotMu);
      const auto ready = [&] {
        return w.stopping || w.slot.has_value() || w.nextImages.has_value();
      };
      if (s.timing) {
        w.slotCv.wait_until(lock, s.nextTick, ready);
      } else {
        w.slotCv.wait(lock, ready);
      }
      if (w.stopping) return;
      in = std::move(w.slot);
      // A moved-from optional still holds a value; without the reset, ready would stay true and
      // the loop would never sleep.
      w.slot.reset();
      images = std::move(w.nextImages);
      w.nextImages.reset();
      imagesNumber = w.nextSurfaces;
    }
    // The frame in front stays on the old pair until the next frame is drawn
    // into the new one: a paused picture is kept, only stretched.
    if (images) useSurfaces(w, s, *images, imagesNumber);
    const TimePoint now = Clock::now();
    if (in) {
      accept(w, s, std::move(*in), now);
      continue;
    }
    // A wake that brought only new surfaces ends here unless a tick is due, so a paused picture is
    // not redrawn.
    if (!s.timing || now < s.nextTick) continue;
    // A late tick is not made up for: the next one is a period from now.
    s.nextTick += s.period;
    // At 60 fps, a tick handled 40 ms late would still be due after adding 16.7 ms, so it is moved
    // to one period from now.
    if (s.nextTick <= now) s.nextTick = now + s.period;
    if (s.last) render(w, s, now, false);
  }
}

}  // namespace

std::chrono::nanoseconds visualTimerPeriod(int fps) {
  // Only two rates exist: 60 and above gives 16,666,666 ns, anything lower 33,333,333 ns.
  return std::chrono::nanoseconds(1'000'000'000LL / (fps >= 60 ? 60 : 30));
}

std::string visualStatusText(int state, bool ok, bool hasSource, const visualStreamStatus& source) {
  switch (state) {
    case 1:
    case 2:
      return "音声を読み込んでいます…";
    case 3: {
      std::string s = ok ? "音声連動" : "音声を解析しています…";
      if (hasSource) {
        if (!source.err.empty()) {
          // A stream error replaces the text even when a frame was found.
          s = source.err;
        } else if (source.done && source.frames == 0) {
          s = "この音声の解析データを取得できません";
        }
      }
      return s;
    }
    case 4:
      return kPausedText;
    case 5:
    case 6:
    case 7:
      return "停止中";
    default:
      return "曲を再生すると音に連動します";
  }
}

std::unique_ptr<visualWorker> newVisualWorker(const Context& parent, bool bgra,
                                              std::function<bool()> notify, VisualImage image0,
                                              VisualImage image1,
                                              std::shared_ptr<catLibrary> catArt) {
  auto w = std::make_unique<visualWorker>();
  w->bgra = bgra;
  w->notify = std::move(notify);
  w->images = {image0, image1};
  w->catArt = std::move(catArt);
  w->ctx = NewChildContext(parent);
  // The pointer stays valid when the unique_ptr is returned, as the object itself does not move.
  // The thread uses it until it ends, so stop must come before destruction.
  visualWorker* raw = w.get();
  // Shutdown cancels the parent: the task must end then as it does on stop.
  w->ctx.AfterCancel([raw] {
    std::lock_guard<std::mutex> lock(raw->slotMu);
    // Set under slotMu so the worker cannot miss it between testing ready and going to sleep.
    raw->stopping = true;
    raw->slotCv.notify_all();
  });
  w->task = std::thread([raw] { run(*raw); });
  return w;
}

void submit(visualWorker& w, visualWorkerInput in) {
  std::lock_guard<std::mutex> lock(w.slotMu);
  w.slot = std::move(in);
  w.slotCv.notify_one();
}

// A pair not yet taken is replaced, but its number is used up: after 1 and 2 in quick succession
// the worker may go straight from 0 to 2.
uint64_t retarget(visualWorker& w, VisualImage image0, VisualImage image1) {
  std::lock_guard<std::mutex> lock(w.slotMu);
  w.nextImages = std::array<VisualImage, 2>{image0, image1};
  const uint64_t n = ++w.nextSurfaces;
  w.slotCv.notify_one();
  return n;
}

bool surfacesInUse(visualWorker& w, uint64_t n) {
  std::lock_guard<std::mutex> lock(w.mu);
  // With front on pair 0 and surfaces at 2, pair 1 is free, while 0 stays in use until a frame on
  // pair 2 is published.
  return n == w.front.Surfaces || n >= w.surfaces;
}

std::optional<visualWorkerInput> takeInput(visualWorker& w) {
  std::lock_guard<std::mutex> lock(w.slotMu);
  std::optional<visualWorkerInput> in = std::move(w.slot);
  w.slot.reset();
  return in;
}

void signal(visualWorker& w) {
  if (!w.notify) return;
  bool expected = false;
  // The exchange lets one notice through until the host clears pending; a failed post clears it
  // here, so the next frame can try again.
  if (w.pending.compare_exchange_strong(expected, true) && !w.notify()) w.pending.store(false);
}

void stop(visualWorker& w) {
  w.ctx.Cancel();
  // Must not run on the worker's own thread, for instance from notify, since a thread cannot join
  // itself. A repeated call finds nothing to join.
  if (w.task.joinable()) w.task.join();
}

visualRenderedFrame frontOf(visualWorker& w) {
  std::lock_guard<std::mutex> lock(w.mu);
  return w.front;
}

}  // namespace velton
