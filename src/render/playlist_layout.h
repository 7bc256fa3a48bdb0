// The playlist card's geometry and the texts of its rows, as plain
// arithmetic: the list box and how many rows fit, the scroll position kept
// in range, the scroll bar's thumb, and each row's boxes and labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "render/geometry.h"

namespace velton {

struct Track;

inline constexpr double kRowPitch = 49;    // from one row's top to the next
inline constexpr double kRowHeight = 45;   // the drawn row
inline constexpr double kListTop = 63;     // below the card's top
inline constexpr double kListInset = 146;  // the header and the drop area take this much height
inline constexpr double kThumbMin = 22;    // the scroll thumb's smallest height

namespace playlist_texts {
inline constexpr const char* kHeader = "プレイリスト  %d";
inline constexpr const char* kSortTip = "名前順に並べ替え";
inline constexpr const char* kClearTip = "再生リストを空にする";
inline constexpr const char* kAddTip = "ファイル・フォルダを追加";
inline constexpr const char* kRowTip = "ダブルクリックで再生 · ドラッグで並べ替え · Deleteで削除";
inline constexpr const char* kNoDuration = "—";
inline constexpr const char* kEmpty = "まだ曲はありません";
inline constexpr const char* kAutoAddHint = "設定で自動追加をONにできます";
inline constexpr const char* kScrollTip = "ドラッグしてスクロール";
inline constexpr const char* kDrop = "ファイル / フォルダをドロップ";
inline constexpr const char* kDropNote = "終了するとリストは消えます";
}  // namespace playlist_texts

// The fixed parts of the card whose box is given.
struct PlaylistLayout {
  Box Header;               // the title with the count
  Box Sort, Clear, Add;     // header buttons
  PointF RuleFrom, RuleTo;  // the separator under the header
  Box List;                 // the row area
  int VisibleRows = 1;
  Box EmptyIcon, EmptyText, EmptyHint;
  Box ScrollTrack, ScrollHit;
  Box Drop, DropIcon, DropText, DropNote;
};
PlaylistLayout playlistLayout(Box card);

// floor((card height - 146) / 49), and never fewer than one row.
int visibleRows(double cardHeight);
// The first visible row kept between 0 and the last full page.
int clampScroll(int scroll, int count, int visibleRows);
// The scroll bar is drawn only when the tracks do not all fit.
bool hasScrollBar(int count, int visibleRows);
// The thumb's height: the visible share of the list, at least 22 units.
double thumbHeight(int visibleRows, double listHeight, int count);
// The thumb in the track for the scroll position; only with a scroll bar.
Box thumbBox(const PlaylistLayout& l, int scroll, int count);

// The boxes of the i-th visible row (from 0) and of its contents.
struct RowLayout {
  Box Row, Marker, Number, Title, Subtitle, Duration;
};
RowLayout rowLayout(const Box& list, int i);

// Which background a row gets, the first that applies winning.
enum class RowBackground { None, Current, Selected, Hover };
RowBackground rowBackground(int index, int current, int selected, std::string_view hover);

// "row:N" of a queue index (from 0).
std::string rowHitID(int index);
// The row number shown: index + 1, at least two digits.
std::string rowNumber(int index);
// Its text size: 10, smaller for more than four digits, so that "10000"
// stays in its box and clear of the title.
double rowNumberSize(int index);
// The second line: the artist, else the file's extension label.
std::string rowSubtitle(const Track& track);
// The length, or "—" while it is unknown.
std::string rowDuration(int64_t durationMS);
std::string playlistHeader(int count);

}  // namespace velton
