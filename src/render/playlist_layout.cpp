/*
 * Works out where the playlist card's parts go and what its rows say, without drawing anything.
 * The card's box gives the fixed parts and the number of rows that fit; that number then limits
 * the scroll position and sizes the scroll thumb. Rows are placed from the list box one at a time.
 * Apart from the current, selected and hovered states passed in, nothing is remembered between
 * calls.
 */
#include "render/playlist_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "media/track.h"
#include "prefs/display_formats.h"
#include "render/music_layout.h"

namespace velton {

// At least one row is reported even for a card too short to hold it. The upper cap comes before
// the cast, since converting a double too large for int is undefined.
int visibleRows(double cardHeight) {
  const double rows = std::floor((cardHeight - kListInset) / kRowPitch);
  if (!(rows >= 1)) return 1;  // also NaN
  return rows > 1e6 ? 1000000 : static_cast<int>(rows);
}

// The buttons hang from the right edge and the drop area from the bottom, ending 16 above it. List
// is set before the empty-state and scroll boxes that read it.
PlaylistLayout playlistLayout(Box card) {
  const double x = card.X, y = card.Y, w = card.W, h = card.H;
  PlaylistLayout l;
  l.Header = Box{x + 17, y + 10, w - 144, 33};
  l.Sort = Box{x + w - 107, y + 11, 28, 30};
  l.Clear = Box{x + w - 76, y + 11, 28, 30};
  l.Add = Box{x + w - 44, y + 11, 28, 30};
  l.RuleFrom = PointF{x + 14, y + 53};
  l.RuleTo = PointF{x + w - 14, y + 53};
  l.List = Box{x + 8, y + kListTop, w - 16, h - kListInset};
  l.VisibleRows = visibleRows(h);
  l.EmptyIcon = Box{x + w / 2 - 22, l.List.Y + 35, 44, 44};
  l.EmptyText = Box{x + 12, l.List.Y + 85, w - 24, 25};
  l.EmptyHint = Box{x + 12, l.List.Y + 111, w - 24, 21};
  l.ScrollTrack = Box{x + w - 10, l.List.Y, 3, l.List.H};
  l.ScrollHit = Box{x + w - 16, l.List.Y, 12, l.List.H};
  l.Drop = Box{x + 16, y + h - 72, w - 32, 56};
  const Box& d = l.Drop;
  l.DropIcon = Box{d.X + 12, d.Y + 15, 23, 23};
  l.DropText = Box{d.X + 44, d.Y + 6, d.W - 52, 24};
  l.DropNote = Box{d.X + 44, d.Y + 29, d.W - 52, 18};
  return l;
}

// With 10 tracks and 4 visible rows the scroll stops at 6; a list that fits stays at 0.
int clampScroll(int scroll, int count, int visibleRows) {
  return std::max(0, std::min(scroll, std::max(0, count - visibleRows)));
}

bool hasScrollBar(int count, int visibleRows) {
  return count > visibleRows;
}

double thumbHeight(int visibleRows, double listHeight, int count) {
  if (count <= 0) return kThumbMin;
  return std::max(kThumbMin, visibleRows * listHeight / count);
}

// At the last scroll position the offset is the list height less the thumb, so the thumb ends
// flush with the list.
Box thumbBox(const PlaylistLayout& l, int scroll, int count) {
  const double t = thumbHeight(l.VisibleRows, l.List.H, count);
  const int range = count - l.VisibleRows;
  const double y = range > 0 ? l.List.Y + (l.List.H - t) * scroll / range : l.List.Y;
  return Box{l.ScrollTrack.X, y, 3, t};
}

// Here i counts places down from the top of the list box; no scroll offset is applied. The 9 taken
// off the width ends rows just left of the scroll bar's hit area.
RowLayout rowLayout(const Box& list, int i) {
  const double x = list.X, y = list.Y + kRowPitch * i, w = list.W - 9;
  RowLayout r;
  r.Row = Box{x, y, w, kRowHeight};
  r.Marker = Box{x, y + 10, 2, 25};
  r.Number = Box{x + 9, y + 8, 25, 28};
  r.Title = Box{x + 40, y + 3, w - 99, 23};
  r.Subtitle = Box{x + 40, y + 24, w - 99, 17};
  r.Duration = Box{x + w - 58, y + 9, 49, 25};
  return r;
}

// The current track wins over the selection, and both win over hover.
RowBackground rowBackground(int index, int current, int selected, std::string_view hover) {
  if (index == current) return RowBackground::Current;
  if (index == selected) return RowBackground::Selected;
  if (!hover.empty() && hover == rowHitID(index)) return RowBackground::Hover;
  return RowBackground::None;
}

std::string rowHitID(int index) {
  return "row:" + std::to_string(index);
}

// Numbers shown start at 1: index 4 gives "05", index 99 gives "100".
std::string rowNumber(int index) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d", index + 1);
  return s;
}

// Index 9999 shows five digits, so the size drops to 10 * 4 / 5 = 8.
double rowNumberSize(int index) {
  constexpr double kSize = 10;
  constexpr int kFits = 4;  // digits that fit the number box at kSize
  const int digits = static_cast<int>(rowNumber(index).size());
  return digits <= kFits ? kSize : kSize * kFits / digits;
}

std::string rowSubtitle(const Track& track) {
  return track.Artist.empty() ? extensionLabel(track.Path) : track.Artist;
}

// A zero or negative duration gets the placeholder text.
std::string rowDuration(int64_t durationMS) {
  return durationMS > 0 ? FormatTime(durationMS) : std::string(playlist_texts::kNoDuration);
}

std::string playlistHeader(int count) {
  char s[64];
  std::snprintf(s, sizeof s, playlist_texts::kHeader, count);
  return s;
}

}  // namespace velton
