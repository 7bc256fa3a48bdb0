// The playlist card's geometry and row texts as arithmetic: rows that fit,
// the scroll position kept in range, the thumb, the row boxes, background
// priority, numbering, the second line and the duration.
#include <gtest/gtest.h>

#include "media/track.h"
#include "render/playlist_layout.h"

namespace velton {
namespace {

// Checks pure functions that turn a card box, a scroll position and a track into boxes, numbers
// and strings, with nothing drawn. playlistLayout derives the list box and the number of visible
// rows from the card; rowLayout places a row inside that list, and thumbBox places the thumb from
// the layout, the scroll position and the track count. Row indices start at 0 throughout, and the
// hit id made from an index has the same form as the hover string that rowBackground matches.
TEST(PlaylistLayoutTest, TheListTakesTheCardLessHeaderAndDropArea) {
  const PlaylistLayout l = playlistLayout(Box{634, 69, 350, 493});
  EXPECT_DOUBLE_EQ(l.List.X, 642);
  EXPECT_DOUBLE_EQ(l.List.Y, 132);
  EXPECT_DOUBLE_EQ(l.List.W, 334);
  EXPECT_DOUBLE_EQ(l.List.H, 347);
  EXPECT_EQ(l.VisibleRows, 7);  // floor(347 / 49)
  EXPECT_DOUBLE_EQ(l.Sort.X, 877);
  EXPECT_DOUBLE_EQ(l.Clear.X, 908);
  EXPECT_DOUBLE_EQ(l.Add.X, 940);
  EXPECT_DOUBLE_EQ(l.Add.Y, 80);
  EXPECT_DOUBLE_EQ(l.RuleFrom.Y, 122);
  EXPECT_DOUBLE_EQ(l.Drop.Y, 490);  // 69 + 493 - 72
  EXPECT_DOUBLE_EQ(l.Drop.W, 318);
  EXPECT_DOUBLE_EQ(l.DropText.W, 266);
  EXPECT_DOUBLE_EQ(l.ScrollTrack.X, 974);
  // The area that reacts to the pointer starts 6 to the left of the track.
  EXPECT_DOUBLE_EQ(l.ScrollHit.X, 968);
}

TEST(PlaylistLayoutTest, RowsThatFitAreCountedAndAtLeastOneIsShown) {
  // The list is 146 shorter than the card and a row takes 49. A card of 341 leaves 195, one short
  // of the 196 that four rows need, so it shows 3. Cards of 146 or less leave no list height but
  // still report one row.
  struct Case {
    double card;
    int rows;
  } cases[] = {{340, 3}, {180, 1}, {146, 1}, {100, 1}, {0, 1}, {493, 7}, {1011, 17}, {341, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(visibleRows(c.card), c.rows) << c.card;
    EXPECT_EQ(playlistLayout(Box{0, 0, 300, c.card}).VisibleRows, c.rows) << c.card;
  }
  EXPECT_DOUBLE_EQ(playlistLayout(Box{0, 0, 300, 340}).List.H, 194);
}

TEST(PlaylistLayoutTest, TheScrollPositionStaysWithinTheLastFullPage) {
  // The highest position is count minus rows, and never below 0: 10 tracks in 4 rows stop at 6.
  // The bar appears only when count exceeds rows, so 4 tracks in 4 rows have none.
  struct Case {
    int scroll, count, rows, want;
    bool bar;
  } cases[] = {
      {9, 10, 4, 6, true},          {3, 10, 4, 3, true},           {-2, 10, 4, 0, true},
      {5, 3, 4, 0, false},          {0, 0, 4, 0, false},           {2, 4, 4, 0, false},
      {5000, 10000, 7, 5000, true}, {20000, 10000, 7, 9993, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clampScroll(c.scroll, c.count, c.rows), c.want) << c.scroll << " of " << c.count;
    EXPECT_EQ(hasScrollBar(c.count, c.rows), c.bar) << c.count;
  }
}

TEST(PlaylistLayoutTest, TheThumbShowsTheVisibleShareAndIsAtLeast22High) {
  EXPECT_DOUBLE_EQ(thumbHeight(4, 200, 1000), 22);  // 0.8 raised
  EXPECT_DOUBLE_EQ(thumbHeight(4, 200, 10), 80);
  EXPECT_DOUBLE_EQ(thumbHeight(7, 347, 8), 7 * 347.0 / 8);
  // The thumb runs from the list's top at scroll 0 to its foot on the last page.
  PlaylistLayout l = playlistLayout(Box{0, 0, 300, 346});  // list 200 high, 4 rows
  ASSERT_EQ(l.VisibleRows, 4);
  // The thumb is 80 high (4 of 10 rows on 200), which leaves 120 to travel over 6 scroll steps, so
  // scroll 3 puts it 60 down.
  const Box top = thumbBox(l, 0, 10), middle = thumbBox(l, 3, 10), last = thumbBox(l, 6, 10);
  EXPECT_DOUBLE_EQ(top.Y, l.List.Y);
  EXPECT_DOUBLE_EQ(middle.Y, l.List.Y + 60);
  EXPECT_DOUBLE_EQ(last.Y + last.H, l.List.Y + l.List.H);
  EXPECT_DOUBLE_EQ(top.X, 290);
  EXPECT_DOUBLE_EQ(top.W, 3);
  const Box far = thumbBox(l, 996, 1000);  // the last page of 1000
  EXPECT_DOUBLE_EQ(far.H, 22);
  // The travel must be worked out from the raised height of 22. With the true share of 0.8 the
  // thumb would end 21.2 below the list.
  EXPECT_DOUBLE_EQ(far.Y + far.H, l.List.Y + l.List.H);
}

TEST(PlaylistLayoutTest, RowsArePlacedAtTheRowPitch) {
  const Box list{642, 132, 334, 347};
  const RowLayout r = rowLayout(list, 2);
  EXPECT_DOUBLE_EQ(r.Row.X, 642);
  // The pitch is 49 and a row is 45 high, which leaves a gap of 4 between rows.
  EXPECT_DOUBLE_EQ(r.Row.Y, 132 + 98);
  // The row ends at 967, just short of the scroll bar's hit area at 968 for this same list.
  EXPECT_DOUBLE_EQ(r.Row.W, 325);
  EXPECT_DOUBLE_EQ(r.Row.H, 45);
  EXPECT_DOUBLE_EQ(r.Marker.Y, 240);
  EXPECT_DOUBLE_EQ(r.Marker.H, 25);
  EXPECT_DOUBLE_EQ(r.Number.X, 651);
  EXPECT_DOUBLE_EQ(r.Title.X, 682);
  // The title ends at 908, one before the duration starts at 909, so the two never overlap.
  EXPECT_DOUBLE_EQ(r.Title.W, 226);
  EXPECT_DOUBLE_EQ(r.Subtitle.Y, 254);
  EXPECT_DOUBLE_EQ(r.Duration.X, 642 + 325 - 58);
}

TEST(PlaylistLayoutTest, CurrentBeatsSelectedAndSelectedBeatsHover) {
  using B = RowBackground;
  // An index of -1 means no such row. The "row:40" case shows that the whole hover id is compared,
  // as a prefix match would light row 4 as well.
  struct Case {
    int index, current, selected;
    const char* hover;
    B want;
  } cases[] = {
      {4, 4, 4, "row:4", B::Current}, {4, 4, -1, "", B::Current},   {4, 1, 4, "row:4", B::Selected},
      {4, 1, 2, "row:4", B::Hover},   {4, 1, 2, "row:40", B::None}, {4, -1, -1, "", B::None},
      {0, -1, -1, "row:0", B::Hover},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rowBackground(c.index, c.current, c.selected, c.hover), c.want) << c.index;
}

TEST(PlaylistLayoutTest, RowTextsNumberFromOneAndFallBack) {
  EXPECT_EQ(rowNumber(0), "01");
  EXPECT_EQ(rowNumber(9), "10");
  EXPECT_EQ(rowNumber(99), "100");
  EXPECT_EQ(rowNumber(9999), "10000");
  // The hit id carries the index itself, not the displayed number, which is one higher.
  EXPECT_EQ(rowHitID(12), "row:12");
  EXPECT_EQ(playlistHeader(3), "プレイリスト  3");
  Track t;
  t.Path = "/music/a.flac";
  // With no artist set, the file extension in capitals takes its place.
  EXPECT_EQ(rowSubtitle(t), "FLAC");
  t.Artist = "Band";
  EXPECT_EQ(rowSubtitle(t), "Band");
  EXPECT_EQ(rowDuration(0), "—");
  EXPECT_EQ(rowDuration(-5), "—");
  // Durations are in milliseconds: 185000 is 185 seconds, or 3 minutes and 5 seconds.
  EXPECT_EQ(rowDuration(185000), "03:05");
}

}  // namespace
}  // namespace velton
