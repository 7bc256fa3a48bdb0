#include "app/window_proc.h"

#include "app/application.h"
#include "app/fault.h"
#include "base/diagnostics.h"
#include "platform/ui_loop.h"
#include "render/painter.h"
#include "render/palette.h"

namespace velton {

namespace {

void paint(Window& w, Painter& p) {
  static bool firstPaint = true;
  Fill(p, Box{0, 0, p.Width / p.S, p.Height / p.S}, PaletteColour(palette::bg));
  if (firstPaint) {
    firstPaint = false;
    Diag("first paint %.1f ms after start, window \"%s\"", MillisSinceStart(),
         KindInfo(w.Kind).Title);
  }
}

void destroyed(Application& app, Window& w) {
  const WindowHandle h = w.Hwnd;
  if (app.SettingsWindow == &w) app.SettingsWindow = nullptr;
  if (app.MusicWindow == &w) app.MusicWindow = nullptr;
  if (app.VideoWindow == &w) app.VideoWindow = nullptr;
  app.Windows.erase(h);  // w is gone from here on
  if (app.Windows.empty()) {
    app.Cancel();
    platform::QuitUILoop();
  }
}

}  // namespace

intptr_t windowProc(Application& app, Window& w, const Event& e) {
  switch (e.type) {
    case EventType::Paint:
      if (e.painter != nullptr) paint(w, *e.painter);
      return 0;
    case EventType::Size:
      Refresh(app, w);
      return 0;
    case EventType::Close:
      RequestClose(app, w);
      return 0;
    case EventType::Destroy:
      destroyed(app, w);
      return 0;
    case EventType::DpiChanged:
      w.Scale = e.scale;
      Refresh(app, w);
      return 0;
    case EventType::AppStart:
      // Engine preparation begins here, once the loop runs and the window shows.
      Diag("app start %.1f ms after start", MillisSinceStart());
      return 0;
    default:
      return 0;
  }
}

intptr_t HandleWindowEvent(WindowHandle h, const Event& e) {
  Application* app = App();
  if (app == nullptr) return 0;
  Window* w = FindWindow(*app, h);
  if (w == nullptr) return 0;
  intptr_t result = 0;
  RunGuarded(*app, [&] { result = windowProc(*app, *w, e); });
  return result;
}

bool HandleDispatch() {
  Application* app = App();
  if (app == nullptr) return false;
  bool more = false;
  RunGuarded(*app, [&] { more = DrainUI(*app); });
  return more && !app->Fault;
}

void HandleTerminate() {
  Application* app = App();
  if (app == nullptr) return;
  RunGuarded(*app, [&] {
    // Close as the user would, so that the normal exit (and the settings save) follows.
    std::vector<WindowHandle> open;
    for (auto& [h, w] : app->Windows)
      open.push_back(h);
    for (WindowHandle h : open) {
      if (Window* w = FindWindow(*app, h)) RequestClose(*app, *w);
    }
  });
}

}  // namespace velton
