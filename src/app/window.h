// One top-level window of the player (music, video or settings) and the
// operations on it. Only the UI thread touches a Window.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/visualizer_host.h"
#include "engine/native_player.h"
#include "input/hit.h"
#include "media/media_kind.h"
#include "media/music_session.h"
#include "media/queue.h"
#include "platform/event.h"
#include "platform/image.h"
#include "platform/window.h"
#include "render/fullscreen_music.h"
#include "render/geometry.h"
#include "render/painter.h"
#include "render/turntable.h"
#include "visualizer/visualizer_clock.h"
#include "wave/wave_presentation.h"

namespace velton {

struct Application;

struct Window {
  // visualizer
  TimePoint VisualSyncTime{};  // sampling time of the last accepted position
  uint64_t VisualSeekSerial = 0;
  VisualRuntimeRef Visualizer;  // while the visualizer shows
  Box VisualBox;                // the panel as last painted; empty when not shown

  // handles
  WindowHandle Hwnd = 0;
  WindowHandle VideoHost = 0, TopOverlay = 0, BottomOverlay = 0;  // video windows only
  WindowHandle Owner = 0;
  MediaKind Kind = MediaKind::Music;
  double Scale = 1;

  // media
  velton::Queue Queue;
  std::optional<velton::MusicSession> MusicSession;
  std::shared_ptr<NativePlayer> Player;
  bool PlayerEnded = false;  // its task has ended (a close, or a player the engine refused)

  // drawing
  paintBacking Back;                // the whole client area, kept between paints
  double BackScale = 0;             // the scale Back was drawn at
  uint8_t PaintDirty = 0;           // 1 everything, 2 art region, 4 wave region
  Box ArtBox;                       // cover of the last full music paint
  bool RecordTimer = false;         // the turntable timer runs
  recordComposite RecordComposite;  // the turntable at the cover's device size
  recordMotion Record;              // the record's angle and the arm's twitches

  // interaction
  std::vector<Hit> Hits;
  std::string Hover, FocusID;
  std::string Status;
  bool Closing = false;
  int TracksAskedFor = 0;  // the Generation whose track list was asked for last

  // playback
  int State = 0;
  int64_t Time = 0, Length = 0;
  double Rate = 1;
  int Volume = 0;
  bool Muted = false, Seekable = false;
  int Generation = 0;
  bool EndHandled = false;

  // waveform
  std::vector<float> Wave;
  int WaveRevision = 0;
  bool WaveBusy = false;
  std::string WaveError;
  std::function<void()> WaveCancel;
  int WaveGen = 0;
  wavePresentation WavePresentation;

  // art
  platform::BitmapRef Art;
  std::string ArtPath;

  // playlist
  int Scroll = 0, VisibleRows = 0;
  Box ListBox, WaveBox;
  int RowsPainted = -1;  // rows the last full paint could be clicked on; for diagnostics

  // dragging
  std::string Dragging;  // "seek", "volume", "scrollbar", "row", "button:" + id; empty when idle
  double DragValue = 0;  // 0..1 across DragBox for "seek" and "volume"
  double DragX = 0, DragY = 0;
  Box DragBox;
  int DragRow = -1;
  bool RowMoved = false;
  std::chrono::steady_clock::time_point LastSeek;
  double LastMouseX = 0, LastMouseY = 0;

  // fullscreen (the video window's, or the music window's visualizer)
  musicFullscreenState MusicScreen;
  bool Fullscreen = false, ControlsHidden = false;
  bool TopControlsVisible = false, BottomControlsVisible = false, Topmost = false;
  Rect RestoreRect;
  bool WasMaximized = false;
  std::chrono::steady_clock::time_point LastInteraction;
  std::optional<Box> LastVideoBox;

  // settings screen
  int SettingsTab = 0;  // 0 general, 1 shortcuts, 2 cache, 3 about, 4 visualizer
  int Capturing = -1;   // the shortcut row waiting for a key, -1 for none
  std::string SettingsMessage;
  bool CacheLimitEditing = false;
  bool CacheLimitReplaceOnType = false;     // the next digit replaces the whole text
  std::string CacheLimitText;               // digits only
  int64_t CacheBytes = -1, CacheFiles = 0;  // the waveform cache as last counted; -1 unknown
  int CacheCountSerial = 0;                 // only the newest count is shown
};

struct WindowKindInfo {
  const char* Title;
  int BaseWidth, BaseHeight;  // window units
  int MinWidth, MinHeight;
};

const WindowKindInfo& KindInfo(MediaKind kind);

// Placement of a new window in device pixels: the base size scaled, kept
// inside the screen with a margin, centred.
platform::WindowSpec InitialWindowSpec(MediaKind kind, const platform::ScreenInfo& screen);
// The smallest size in device pixels: the kind's minimum at the scale, but
// never more than the work area.
void MinTrackSize(MediaKind kind, double scale, Rect work, int& width, int& height);
// Gives the window its minimum size for its scale and its monitor.
void ApplySizeLimits(Window& w);

// The window of the kind, reused when one is open; a settings window that is
// reused takes the new owner and comes to the front.
Window* NewWindow(Application& app, MediaKind kind, WindowHandle owner);

// Starts the window's player once the engine is ready.
void InitializePlayer(Application& app, Window& w);
// Takes a state report of the window's player; stale ones are dropped.
// (The report's type shares the name, so it is spelled `struct Snapshot`.)
void Snapshot(Application& app, Window& w, const struct Snapshot& s);

// The track playing or about to play: the session's when there is one, else the queue's.
TrackRef CurrentTrack(const Window& w);

void Refresh(Application& app, Window& w);
void Activate(Window& w);
// Loads the cover at path (empty for none) unless it is the one shown.
void SetArt(Window& w, const std::string& path);
// Hides the window at once; it is destroyed as soon as its player has let go
// of it: at once when the player has already ended, else when it ends.
void RequestClose(Application& app, Window& w);
// Places the video host and the overlays (video windows only).
void LayoutVideo(Application& app, Window& w);
void FullscreenToggle(Application& app, Window& w);
// (Re)starts the waveform job for the current track; with the waveform
// setting off, or outside the music window, it only cancels.
void StartWave(Application& app, Window& w);
// Matches what the desktop draws around the window to the theme.
void applyWindowTheme(Application& app, WindowHandle h);

}  // namespace velton
