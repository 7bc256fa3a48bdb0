/*
 * Paints the page from top to bottom, reading the current values from the application's
 * preferences and changing none of them. Each setting takes two steps: row writes the texts and
 * the separating line, then a Toggle or Pill is placed over the right side under its own "vis:"
 * name. The two are tied only by their literal y values, so moving a row means moving its control
 * as well.
 */
#include "visualizer/visualizer_settings.h"

#include "app/application.h"
#include "base/strings.h"
#include "render/palette.h"
#include "render/widgets.h"
#include "visualizer/visualizer_choices.h"

namespace velton {

namespace {

// One row: title, description and the line under it.
void row(Painter& p, const char* title, const char* description, double x, double width,
         double right, double y) {
  Text(p, title, PaletteColour(palette::text), LineStyle(13, 500), Box{x, y, width - 190, 25});
  Text(p, description, PaletteColour(palette::muted), LineStyle(10),
       Box{x, y + 26, width - 12, 23});
  Line(p, PaletteColour(palette::stroke), PointF{x, y + 64}, PointF{right - 27, y + 64}, 1);
}

}  // namespace

void VisualizerSettings(Painter& p, const Application& app, Window& w, double x, double width,
                        double right) {
  const VisualPreferences& v = app.Prefs.Visualizer;
  row(p, "ビジュアライザー", "音楽画面の波形と再生ボタンの間に、十分な空きがある時に表示。", x,
      width, right, 135);
  // Every control ends 31 units before the right edge, here 87 - 56, and starts 6 to 8 units below
  // its row's y.
  Toggle(p, w, "vis:toggle", v.Enabled, Box{right - 87, 143, 56, 27});
  row(p, "種類", "通常13種類（音ゲー風を追加）＋超ド派手2種類＋Auto。", x, width, right, 211);
  Pill(p, w, "vis:mode", VisualModeLabel(v.Mode), Box{right - 285, 217, 254, 32});
  row(p, "描画フレームレート", "負荷が高い場合は30fpsを選択。実際の速度はPCの負荷によります。", x,
      width, right, 287);
  Pill(p, w, "vis:fps", Sprintf("%d fps", v.FPS), Box{right - 151, 294, 120, 32});
  row(p, "動き・反応の強さ", "低音・中音・高音・音量・音の立ち上がりに連動します。", x, width,
      right, 363);
  Pill(p, w, "vis:gain", Sprintf("%d%%", v.Gain), Box{right - 151, 370, 120, 32});
  row(p, "動きを控えめにする",
      "光や動きが苦手な場合にON。ド派手モードでも全画面ストロボは使いません。", x, width, right,
      439);
  Toggle(p, w, "vis:reduced", v.Reduced, Box{right - 87, 447, 56, 27});
  row(p, "ネコのキャラクター", "DanceとAutoのネコを選択。動きは全キャラクター共通です。", x, width,
      right, 511);
  // The stored character is turned into an index first, so the pill shows the shared label rather
  // than the stored value.
  Pill(p, w, "vis:cat",
       CatCharacterLabels()[static_cast<size_t>(CatCharacterIndex(v.CatCharacter))],
       Box{right - 285, 517, 254, 32});
  Paragraph(p, visualizer_texts::kPageNote, PaletteColour(palette::muted), Box{x, 584, width, 54},
            10);
}

}  // namespace velton
