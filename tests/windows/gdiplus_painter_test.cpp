// The GDI+ painter's own cases on its back buffers (DIB sections), beside
// the cases every backend shares (render/painter_shapes_test.cpp): text
// with its Japanese glyphs and the ellipsis mark, alpha kept where GDI
// would lose it, copies between buffers, pictures and PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "render/art.h"
#include "render/painter.h"
#include "render/render_probe.h"
#include "support/test_support.h"

namespace velton {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

TEST(GdiplusPainterTest, GradientsRunTopToBottomWithoutAWrappedEdge) {
  Canvas c(40, 60, 1);
  Gradient(c.p, Box{10, 0, 20, 60}, 0xFF000000, 0xFFFFFFFF);
  c.finish();
  // A tiled gradient brush would put a line of the far colour at an edge.
  EXPECT_LT(channel(c.at(20, 0), 0), 16);
  EXPECT_GT(channel(c.at(20, 59), 0), 239);
  EXPECT_LT(channel(c.at(20, 20), 0), channel(c.at(20, 40), 0));
  EXPECT_EQ(c.at(9, 30), kWhite);
  EXPECT_EQ(c.at(30, 30), kWhite);
}

TEST(GdiplusPainterTest, CutTextEndsWithTheEllipsisMark) {
  Canvas c(200, 40, 1);
  TextStyle style = LineStyle(20);
  Text(c.p, "あいうえおかきくけこさしすせそ", 0xFF000000, style, Box{0, 0, 120, 40});
  c.finish();
  const Rect ink = c.inkBounds(kWhite);
  ASSERT_LT(ink.Left, ink.Right);
  EXPECT_LE(ink.Right, 120);
  // The mark's dots sit low on the line; a kana would reach the line's top.
  const Rect tail = [&] {
    Canvas* cc = &c;
    Rect r{ink.Right, 40, ink.Right - 6, 0};
    for (int y = 0; y < 40; ++y) {
      for (int x = ink.Right - 6; x < ink.Right; ++x) {
        if (cc->at(x, y) == kWhite) continue;
        r.Top = std::min(r.Top, y);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
    }
    return r;
  }();
  EXPECT_LT(tail.Bottom - tail.Top, (ink.Bottom - ink.Top) / 3);
}

TEST(GdiplusPainterTest, KanaAreDrawnAsTheirOwnGlyphsNotAsBoxes) {
  // A face without the kana draws one and the same box for each of them.
  const char* const kana[] = {"あ", "い", "再", "生"};
  std::vector<std::vector<uint32_t>> pictures;
  for (const char* k : kana) {
    Canvas c(40, 40, 1);
    TextStyle style;
    style.Size = 24;
    style.Align = kAlignCentre;
    Text(c.p, k, 0xFF000000, style, Box{0, 0, 40, 40});
    c.finish();
    EXPECT_GT(c.countNot(kWhite), 20) << k;
    pictures.push_back(c.pixels);
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j)
      EXPECT_NE(pictures[i], pictures[j]) << kana[i] << " " << kana[j];
  }
}

TEST(GdiplusPainterTest, TextAndShapesKeepTheAlphaOfATransparentBuffer) {
  paintBacking b;
  ASSERT_TRUE(ensure(b, 80, 30));
  EXPECT_EQ(BackingPixels(b)[0], 0u);  // a new buffer is transparent
  Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
  Fill(p, Box{0, 0, 10, 10}, 0x80FF0000);
  TextStyle style;
  style.Size = 20;
  Text(p, "再生", 0xFFFFFFFF, style, Box{20, 0, 60, 30});
  Finish(p);
  const std::vector<uint32_t> px = BackingPixels(b);
  // Premultiplied, as Cairo keeps it: half red is 0x80 alpha, 0x80 red.
  EXPECT_EQ(channel(px[5 * 80 + 5], 24), 0x80);
  EXPECT_NEAR(channel(px[5 * 80 + 5], 16), 0x80, 1);
  int opaqueInk = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 20; x < 80; ++x)
      opaqueInk += channel(px[y * 80 + x], 24) == 0xFF ? 1 : 0;
  }
  EXPECT_GT(opaqueInk, 10);  // GDI text would have left the alpha at 0
}

