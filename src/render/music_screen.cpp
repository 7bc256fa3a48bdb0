#include "render/music_screen.h"

#include <algorithm>
#include <string>

#include "app/application.h"
#include "app/window.h"
#include "media/track.h"
#include "prefs/display_formats.h"
#include "render/fullscreen_music.h"
#include "render/music_layout.h"
#include "render/paint_buffer.h"
#include "render/palette.h"
#include "render/playlist_layout.h"
#include "render/setup_card.h"
#include "render/visualizer_panel.h"
#include "render/widgets.h"

namespace velton {

namespace {

uint32_t colourOf(palette::Slot s) {
  return PaletteColour(s);
}

std::string fullscreenTip(const Application& app) {
  std::string tip = music_texts::kFullscreenTip;
  for (const Shortcut& k : app.Prefs.Keys) {
    if (k.Action == "fullscreen") return tip + KeyLabel(k);
  }
  return tip;
}

void trackTexts(Painter& p, const MusicLayout& l, const Track* track) {
  Text(p, music_texts::kNowPlaying, accent(), LineStyle(10, 500), l.NowPlaying);
  const TrackLines lines = trackLines(track);
  Text(p, lines.Title, colourOf(palette::text), LineStyle(22, 600), l.TitleLine);
  Text(p, lines.Artist, colourOf(palette::muted), LineStyle(13), l.ArtistLine);
  Text(p, lines.Album, colourOf(palette::faint), LineStyle(11), l.AlbumLine);
  if (track != nullptr) Text(p, extensionLabel(track->Path), accent(), LineStyle(10), l.Extension);
}

// The visualizer's place in fullscreen while the engine is not ready: the
// dark box the picture will fill, under the header.
void visualizerStandIn(Painter& p, const Application& app, Window& w, Box b) {
  Fill(p, b, colourOf(palette::well));
  const Box inner{b.X, b.Y + kMusicHeaderHeight, b.W, std::max(1.0, b.H - kMusicHeaderHeight)};
  Fill(p, inner, kVisualDark);
  MusicFullscreenHeader(p, app, w, b);
  if (!app.Ready) {
    TextStyle s = LineStyle(13);
    s.Align = kAlignCentre;
    Text(p, music_texts::kVisualWaitsForEngine, colourOf(palette::muted), s,
         Box{inner.X + 16, inner.Y + 16, inner.W - 32, inner.H - 32});
  }
}

}  // namespace

void Music(Painter& p, Application& app, Window& w, double width, double height) {
  if (w.Fullscreen) {
    // The visualizer takes the whole area in music fullscreen; before the
    // engine is ready its place waits under the header.
    w.ArtBox = w.WaveBox = w.ListBox = Box{};
    if (app.Ready) {
      VisualizerArea(p, app, w, Box{0, 0, width, height});
    } else {
      visualizerStandIn(p, app, w, Box{0, 0, width, height});
    }
    return;
  }
  const MusicLayout l = musicLayout(width, height);
  Round(p, colourOf(palette::panel), colourOf(palette::stroke), l.MainCard, 10);
  Round(p, colourOf(palette::well), colourOf(palette::stroke), l.ListCard, 10);

  if (app.Ready) {
    const TrackRef track = CurrentTrack(w);
    w.ArtBox = l.Art;
    MusicDynamic(p, app, w, kDirtyArt);
    trackTexts(p, l, track.get());
    // The waveform and its time labels are drawn as the region repaint draws
    // them, so that either leaves the same pixels; only the hit is added here.
    w.WaveBox = l.Wave;
    MusicDynamic(p, app, w, kDirtyWave);
    w.Hits.push_back(Hit{"seek", l.Wave, music_texts::kSeekTip});
    VisualizerArea(p, app, w, l.Visualizer);
  } else {
    // The set-up card stands over the top of the main card; what lay under
    // it would show cut in half above and below, so it waits for the engine.
    w.ArtBox = w.WaveBox = Box{};
  }
  Transport(p, w, false, l.Transport);
  VolumeBar(p, w, l.Volume);
  Button(p, w, "rate", "", RateLabel(w.Rate), false, l.Rate);
  Button(p, w, "fullscreen", "fullscreen", fullscreenTip(app), false, l.Fullscreen);
  Playlist(p, w, l.ListCard);
  if (!app.Ready) Setup(p, app, w, l.MainCard);
}

void EmptyVisualizer(Painter& p, Box b) {
  if (!(b.W > 0) || !(b.H > 0)) return;
  // A well without a border and a row of quiet bars standing on a common
  // floor reads as a panel waiting for sound, where an outlined empty box
  // reads as a picture that failed to load.
  Round(p, colourOf(palette::well), 0, b, 9);
  const int n = std::clamp(static_cast<int>(b.W / 18), 8, 64);
  const double pitch = b.W / (n + 1), bar = std::min(6.0, pitch * 0.5);
  const double floor = b.Y + b.H - std::min(14.0, b.H / 4);
  const double tallest = std::min(18.0, b.H / 3);
  for (int i = 1; i <= n; ++i) {
    // Low and uneven, as a spectrum at rest; the same on every paint.
    const double h = tallest * (0.25 + 0.75 * ((i * 7) % 11) / 10.0);
    Round(p, colourOf(palette::stroke), 0, Box{b.X + i * pitch - bar / 2, floor - h, bar, h},
          bar / 2);
  }
}

void Transport(Painter& p, Window& w, bool compact, Box b) {
  const TransportLayout t = transportLayout(b);
  Ellipse(p, colourOf(palette::transportFill), false, t.Disc, 1);
  Ellipse(p, accent(), true, t.Disc, 1.5);
  Ellipse(p, colourOf(palette::transportRing), true, t.Ring, 0.5);
  Icon(p, w.State == 3 ? "pause" : "play", colourOf(palette::text), t.Glyph);
  w.Hits.push_back(Hit{"toggle", t.Disc, music_texts::kToggleTip});
  Button(p, w, "previous", "previous", music_texts::kPreviousTip, false, t.Previous);
  Button(p, w, "next", "next", music_texts::kNextTip, false, t.Next);
  if (compact) return;
  Button(p, w, "shuffle", "shuffle", music_texts::kShuffleTip, w.Queue.Shuffle, t.Shuffle);
  const int mode = std::clamp(w.Queue.Repeat, kRepeatOff, kRepeatOne);
  Button(p, w, "repeat", mode == kRepeatOne ? "repeatone" : "repeat",
         music_texts::kRepeatTips[mode], mode != kRepeatOff, t.Repeat);
}

}  // namespace velton
