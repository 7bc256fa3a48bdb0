// The widgets probed on headless backings: hover and focus fills, colours
// by state, slider clamping, the hits they register, the title bar's layout
// and the footer's text, and scale independence.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/window.h"
#include "render/palette.h"
#include "render/widgets.h"
#include "render_probe.h"

namespace velton {
namespace {

struct WidgetTest : PublishedAppTest {
  // Draws with a fresh hit list onto a canvas filled with the background.
  template <typename Draw>
  Canvas draw(int width, int height, double scale, Draw d) {
    Canvas c(width, height, scale);
    Fill(c.p, Box{0, 0, width / scale + 1, height / scale + 1}, PaletteColour(palette::bg));
    w.Hits.clear();
    d(c.p);
    c.finish();
    return c;
  }
};

TEST_F(WidgetTest, HoverAndFocusFillTheButtonAndTheCloseButtonTurnsRed) {
  struct Case {
    std::string id, hover, focus;
    uint32_t centre;
  } cases[] = {
      {"min", "", "", 0xFF111820},        {"min", "min", "", 0xFF2A323C},
      {"min", "", "min", 0xFF2A323C},     {"min", "max", "", 0xFF111820},
      {"close", "close", "", 0xFF9B4343},
  };
  for (const Case& k : cases) {
    w.Hover = k.hover;
    w.FocusID = k.focus;
    // The "min" icon is a line under the middle, so the centre shows the fill.
    Canvas c = draw(60, 50, 1, [&](Painter& p) {
      Button(p, w, k.id, k.id == "close" ? "" : "min", "", false, Box{10, 7, 40, 36});
    });
    EXPECT_EQ(c.at(30, 22), k.centre) << k.id << " hover=" << k.hover << " focus=" << k.focus;
    EXPECT_EQ(c.at(5, 5), 0xFF111820u);
  }
}

TEST_F(WidgetTest, ButtonColoursFollowTheStateAndIconsFitTheHeight) {
  struct Case {
    std::string id;
    bool active;
    uint32_t colour;
  } cases[] = {
      {"repeat", false, 0xFFA0A8B1},  // muted
      {"repeat", true, 0xFFE0C398},   // accent
      {"mute", false, 0xFFF1EFEA},    // text
      {"mute", true, 0xFFE0C398},
  };
  for (const Case& k : cases) {
    // A 40-unit button gets a 23-unit icon: the "stop" bar covers its middle.
    Canvas c = draw(60, 60, 1, [&](Painter& p) {
      Button(p, w, k.id, "stop", "", k.active, Box{0, 0, 40, 40});
    });
    EXPECT_EQ(c.at(20, 20), k.colour) << k.id << " " << k.active;
  }
  for (auto [height, side] : {std::pair{40.0, 23.0}, std::pair{30.0, 18.0}}) {
    Canvas c = draw(60, 60, 1, [&](Painter& p) {
      Button(p, w, "x", "stop", "", false, Box{0, 0, 40, height});
    });
    const Rect ink = c.inkBounds(0xFF111820);
    EXPECT_NEAR(ink.Right - ink.Left, 0.44 * side, 1.5) << height;
  }
}

TEST_F(WidgetTest, SliderValuesAreClampedAndTheHitCoversTheBox) {
  struct Case {
    double value;
    bool leftFilled, rightFilled;
  } cases[] = {{1.7, true, true}, {-0.2, false, false}, {0.5, true, false}, {NAN, false, false}};
  for (const Case& k : cases) {
    Canvas c = draw(120, 20, 1, [&](Painter& p) {
      Slider(p, w, "volume", Box{10, 0, 100, 20}, k.value);
    });
    // The knob sits at the value; probe the bar away from it.
    EXPECT_EQ(c.at(30, 10) == 0xFFE0C398u, k.leftFilled) << k.value;
    EXPECT_EQ(c.at(95, 10) == 0xFFE0C398u, k.rightFilled) << k.value;
    ASSERT_EQ(w.Hits.size(), 1u);
    EXPECT_EQ(w.Hits[0].ID, "volume");
    EXPECT_EQ(w.Hits[0].Tip, "クリック・ドラッグで調整");
  }
  Canvas c = draw(120, 20, 1, [&](Painter& p) {
    Slider(p, w, "volume", Box{10, 0, 100, 20}, 1.7);
  });
  EXPECT_EQ(c.at(110, 10), 0xFFF1EFEAu);  // the knob at the right end
}

TEST_F(WidgetTest, ToggleTrackAndKnobFollowTheState) {
  for (bool on : {false, true}) {
    Canvas c = draw(60, 30, 1, [&](Painter& p) {
      Toggle(p, w, "autoplay", on, Box{0, 0, 44, 24});
    });
    EXPECT_EQ(c.at(on ? 32 : 12, 12), 0xFFF1EFEAu) << on;                     // knob
    EXPECT_EQ(c.at(on ? 10 : 34, 12), on ? 0xFF40392Fu : 0xFF303943u) << on;  // track
    ASSERT_EQ(w.Hits.size(), 1u);
    EXPECT_EQ(w.Hits[0].Tip, "切り替え");
  }
}

TEST_F(WidgetTest, TitleBarRegistersItsButtonsWhereTheLayoutPutsThem) {
  for (MediaKind kind : {MediaKind::Music, MediaKind::Settings}) {
    w.Kind = kind;
    draw(1000, 60, 1, [&](Painter& p) { Title(p, w, 1000); });
    std::vector<Hit> want = {{"min", Box{858, 8, 40, 36}, "最小化"},
                             {"max", Box{902, 8, 40, 36}, "最大化 / 元の大きさ"},
                             {"close", Box{946, 8, 42, 36}, "閉じる"}};
    if (kind != MediaKind::Settings) {
      want.insert(want.begin(), {{"open", Box{742, 8, 36, 36}, "ファイルを開く  Ctrl+O"},
                                 {"settings", Box{786, 8, 36, 36}, "設定  Ctrl+,"}});
    }
    ASSERT_EQ(w.Hits.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(w.Hits[i].ID, want[i].ID);
      EXPECT_EQ(w.Hits[i].Tip, want[i].Tip);
      EXPECT_EQ(w.Hits[i].Area.X, want[i].Area.X);
      EXPECT_EQ(w.Hits[i].Area.W, want[i].Area.W);
      EXPECT_EQ(w.Hits[i].Area.Y, 8);
      EXPECT_EQ(w.Hits[i].Area.H, 36);
    }
  }
}

TEST_F(WidgetTest, TitleBarGradientAndRule) {
  Canvas c = draw(400, 60, 1, [&](Painter& p) { Title(p, w, 400); });
  EXPECT_LE(colourDistance(c.at(330, 0), 0xFF242D38), 2);   // titleTop
  EXPECT_LE(colourDistance(c.at(330, 52), 0xFF141C25), 2);  // near titleBottom
  EXPECT_EQ(c.at(330, 53), 0xFF303943u);                    // the stroke line
  EXPECT_EQ(c.at(330, 55), 0xFF111820u);                    // below the bar
}

TEST_F(WidgetTest, FooterShowsTheHoveredTipOrElseTheStatus) {
  app.Ready = true;
  auto footer = [&](const std::string& hover) {
    w.Hover = hover;
    w.Hits = {{"seek", Box{0, 0, 10, 10}, ""}, {"open", Box{0, 0, 10, 10}, "ファイルを開く"}};
    Canvas c(500, 24, 1);
    Fill(c.p, Box{0, 0, 500, 24}, PaletteColour(palette::bg));
    Footer(c.p, w, Box{0, 0, 500, 24});
    c.finish();
    return c.pixels;
  };
  auto text = [&](const std::string& status) {
    w.Hover.clear();
    w.Status = status;
    w.Hits.clear();
    Canvas c(500, 24, 1);
    Fill(c.p, Box{0, 0, 500, 24}, PaletteColour(palette::bg));
    Footer(c.p, w, Box{0, 0, 500, 24});
    c.finish();
    return c.pixels;
  };
  w.Status = "再生中";
  const auto statusPicture = footer("");
  EXPECT_EQ(footer("seek"), statusPicture);  // a hit without a tip shows the status
  EXPECT_EQ(footer("open"), text("ファイルを開く"));
  EXPECT_NE(statusPicture, text("ファイルを開く"));
}

TEST_F(WidgetTest, ScaleTwoDrawsTheScaleOnePictureAtTwiceTheSize) {
  auto sheet = [&](double scale) {
    return draw(std::lround(600 * scale), std::lround(60 * scale), scale,
                [&](Painter& p) { Title(p, w, 600); });
  };
  const Canvas one = sheet(1), two = sheet(2);
  const std::vector<uint32_t> halved = halve(two.pixels, 1200, 120);
  ASSERT_EQ(halved.size(), one.pixels.size());
  // Antialiased edges and glyph outlines may move by a fraction of a pixel
  // and thin strokes differ in strength; every pixel must find a colour not
  // far from its own within one pixel of the same place (a shape out of
  // place differs by the full contrast, over 150).
  long total = 0;
  int far = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 600; ++x) {
      const uint32_t c = halved[static_cast<size_t>(y) * 600 + x];
      total += colourDistance(c, one.at(x, y));
      int nearest = 255;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (x + dx >= 0 && x + dx < 600 && y + dy >= 0 && y + dy < 60) {
            nearest = std::min(nearest, colourDistance(c, one.at(x + dx, y + dy)));
          }
        }
      }
      far += nearest > 120 ? 1 : 0;
    }
  }
  EXPECT_LT(double(total) / halved.size(), 4.0);
  EXPECT_EQ(far, 0);
}