TEST(GdiplusPainterTest, CopiesBetweenBuffersHonourShiftClipAndEdges) {
  paintBacking source;
  ASSERT_TRUE(ensure(source, 20, 20));
  Painter s = painterOnBacking(source, nullptr, Rect{}, 1);
  Fill(s, Box{0, 0, 20, 20}, kRed);
  Fill(s, Box{0, 0, 10, 10}, 0x00000000);  // replaced, not blended: stays red
  Finish(s);
  Canvas c(60, 60, 1);
  ShiftDevice(c.p, 5, 5);
  Clip(c.p, Box{0, 0, 30, 30});
  // The source's right part lies beyond its edge and the clip: only what both have.
  EXPECT_TRUE(presentBacking(c.p, 20, 20, source, Rect{0, 0, 40, 40}));
  c.finish();
  EXPECT_EQ(c.inkBounds(kWhite).Left, 25);
  EXPECT_EQ(c.inkBounds(kWhite).Top, 25);
  EXPECT_EQ(c.inkBounds(kWhite).Right, 35);
  EXPECT_EQ(c.inkBounds(kWhite).Bottom, 35);
  EXPECT_EQ(c.at(30, 30), kRed);
  // copyBacking is an exact copy, alpha included.
  paintBacking dest;
  ASSERT_TRUE(ensure(dest, 20, 20));
  copyBacking(dest, 0, 0, source, Rect{0, 0, 20, 20});
  EXPECT_EQ(BackingPixels(dest), BackingPixels(source));
}

TEST(GdiplusPainterTest, ABufferSeenAsAPictureOutlivesItAndDrawsTinted) {
  platform::BitmapRef picture;
  {
    paintBacking b;
    ASSERT_TRUE(ensure(b, 16, 16));
    Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
    Fill(p, Box{0, 0, 16, 16}, kWhite);
    Finish(p);
    picture = backingBitmap(b);
  }
  ASSERT_TRUE(picture);
  Canvas c(40, 20, 1);
  Fill(c.p, Box{0, 0, 40, 20}, 0xFF000000);
  EXPECT_TRUE(DrawImage(c.p, picture.get(), Box{0, 0, 16, 16}));
  EXPECT_TRUE(DrawImageTinted(c.p, picture.get(), kBlue, Box{20, 0, 16, 16}));
  EXPECT_FALSE(DrawImage(c.p, nullptr, Box{0, 0, 16, 16}));
  c.finish();
  EXPECT_EQ(c.at(8, 8), kWhite);
  EXPECT_EQ(c.at(28, 8), kBlue);
  // Edges repeat instead of fading into the black below.
  EXPECT_EQ(c.at(0, 0), kWhite);
  EXPECT_EQ(c.at(15, 15), kWhite);
}

TEST(GdiplusPainterTest, StretchFillsTheWholeTargetFromTheDrawnPart) {
  paintBacking frame;
  ASSERT_TRUE(ensure(frame, 64, 64));
  int stride = 0;
  uint8_t* mem = BackingMemory(frame, stride);
  ASSERT_NE(mem, nullptr);
  // The worker draws 8 x 8 in the corner; the rest is stale.
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const uint32_t v = x < 8 && y < 8 ? 0xFF00FF00 : 0xFFFF0000;
      std::memcpy(mem + y * stride + x * 4, &v, 4);
    }
  }
  backingWritten(frame);
  Canvas c(40, 30, 1);
  stretchBacking(c.p, frame, 8, 8, Rect{0, 0, 40, 30});
  c.finish();
  EXPECT_EQ(c.countNot(0xFF00FF00), 0);
}

TEST(GdiplusPainterTest, APNGWrittenFromABufferReadsBackAsTheSamePicture) {
  testing::TempDir dir;
  paintBacking b;
  ASSERT_TRUE(ensure(b, 30, 20));
  Painter p = painterOnBacking(b, nullptr, Rect{}, 1);
  Fill(p, Box{0, 0, 30, 20}, kWhite);
  Fill(p, Box{3, 4, 10, 6}, kRed);
  Finish(p);
  const std::string path = dir.path + "/パネル.png";
  ASSERT_TRUE(WriteBackingPNG(b, path));
  platform::BitmapRef back = loadArt(path);
  ASSERT_TRUE(back);
  Canvas c(30, 20, 1);
  ASSERT_TRUE(DrawImage(c.p, back.get(), Box{0, 0, 30, 20}));
  c.finish();
  EXPECT_EQ(c.pixels, BackingPixels(b));
  EXPECT_FALSE(WritePixelsPNG(nullptr, 1, 1, 4, path));
}

}  // namespace
}  // namespace velton
