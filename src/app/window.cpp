#include "app/window.h"

#include <algorithm>
#include <memory>

#include "app/application.h"
#include "app/fault.h"
#include "app/texts.h"

namespace velton {

namespace {

constexpr int kMetaTimer = 1;
constexpr int kMetaTimerMS = 250;

}  // namespace

const WindowKindInfo& KindInfo(MediaKind kind) {
  static const WindowKindInfo music{"VELTON Music", 1000, 600, 840, 560};
  static const WindowKindInfo video{"VELTON Video", 1000, 700, 800, 460};
  static const WindowKindInfo settings{"VELTON 設定", 920, 760, 860, 680};
  switch (kind) {
    case MediaKind::Music:
      return music;
    case MediaKind::Video:
      return video;
    default:
      return settings;
  }
}

platform::WindowSpec InitialWindowSpec(MediaKind kind, const platform::ScreenInfo& screen) {
  const WindowKindInfo& info = KindInfo(kind);
  const double s = screen.Scale > 0 ? screen.Scale : 1;
  const double w = std::min(info.BaseWidth * s, screen.Width - 40 * s);
  const double h = std::min(info.BaseHeight * s, screen.Height - 48 * s);
  platform::WindowSpec spec;
  spec.Title = info.Title;
  spec.Width = static_cast<int>(w);
  spec.Height = static_cast<int>(h);
  spec.X = static_cast<int>((screen.Width - w) / 2);
  spec.Y = static_cast<int>((screen.Height - h) / 2);
  spec.MinWidth = static_cast<int>(std::min<double>(info.MinWidth * s, screen.Width));
  spec.MinHeight = static_cast<int>(std::min<double>(info.MinHeight * s, screen.Height));
  return spec;
}

Window* NewWindow(Application& app, MediaKind kind, WindowHandle owner) {
  if (kind == MediaKind::Music && app.MusicWindow && !app.MusicWindow->Closing) {
    return app.MusicWindow;
  }
  if (kind == MediaKind::Video && app.VideoWindow && !app.VideoWindow->Closing) {
    return app.VideoWindow;
  }
  if (kind == MediaKind::Settings && app.SettingsWindow && !app.SettingsWindow->Closing) {
    app.SettingsWindow->Owner = owner;
    Activate(*app.SettingsWindow);
    return app.SettingsWindow;
  }

  const platform::WindowSpec spec = InitialWindowSpec(kind, platform::PrimaryScreen());
  const WindowHandle h = platform::CreateTopWindow(spec);
  if (h == 0) Fatal("CreateWindowExW failed");

  auto w = std::make_unique<Window>();
  w->Hwnd = h;
  w->Kind = kind;
  w->Owner = owner;
  w->Scale = platform::WindowScale(h);
  w->Rate = app.Prefs.DefaultRate;
  w->Volume = kind == MediaKind::Video ? app.Prefs.VideoVolume : app.Prefs.MusicVolume;
  w->LastInteraction = std::chrono::steady_clock::now();
  w->Status = texts::kDropToPlay;
  Window* win = w.get();
  app.Windows[h] = std::move(w);

  switch (kind) {
    case MediaKind::Music:
      app.MusicWindow = win;
      break;
    case MediaKind::Video:
      app.VideoWindow = win;
      break;
    case MediaKind::Settings:
      app.SettingsWindow = win;
      break;
  }
  platform::SetWindowTimer(h, kMetaTimer, kMetaTimerMS);
  platform::ShowTopWindow(h, true);
  return win;
}

void Refresh(Application& /*app*/, Window& w) {
  if (w.Closing || platform::IsMinimized(w.Hwnd)) return;
  platform::InvalidateWindow(w.Hwnd);
}

void Activate(Window& w) {
  if (w.Closing) return;
  platform::PresentWindow(w.Hwnd);
}

void RequestClose(Application& app, Window& w) {
  if (w.Closing) return;
  w.Closing = true;
  platform::KillWindowTimer(w.Hwnd, kMetaTimer);
  platform::ShowTopWindow(w.Hwnd, false);
  const WindowHandle owner = w.Owner;
  const bool settings = w.Kind == MediaKind::Settings;
  // Destroying removes the record; nothing of w is used after this.
  platform::DestroyTopWindow(w.Hwnd);
  if (settings) {
    if (Window* o = FindWindow(app, owner)) Activate(*o);
  }
}

}  // namespace velton
