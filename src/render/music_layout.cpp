/*
 * Computes the music screen's geometry and the texts shown on it from plain values, with no
 * drawing and no stored state. musicLayout splits the client area into cards and stacks the main
 * card's contents, from the top down to the waveform and from the bottom up for the controls. The
 * waveform helpers share one scale, positions from 0 to 1, so that drawing and seeking agree.
 */
#include "render/music_layout.h"

#include <algorithm>
#include <cmath>

#include "media/track.h"

namespace velton {

// At 1000 x 700 the list takes 350 units, the main card 606, and the cover its full 190.
MusicLayout musicLayout(double width, double height) {
  MusicLayout l;
  l.ListWidth = std::min(0.355 * width, 350.0);
  l.MainWidth = width - 32 - l.ListWidth - 12;
  l.CardHeight = height - 107;
  l.Right = 16 + l.MainWidth;
  l.Bottom = 69 + l.CardHeight;
  const double m = l.MainWidth, r = l.Right, b = l.Bottom;
  l.MainCard = Box{16, 69, m, l.CardHeight};
  l.ListCard = Box{r + 12, 69, l.ListWidth, l.CardHeight};
  l.ArtSide = std::min(190.0, std::max(145.0, 0.34 * m));
  const double a = l.ArtSide;
  l.Art = Box{40, 102, a, a};

  const double t = 40 + a + 24, u = r - 22 - t;
  l.NowPlaying = Box{t, 103, m - a - 66, 22};
  l.TitleLine = Box{t, 133, u, 40};
  l.ArtistLine = Box{t, 180, u, 28};
  l.AlbumLine = Box{t, 211, u, 25};
  l.Extension = Box{t, 253, u, 23};

  // A tall window stops the waveform at 84 units; a short one keeps 44 even
  // when that overlaps what lies below.
  const double y0 = 102 + a + 26, v = m - 48;
  // The 148 is the 117 kept for the controls plus the 31 of time labels below the waveform. The
  // waveform therefore grows to 84 first, and only then does the visualizer gain height: with a
  // 190-unit cover, above a window height of 600.
  const double g = std::min(84.0, std::max(44.0, b - 148 - y0));
  l.Wave = Box{40, y0, v, g};
  const double y1 = y0 + g + 3;
  l.Elapsed = Box{40, y1, 90, 23};
  l.Total = Box{r - 114, y1, 90, 23};
  l.Visualizer = Box{40, y1 + 28, v, (b - 117) - (y1 + 28) - 12};
  l.Transport = Box{36, b - 117, m - 40, 68};
  l.Volume = Box{40, b - 41, 178, 28};
  l.Rate = Box{r - 106, b - 41, 50, 28};
  l.Fullscreen = Box{r - 49, b - 43, 30, 30};
  l.Footer = Box{0, height - 31, width, 24};
  return l;
}

// Offsets from the centre are fixed, so the full cluster needs 293 units of width whatever the box
// measures.
TransportLayout transportLayout(Box b) {
  const double cx = b.X + b.W / 2, cy = b.Y + b.H / 2;
  TransportLayout t;
  t.Disc = Box{cx - 28, cy - 28, 56, 56};
  t.Ring = Box{cx - 24, cy - 24, 48, 48};
  t.Glyph = Box{cx - 19, cy - 19, 38, 38};
  t.Previous = Box{cx - 92, cy - 22, 42, 44};
  t.Next = Box{cx + 50, cy - 22, 42, 44};
  t.Shuffle = Box{cx - 145, cy - 18, 32, 36};
  t.Repeat = Box{cx + 106, cy - 22, 42, 44};
  return t;
}

int waveBarCount(double width) {
  if (!(width > 0)) return 20;  // also NaN
  // Clamped before the cast, because converting a huge or infinite double to int is undefined.
  return static_cast<int>(std::clamp(std::floor(width / 4), 20.0, 360.0));
}

// n must not be 0. The bar grows equally up and down from the box's middle line.
Box waveBar(Box wave, int i, int n, double h) {
  const double m = wave.Y + wave.H / 2;
  return Box{wave.X + i * wave.W / n + 0.5, m - h / 2, 2.2, h};
}

// Position 0 already lights bar 0; at 0.5 of 100 bars, bars 0 to 50 are lit.
bool waveBarLit(double position, int i, int n) {
  return n > 0 && position >= static_cast<double>(i) / n;
}

double wavePosition(bool draggingSeek, double dragValue, long long time, long long length) {
  // std::clamp would let NaN through, hence the finite test.
  if (draggingSeek) return std::isfinite(dragValue) ? std::clamp(dragValue, 0.0, 1.0) : 0;
  if (length <= 0) return 0;
  return std::clamp(static_cast<double>(time) / static_cast<double>(length), 0.0, 1.0);
}

long long shownTime(bool draggingSeek, double dragValue, long long time, long long length) {
  if (!draggingSeek) return time;
  return static_cast<long long>(static_cast<double>(length) *
                                wavePosition(true, dragValue, time, length));
}

// A 300 x 200 picture in a 190-unit box has a side of 200 and an offset of 50: it is drawn 285
// wide, starting 47.5 left of the box.
Box coverPlacement(int width, int height, Box b) {
  if (width <= 0 || height <= 0) return b;
  const int side = std::min(width, height);
  const int ox = (width - side) / 2, oy = (height - side) / 2;
  const double kx = b.W / side, ky = b.H / side;
  return Box{b.X - ox * kx, b.Y - oy * ky, width * kx, height * ky};
}

std::string_view fileNameOf(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string extensionLabel(std::string_view path) {
  const std::string_view name = fileNameOf(path);
  // Searched in the name alone, so a dot in a folder name does not count. A name ending in a dot
  // gives an empty label.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return music_texts::kNoExtension;
  std::string label(name.substr(dot + 1));
  for (char& c : label) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return label;
}

TrackLines trackLines(const Track* track) {
  if (track == nullptr) {
    return TrackLines{music_texts::kEmptyTitle, music_texts::kEmptyArtist,
                      music_texts::kEmptyAlbum};
  }
  TrackLines l;
  l.Title = track->Title;
  l.Artist = track->Artist.empty() ? std::string(music_texts::kNoArtist) : track->Artist;
  // Without an album the file name stands in; an empty title stays empty.
  l.Album = track->Album.empty() ? std::string(fileNameOf(track->Path)) : track->Album;
  return l;
}

}  // namespace velton
