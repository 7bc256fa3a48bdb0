// Where everything on the music screen goes, as plain arithmetic on the
// client size, and the texts the screen derives from the current track.
// Kept apart from the drawing so that the proportions can be checked
// without a window or a backing.
#pragma once

#include <string>
#include <string_view>

#include "render/geometry.h"

namespace velton {

struct Track;

namespace music_texts {
inline constexpr const char* kNowPlaying = "NOW PLAYING";
inline constexpr const char* kNoArtist = "アーティスト情報なし";
inline constexpr const char* kEmptyTitle = "音楽をひらく";
inline constexpr const char* kEmptyArtist = "お気に入りの音楽を、この場所に。";
inline constexpr const char* kEmptyAlbum = "ファイル・フォルダをドロップ";
inline constexpr const char* kNoExtension = "AUDIO";
}  // namespace music_texts

// The boxes of the music screen outside music fullscreen, in window units.
struct MusicLayout {
  double ListWidth = 0;   // the playlist card's width
  double MainWidth = 0;   // the main card's width
  double CardHeight = 0;  // both cards
  double Right = 0;       // the main card's right edge
  double Bottom = 0;      // the cards' bottom edge
  double ArtSide = 0;     // the cover is square
  Box MainCard, ListCard, Art;
  Box NowPlaying, TitleLine, ArtistLine, AlbumLine, Extension;
  Box Wave;
  Box Elapsed, Total;  // the time labels under the waveform
  Box Visualizer;
  Box Transport;
  Box Volume, Rate, Fullscreen;
  Box Footer;
};

// The screen laid out in a client area of width x height window units.
// Very small sizes give boxes with no width or height, which draw nothing.
MusicLayout musicLayout(double width, double height);

// The buttons of the transport cluster centred in its box. Shuffle and
// repeat are drawn only when the cluster is not compact.
struct TransportLayout {
  Box Disc;   // the play/pause disc and its hit
  Box Ring;   // the thin inner ring
  Box Glyph;  // the play or pause icon
  Box Previous, Next, Shuffle, Repeat;
};
TransportLayout transportLayout(Box b);

// How many bars a waveform box this wide holds: one per 4 units, no fewer
// than 20 and no more than 360.
int waveBarCount(double width);
// Bar i of n in the waveform box, for a bar of height h.
Box waveBar(Box wave, int i, int n, double h);
// A bar is drawn lit once the play position has reached its start.
bool waveBarLit(double position, int i, int n);
// The play position 0..1: the dragged value while the seek bar is dragged,
// else time over length (0 without a length).
double wavePosition(bool draggingSeek, double dragValue, long long time, long long length);
// The elapsed time shown beside a seek bar: where the pointer would seek
// while the bar is dragged, else the player's time.
long long shownTime(bool draggingSeek, double dragValue, long long time, long long length);

// Where a cover picture of width x height pixels is drawn so that its
// centred square (origin in whole pixels) fills the box; the caller clips
// to the box. The box itself for a picture with no size.
Box coverPlacement(int width, int height, Box b);

// The file name: what follows the last "/" or "\".
std::string_view fileNameOf(std::string_view path);
// The file name's extension in ASCII capitals, "AUDIO" when it has no dot.
std::string extensionLabel(std::string_view path);

// The three lines beside the cover, with their fallbacks; the empty-screen
// invitation without a track.
struct TrackLines {
  std::string Title, Artist, Album;
};
TrackLines trackLines(const Track* track);

}  // namespace velton
