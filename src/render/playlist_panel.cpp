// The playlist card: header, the visible rows only (a list of ten thousand
// tracks costs no more than one page), the scroll bar, the empty state and
// the drop area. Publishes the list box, the rows that fit and the clamped
// scroll position for the pointer and the keyboard.
#include <string>

#include "app/window.h"
#include "media/track.h"
#include "render/music_layout.h"
#include "render/music_screen.h"
#include "render/palette.h"
#include "render/playlist_layout.h"
#include "render/widgets.h"

namespace velton {

namespace {

uint32_t colourOf(palette::Slot s) {
  return PaletteColour(s);
}

// Draws one visible row: i is the slot on the page and places the boxes, index is the position in
// the queue and picks the track, the number and the hit id. With the scroll at 20, slot 3 shows
// track 23 as "24" and answers to "row:23". The caller must keep index inside the queue, and the
// entry must point to a track, since both are used unchecked.
void row(Painter& p, Window& w, const PlaylistLayout& l, int i, int index) {
  const RowLayout r = rowLayout(l.List, i);
  const Track& track = *w.Queue.Tracks[static_cast<size_t>(index)];
  // The cases exclude one another, so a row never stacks two backgrounds; only the current one
  // adds the marker.
  switch (rowBackground(index, w.Queue.Current, w.Queue.Selected, w.Hover)) {
    case RowBackground::Current:
      Round(p, accentDim(), 0, r.Row, 5);
      Fill(p, r.Marker, accent());
      break;
    case RowBackground::Selected:
      Round(p, colourOf(palette::rowSelected), 0, r.Row, 5);
      break;
    case RowBackground::Hover:
      Round(p, colourOf(palette::rowHover), 0, r.Row, 5);
      break;
    case RowBackground::None:
      break;
  }
  TextStyle number = LineStyle(10);
  number.Ellipsize = false;  // five digits run past the box rather than lose one
  Text(p, rowNumber(index), colourOf(palette::muted), number, r.Number);
  Text(p, track.Title, colourOf(palette::text), LineStyle(12), r.Title);
  Text(p, rowSubtitle(track), colourOf(palette::faint), LineStyle(10), r.Subtitle);
  Text(p, rowDuration(track.Duration), colourOf(palette::muted), LineStyle(10, 400, kAlignRight),
       r.Duration);
  w.Hits.push_back(Hit{rowHitID(index), r.Row, playlist_texts::kRowTip});
}

}  // namespace

void Playlist(Painter& p, Window& w, Box card) {
  const PlaylistLayout l = playlistLayout(card);
  const int count = static_cast<int>(w.Queue.Tracks.size());
  Text(p, playlistHeader(count), colourOf(palette::text), LineStyle(13, 600), l.Header);
  Button(p, w, "sort", "sort", playlist_texts::kSortTip, false, l.Sort);
  Button(p, w, "clear", "trash", playlist_texts::kClearTip, false, l.Clear);
  Button(p, w, "add", "plus", playlist_texts::kAddTip, false, l.Add);
  Line(p, colourOf(palette::stroke), l.RuleFrom, l.RuleTo, 1);

  w.ListBox = l.List;
  w.VisibleRows = l.VisibleRows;
  // Clamped before the loop and the thumb use it, because the queue may have shrunk: with 30
  // tracks, 10 rows and a scroll of 25, the page starts at 20 and stays full.
  w.Scroll = clampScroll(w.Scroll, count, l.VisibleRows);
  // The second condition ends a short list early and keeps the index that row() receives below
  // count.
  for (int i = 0; i < l.VisibleRows && w.Scroll + i < count; ++i)
    row(p, w, l, i, w.Scroll + i);

  if (count == 0) {
    Icon(p, "music", colourOf(palette::faint), l.EmptyIcon);
    Text(p, playlist_texts::kEmpty, colourOf(palette::muted), LineStyle(12, 400, kAlignCentre),
         l.EmptyText);
    if (w.MusicSession) {
      Text(p, playlist_texts::kAutoAddHint, colourOf(palette::faint),
           LineStyle(10, 400, kAlignCentre), l.EmptyHint);
    }
  }

  // The hit box is registered only along with the bar, so a list that fits leaves nothing to drag.
  if (hasScrollBar(count, l.VisibleRows)) {
    Round(p, colourOf(palette::stroke), 0, l.ScrollTrack, 1.5);
    Round(p, colourOf(palette::faint), 0, thumbBox(l, w.Scroll, count), 1.5);
    w.Hits.push_back(Hit{"scrollbar", l.ScrollHit, playlist_texts::kScrollTip});
  }

  Round(p, colourOf(palette::dropFill), colourOf(palette::stroke), l.Drop, 6);
  Icon(p, "folder", accent(), l.DropIcon);
  Text(p, playlist_texts::kDrop, colourOf(palette::muted), LineStyle(10), l.DropText);
  Text(p, playlist_texts::kDropNote, colourOf(palette::faint), LineStyle(9), l.DropNote);
  // The same id as the plus button in the header, so both lead to one action.
  w.Hits.push_back(Hit{"add", l.Drop, playlist_texts::kAddTip});
}

}  // namespace velton