TEST_F(WidgetTest, ImageIconsComeFromTheExecutableFolderAndTheVectorsStandIn) {
  testing::TempDir exe;
  std::filesystem::create_directories(exe / "assets");
  std::filesystem::copy(std::string(VELTON_TEST_DIR) + "/../assets/icons", exe / "assets/icons");
  auto icon = [&](const std::string& folder, const char* name) {
    app.ExeDir = folder;
    return draw(60, 60, 1, [&](Painter& p) { Icon(p, name, 0xFFF1EFEA, Box{10, 10, 40, 40}); });
  };
  // The gear image has a transparent hole; the vector gear fills its hole with the well colour.
  EXPECT_EQ(icon(exe.path, "settings").at(30, 30), 0xFF111820u);
  EXPECT_EQ(icon("", "settings").at(30, 30), 0xFF10171Eu);
  // The tinted image takes the icon colour.
  EXPECT_EQ(icon(exe.path, "settings").at(30, 21), 0xFFF1EFEAu);
  // The "1" of repeat-one is drawn beside the arrows' open corner either way.
  for (const std::string& folder : {exe.path, std::string()}) {
    const Canvas plain = icon(folder, "repeat"), one = icon(folder, "repeatone");
    EXPECT_GT(one.countNot(0xFF111820, Rect{40, 34, 56, 52}),
              plain.countNot(0xFF111820, Rect{40, 34, 56, 52}) + 10)
        << folder;
  }
}

