// Engine preparation and the metadata worker: the two pieces of background
// work the application record owns.
#include "app/application.h"
#include "app/texts.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "engine/download.h"
#include "platform/message_box.h"

namespace velton {

namespace {

// Runs on the UI thread as the last step of the task Boot starts, for success and failure alike.
// Booting is cleared first, so after a failure a later Boot can try again.
void prepared(Application& app, Result<std::shared_ptr<velton::VLC>> outcome) {
  app.Booting = false;
  // The window that asked may have closed while the task ran. The box then gets no owner.
  const WindowHandle owner = FindWindow(app, app.BootOwner) ? app.BootOwner : 0;
  if (!outcome.ok()) {
    app.BootStatus = texts::kPrepareFailed;
    Logf("runtime setup: %s", outcome.err.text.c_str());
    RefreshAll(app);
    platform::ShowMessageBox(owner, Sprintf(texts::kPrepareFailedBox, outcome.err.text.c_str()),
                             platform::MessageIcon::Error);
    return;
  }
  // The engine is stored before Ready is raised and before StartMetaWorker starts its task,
  // because that task reads app.VLC without a lock.
  app.VLC = std::move(outcome.value);
  app.Ready = true;
  app.BootStatus.clear();
  Diag("engine ready %.1f ms after start", MillisSinceStart());
  for (auto& [h, w] : app.Windows) {
    InitializePlayer(app, *w);
    Refresh(app, *w);
  }
  StartMetaWorker(app);
  // The waiting requests are swapped into a local vector, so nothing OpenPaths does to app.Pending
  // can disturb this loop.
  std::vector<OpenRequest> pending;
  pending.swap(app.Pending);
  for (auto& r : pending) {
    const Window* origin = FindWindow(app, r.Origin);
    // A request whose window is gone or closing is still opened, with 0 for no origin.
    OpenPaths(app, std::move(r.Paths), origin && !origin->Closing ? r.Origin : 0, r.PlayNew);
  }
}

}  // namespace

namespace {

// BootAsking is up for as long as the box is, so a Boot called from the box's nested loop returns
// at once.
platform::MessageAnswer askOnce(Application& app, WindowHandle owner, const char* text,
                                platform::MessageIcon icon,
                                platform::MessageButtons buttons = platform::MessageButtons::OK) {
  app.BootAsking = true;
  const auto answer =
      platform::ShowMessageBox(FindWindow(app, owner) ? owner : 0, text, icon, buttons);
  app.BootAsking = false;
  return answer;
}

}  // namespace

void Boot(Application& app, WindowHandle owner) {
  // Giving up or being refused leaves all three flags false, which is what lets the next call
  // start over.
  if (app.Ready || app.Booting || app.BootAsking) return;
  const std::string dir = app.FindEngine ? app.FindEngine(app.DataDir, app.ExeDir)
                                         : FindRuntime(app.DataDir, app.ExeDir);
  if (dir.empty() && !app.ProvisionsEngine) {
    // This platform takes the engine from the system's packages: there is
    // nothing to download, so the user learns what to install. The next
    // open request looks again.
    app.BootStatus = texts::kPrepareFailed;
    Logf("runtime setup: %s", texts::kEngineMissingLog);
    RefreshAll(app);
    askOnce(app, owner, texts::kEngineMissing, platform::MessageIcon::Error);
    return;
  }
  if (dir.empty()) {
    // Nothing leaves the machine without the user's word; the next Boot asks again.
    const auto answer = askOnce(app, owner, texts::kDownloadConsent,
                                platform::MessageIcon::Question, platform::MessageButtons::YesNo);
    if (answer != platform::MessageAnswer::Yes) {
      app.BootStatus = texts::kPrepareLater;
      RefreshAll(app);
      return;
    }
  }
  // Raised before the task starts, so a second Boot cannot start another; prepared lowers it
  // again.
  app.Booting = true;
  app.BootOwner = owner;
  app.BootStatus = texts::kPreparing;
  RefreshAll(app);
  // The task loads dir, or downloads first when dir is empty. It changes windows and boot status
  // only through closures posted to the UI thread.
  app.Workers.Go([&app, dir] {
    std::string folder = dir;
    if (folder.empty()) {
      auto progress = [&app](const std::string& text) {
        postUI([&app, text] {
          // A progress text that runs after prepared has cleared Booting is dropped, so it cannot
          // overwrite the final status.
          if (!app.Booting) return;
          app.BootStatus = text;
          RefreshAll(app);
        });
      };
      const std::string runtimeDir = JoinPath(app.DataDir, "runtime");
      auto got = app.DownloadEngine ? app.DownloadEngine(app.Ctx, runtimeDir, progress)
                                    : DownloadRuntime(app.Ctx, runtimeDir, progress);
      if (!got.ok()) {
        // A failed download is wrapped as a Result without an engine, so it ends in prepared just
        // as a failed load does.
        postUI([&app, err = got.err]() mutable {
          prepared(app, Result<std::shared_ptr<velton::VLC>>{nullptr, err});
        });
        return;
      }
      folder = got.value;
    }
    auto outcome = app.OpenEngine ? app.OpenEngine(folder) : NewVLC(folder);
    postUI([&app, outcome = std::move(outcome)]() mutable { prepared(app, std::move(outcome)); });
  });
}

// One long-lived task takes the requests one by one. Get gives nothing once the context is
// cancelled, and that ends it.
void StartMetaWorker(Application& app) {
  app.Workers.Go([&app] {
    for (;;) {
      auto req = app.Meta.Get(app.Ctx);
      if (!req) return;
      if (!req->Track) continue;
      TrackRef found = app.VLC->Inspect(app.Ctx, req->Track->Path);
      if (app.Ctx.Cancelled()) return;
      // The request carries a handle, not a pointer, because the window may close during Inspect.
      // The track's fields are written in this closure, on the UI thread, where windows are drawn.
      postUI([&app, h = req->Window, track = req->Track, found] {
        Window* w = FindWindow(app, h);
        if (w == nullptr || w->Closing || !found) return;
        track->Title = found->Title;
        track->Artist = found->Artist;
        track->Album = found->Album;
        track->Duration = found->Duration;
        track->Cover = found->Cover;
        track->MetaReady = true;
        if (CurrentTrack(*w) == track) {
          SetArt(*w, track->Cover);
          // A length the window already has is kept; the duration found here only replaces 0.
          if (w->Length == 0) w->Length = track->Duration;
        }
        Refresh(app, *w);
      });
    }
  });
}

namespace {

// TryPut never waits. The track is marked only when the queue took it, so one turned away by a
// full queue is offered again at the next RequestMeta.
void offerMeta(Application& app, Window& w, const TrackRef& t) {
  if (!t || t->MetaRequested) return;
  if (app.Meta.TryPut(MetaRequest{w.Hwnd, t})) t->MetaRequested = true;
}

}  // namespace

void RequestMeta(Application& app, Window& w) {
  if (!app.Ready || w.Closing) return;
  // The current track is offered before the rows, so they cannot take the last free place from it.
  offerMeta(app, w, CurrentTrack(w));
  if (w.Kind != MediaKind::Music) return;
  const int n = static_cast<int>(w.Queue.Tracks.size());
  // At least 7 rows are asked for, even before VisibleRows is known. With Scroll 10 and
  // VisibleRows 0, a queue of 100 gives rows 10 to 16, and a queue of 12 gives rows 10 and 11.
  const int end = std::min(n, w.Scroll + std::max(w.VisibleRows, 7));
  for (int i = std::max(0, w.Scroll); i < end; ++i)
    offerMeta(app, w, w.Queue.Tracks[static_cast<size_t>(i)]);
}

}  // namespace velton
