// The music window's waveform job: one background task per track start,
// whose partial and final waveforms reach the window only while it still
// shows that track.
#include "app/application.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "input/settings_actions.h"
#include "wave/wave.h"
#include "wave/wave_cache.h"

namespace velton {

namespace {

// Runs on the UI thread for a partial waveform. The window is looked up again by handle because it
// may have closed since the task posted, and a different generation means a newer StartWave has
// taken over. Empty peaks leave the waveform already held in place.
void applyPeaks(Application& app, WindowHandle h, int gen, std::vector<float> peaks) {
  Window* w = FindWindow(app, h);
  if (w == nullptr || w->Closing || w->WaveGen != gen || peaks.empty()) return;
  w->Wave = std::move(peaks);
  ++w->WaveRevision;
  Refresh(app, *w);
}

void finished(Application& app, WindowHandle h, int gen, const std::string& path,
              const Result<WaveData>& r, bool cancelled) {
  Window* w = FindWindow(app, h);
  if (w == nullptr || w->Closing || w->WaveGen != gen) return;
  if (r.ok()) {
    Diag("wave done for \"%s\", %lld ms", path.c_str(), static_cast<long long>(r.value.DurationMS));
  } else if (!cancelled) {
    Diag("wave failed for \"%s\": %s", path.c_str(), r.err.text.c_str());
  }
  w->WaveBusy = false;
  // The job is over, so its cancel function is dropped and the next StartWave has nothing to
  // cancel.
  w->WaveCancel = nullptr;
  if (r.ok()) {
    // A new cache file (and the pruning after it) shows on an open cache page.
    if (Window* s = app.SettingsWindow; s != nullptr && !s->Closing && s->SettingsTab == 2) {
      CountWaveCache(app, *s);
    }
    w->Wave = r.value.Peaks;
    ++w->WaveRevision;
    w->WaveError.clear();
    // Fills in the length only while none is known; one the player has reported is kept.
    if (w->Length < 1) w->Length = r.value.DurationMS;
  } else if (!cancelled) {
    w->WaveError = r.err.text;
    Logf("wave: %s", r.err.text.c_str());
  }
  Refresh(app, *w);
}

}  // namespace

void StartWave(Application& app, Window& w) {
  // Goes up before the checks below, so even a call that starts nothing turns away results of the
  // earlier job that are already queued.
  ++w.WaveGen;
  if (w.WaveCancel) {
    w.WaveCancel();
    w.WaveCancel = nullptr;
  }
  w.WaveBusy = false;
  const TrackRef track = CurrentTrack(w);
  if (app.MusicWindow != &w || !track || !app.Prefs.Waveform || !app.Ready || w.Closing) return;

  const std::string path = track->Path;
  const int gen = w.WaveGen;
  // Megabytes to bytes, widened to 64 bits before the shift: 4096 MB gives 4294967296, more than a
  // 32-bit int holds.
  const int64_t limit = app.Prefs.WaveCacheAuto ? int64_t{app.Prefs.WaveCacheLimitMB} << 20 : 0;
  const WindowHandle h = w.Hwnd;
  const Context ctx = NewChildContext(app.Ctx);
  w.WaveCancel = [ctx] { ctx.Cancel(); };
  w.WaveBusy = true;
  app.Workers.Go([&app, ctx, path, gen, limit, h, v = app.VLC] {
    auto progress = [&app, h, gen](const WaveData& d) {
      postUI(
          [&app, h, gen, peaks = d.Peaks]() mutable { applyPeaks(app, h, gen, std::move(peaks)); });
    };
    Result<WaveData> r = Wave(*v, ctx, path, WaveCacheFolder(app.DataDir), limit, progress);
    // Read as soon as the job returns, so that finished can tell a cancelled job from a failed one
    // and records no error for it.
    const bool cancelled = ctx.Cancelled();
    postUI([&app, h, gen, path, r = std::move(r), cancelled] {
      finished(app, h, gen, path, r, cancelled);
    });
  });
}

}  // namespace velton