TEST_F(WidgetTest, TheRepeatOneFigureKeepsClearOfTheArrows) {
  testing::TempDir exe;
  std::filesystem::create_directories(exe / "assets");
  std::filesystem::copy(std::string(VELTON_TEST_DIR) + "/../assets/icons", exe / "assets/icons");
  // The transport's icon size and a larger one, at one pixel per unit, where
  // a figure that touches the arrows reads as one blot with them; with the
  // arrow image and with the vector drawing that stands in for it.
  for (const std::string& folder : {exe.path, std::string()}) {
    app.ExeDir = folder;
    for (double side : {23.0, 32.0}) {
      SCOPED_TRACE(::testing::Message() << side << " in \"" << folder << "\"");
      const int n = static_cast<int>(side) + 4;
      const uint32_t bg = PaletteColour(palette::bg), ink = PaletteColour(palette::text);
      const Canvas arrows = draw(n, n, 1, [&](Painter& p) {
        Icon(p, "repeat", ink, Box{2, 2, side, side});
      });
      const Canvas one = draw(n, n, 1, [&](Painter& p) {
        Icon(p, "repeatone", ink, Box{2, 2, side, side});
      });
      int figure = 0, touching = 0;
      for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
          if (one.at(x, y) == arrows.at(x, y)) continue;
          ++figure;
          // The figure's pixels and the arrows' never meet, not even side by side.
          for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const uint32_t a = arrows.at(x + dx, y + dy);
            touching += a != bg && a != 0 ? 1 : 0;
          }
        }
      }
      EXPECT_GT(figure, 0);
      EXPECT_EQ(touching, 0);
    }
  }
}

}  // namespace
}  // namespace velton
