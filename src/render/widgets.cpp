/*
 * Draws the shared widgets from painter primitives and palette colours. An interactive widget
 * reads the window's hover and focus to choose its look, then appends its id, box and tooltip to
 * the window's hits; Footer later searches those hits for the tooltip to show, so it has to be
 * painted after the widgets it should describe. Icons are strokes and shapes placed by fractions
 * of their box, and a few try an image from the icon folder first.
 */
#include "render/widgets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/window.h"
#include "render/palette.h"

namespace velton {

namespace {

using palette::Slot;

uint32_t colourOf(Slot s) {
  return PaletteColour(s);
}

// Without an application the theme and the accent both fall back to choice 0, so colours can still
// be looked up.
int theme() {
  const Application* app = App();
  return app != nullptr ? app->Prefs.Theme : 0;
}

int accentChoice() {
  const Application* app = App();
  return app != nullptr ? app->Prefs.Accent : 0;
}

// In units, not a fraction of the box: a larger icon keeps the same line width.
constexpr double kStroke = 1.6;

// A point of the icon box given as fractions of its width and height.
struct Frac {
  double A, B;
};

// Keeps a reference to the painter, so it must not outlive the call that made it. In a box at X =
// 100 that is 20 wide, the fraction .25 lands at 105.
struct IconBox {
  Painter& P;
  uint32_t Colour;
  Box B;

  PointF at(Frac f) const { return PointF{B.X + f.A * B.W, B.Y + f.B * B.H}; }
  // Draws one line for each pair of neighbouring points and does not close the shape. An outline
  // such as "max" repeats its first point at the end; a single point draws nothing.
  void path(std::initializer_list<Frac> points) const {
    const Frac* prev = nullptr;
    for (const Frac& f : points) {
      if (prev != nullptr) Line(P, Colour, at(*prev), at(f), kStroke);
      prev = &f;
    }
  }
  void poly(std::initializer_list<Frac> points) const {
    std::vector<PointF> pts;
    for (const Frac& f : points)
      pts.push_back(at(f));
    Poly(P, pts, Colour);
  }
  Box sub(double l, double t, double w, double h) const {
    return Box{B.X + l * B.W, B.Y + t * B.H, w * B.W, h * B.H};
  }
  void disc(double l, double t, double w, double h) const {
    Ellipse(P, Colour, false, sub(l, t, w, h), 1);
  }
  void bar(double l, double t, double w, double h, double radius) const {
    Round(P, Colour, 0, sub(l, t, w, h), radius);
  }
};

void gear(const IconBox& i) {
  const Box& b = i.B;
  const double cx = b.X + b.W / 2, cy = b.Y + b.H / 2;
  std::vector<PointF> pts;
  for (int k = 0; k < 32; ++k) {
    // Steps of 11.25 degrees. Points 3 and 4, 7 and 8 and so on, up to 31 and 0, lie on the outer
    // radius and the pairs between them on the inner one, which makes eight teeth.
    const double a = k * M_PI / 16;
    // The design measures both offsets by the width.
    const double r = (k % 4 == 0 || k % 4 == 3 ? 0.47 : 0.38) * b.W;
    pts.push_back(PointF{cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Poly(i.P, pts, i.Colour);
  // The hub is painted over the wheel in the panel colour, not cut out, so it has to come after
  // the polygon.
  Ellipse(i.P, colourOf(palette::well), false,
          Box{cx - 0.19 * b.W, cy - 0.19 * b.H, 0.38 * b.W, 0.38 * b.H}, 1);
}

void repeatArrows(const IconBox& i) {
  // Only the image is shifted by one unit; the drawn arrows below use the box as given.
  Box moved = i.B;
  moved.X -= 1;
  if (VectorIconTinted(i.P, IconFolder(), "repeat", i.Colour, moved)) return;
  i.path({{.25, .25}, {.82, .25}, {.82, .55}});
  i.path({{.18, .45}, {.18, .75}, {.75, .75}});
  i.path({{.63, .13}, {.82, .25}, {.63, .37}});
  i.path({{.37, .63}, {.18, .75}, {.37, .87}});
}

void speaker(const IconBox& i) {
  i.poly({{.13, .40}, {.30, .40}, {.50, .23}, {.50, .77}, {.30, .60}, {.13, .60}});
}

// Keyboard focus lights a widget just as the pointer does. The checks for empty keep a widget with
// an empty id from matching when nothing is hovered or focused.
bool hovered(const Window& w, const std::string& id) {
  return (!w.Hover.empty() && w.Hover == id) || (!w.FocusID.empty() && w.FocusID == id);
}

// Hits are kept in painting order and nothing here removes duplicates; each paint of a widget adds
// another entry.
void addHit(Window& w, const std::string& id, Box b, const std::string& tip) {
  w.Hits.push_back(Hit{id, b, tip});
}

const char* windowName(const Window& w) {
  switch (w.Kind) {
    case MediaKind::Settings:
      return widget_texts::kSettingsName;
    case MediaKind::Video:
      return "Video";
    default:
      return "Music";
  }
}

}  // namespace

// Looked up on each call and not cached, so a changed theme or accent shows at the next paint.
uint32_t accent() {
  return accentColour(theme(), accentChoice());
}

uint32_t accentDim() {
  return accentDimColour(theme(), accentChoice());
}

uint32_t accentBorder() {
  return accentBorderColour(theme());
}

std::string IconFolder() {
  const Application* app = App();
  if (app == nullptr || app->ExeDir.empty()) return {};
  return app->ExeDir + "/assets/icons";
}

// Names are compared exactly, and one that matches no branch falls through without drawing.
void Icon(Painter& p, std::string_view name, uint32_t colour, Box b) {
  const IconBox i{p, colour, b};
  if (name == "min") {
    i.path({{.25, .54}, {.75, .54}});
  } else if (name == "max") {
    i.path({{.27, .27}, {.73, .27}, {.73, .73}, {.27, .73}, {.27, .27}});
  } else if (name == "close") {
    i.path({{.29, .29}, {.71, .71}});
    i.path({{.71, .29}, {.29, .71}});
  } else if (name == "check") {
    i.path({{.23, .53}, {.44, .73}, {.80, .27}});
  } else if (name == "plus") {
    i.path({{.20, .50}, {.80, .50}});
    i.path({{.50, .20}, {.50, .80}});
  } else if (name == "back") {
    i.path({{.70, .25}, {.35, .50}, {.70, .75}});
  } else if (name == "chevron") {
    i.path({{.30, .40}, {.50, .60}, {.70, .40}});
  } else if (name == "more") {
    for (double c : {.24, .50, .76})
      i.disc(c - .04, .46, .08, .08);
  } else if (name == "list") {
    for (double y : {.28, .50, .72}) {
      i.path({{.34, y}, {.84, y}});
      i.disc(.13, y - .035, .07, .07);
    }
  } else if (name == "play") {
    i.poly({{.32, .18}, {.32, .82}, {.82, .50}});
  } else if (name == "pause") {
    i.bar(.29, .20, .14, .60, 1);
    i.bar(.58, .20, .14, .60, 1);
  } else if (name == "stop") {
    i.bar(.28, .28, .44, .44, 1.5);
  } else if (name == "next") {
    i.path({{.77, .23}, {.77, .77}});
    i.poly({{.27, .22}, {.27, .78}, {.71, .50}});
  } else if (name == "previous") {
    i.path({{.24, .23}, {.24, .77}});
    i.poly({{.73, .22}, {.73, .78}, {.29, .50}});
  } else if (name == "shuffle") {
    i.path({{.15, .25}, {.30, .25}, {.66, .75}, {.87, .75}});
    // This strand stops at .42 and goes on from .57, leaving a gap where the other one crosses it
    // near the middle.
    i.path({{.15, .75}, {.30, .75}, {.42, .57}});
    i.path({{.57, .39}, {.68, .25}, {.87, .25}});
    i.path({{.72, .13}, {.87, .25}, {.72, .37}});
    i.path({{.72, .63}, {.87, .75}, {.72, .87}});
  } else if (name == "repeat") {
    repeatArrows(i);
  } else if (name == "repeatone") {
    repeatArrows(i);
    // A small figure beside the loop's open corner: inside the loop there
    // is no room that keeps clear of both arrowheads, and a figure that
    // touches them reads as a blot at one pixel per unit.
    TextStyle one;
    one.Weight = 700;
    one.Align = kAlignCentre;
    one.Size = 0.36 * i.B.H;
    // The figure's box runs from .80 to 1.10 of the width, so it reaches past the icon's right
    // edge.
    Text(p, "1", colour, one, i.sub(.80, .62, .30, .38));
  } else if (name == "folder") {
    i.path({{.12, .35}, {.12, .78}, {.88, .78}, {.88, .35}, {.12, .35}});
    i.path({{.12, .35}, {.12, .22}, {.44, .22}, {.55, .35}});
  } else if (name == "trash") {
    i.path({{.25, .29}, {.75, .29}});
    i.path({{.36, .18}, {.64, .18}});
    i.path({{.32, .35}, {.36, .81}});
    i.path({{.68, .35}, {.64, .81}});
    i.path({{.36, .81}, {.64, .81}});
    i.path({{.45, .42}, {.45, .67}});
    i.path({{.56, .42}, {.56, .67}});
  } else if (name == "music") {
    i.path({{.40, .68}, {.40, .22}, {.80, .14}, {.80, .59}});
    i.path({{.40, .35}, {.80, .27}});
    i.disc(.14, .61, .28, .20);
    i.disc(.54, .51, .28, .20);
  } else if (name == "video") {
    Round(p, colourOf(palette::well), colour, i.sub(.15, .20, .70, .60), 2);
    // The play mark is this same function called again on a smaller box inside the frame.
    Icon(p, "play", colour, i.sub(.32, .30, .38, .40));
  } else if (name == "volume") {
    speaker(i);
    i.path({{.67, .35}, {.74, .50}, {.67, .65}});
    i.path({{.80, .24}, {.89, .50}, {.80, .76}});
  } else if (name == "muted") {
    speaker(i);
    i.path({{.68, .38}, {.86, .62}});
    i.path({{.86, .38}, {.68, .62}});
  } else if (name == "fullscreen") {
    for (Frac c : {Frac{.22, .22}, Frac{.78, .22}, Frac{.22, .78}, Frac{.78, .78}}) {
      // The signs make both arms point inwards from the corner: from .22 to .40, and from .78 to
      // .60.
      const double dx = c.A < .5 ? .18 : -.18, dy = c.B < .5 ? .18 : -.18;
      i.path({{c.A + dx, c.B}, c, {c.A, c.B + dy}});
    }
  } else if (name == "settings") {
    if (!VectorIconTinted(p, IconFolder(), "settings", colour, b)) gear(i);
  } else if (name == "logo") {
    // The image is drawn without the colour passed in; that colour counts only for the lines drawn
    // when there is no image.
    if (!VectorIcon(p, IconFolder(), "logo", b)) {
      i.path({{.15, .84}, {.50, .12}, {.85, .84}});
      i.path({{.15, .84}, {.59, .58}, {.48, .29}});
      i.path({{.49, .57}, {.68, .84}});
      i.path({{.15, .84}, {.85, .84}});
    }
  } else if (name == "sort") {
    i.path({{.32, .18}, {.32, .82}});
    i.path({{.20, .70}, {.32, .82}, {.44, .70}});
    i.path({{.58, .24}, {.83, .24}});
    i.path({{.58, .46}, {.77, .46}});
    i.path({{.58, .68}, {.71, .68}});
  }
}

// The active accent is set last and so wins over the muted tone of an idle "repeat". The id alone
// selects special looks: any button called "close" turns red under the pointer or focus.
void Button(Painter& p, Window& w, const std::string& id, std::string_view icon,
            const std::string& tip, bool active, Box b) {
  uint32_t colour = colourOf(palette::text);
  if (id == "repeat" && !active) colour = colourOf(palette::muted);
  if (active) colour = accent();
  if (hovered(w, id)) {
    Round(p, colourOf(palette::hover), 0, b, 7);
    if (id == "close") Round(p, 0xFF9B4343, 0, b, 6);
  }
  if (!icon.empty()) {
    // Leaves at least 6 units above and below the icon, up to a size of 23: a height of 30 gives
    // 18, and one of 36 gives 23 rather than 24.
    const double f = std::min(23.0, b.H - 12);
    Icon(p, icon, colour, Box{b.X + (b.W - f) / 2, b.Y + (b.H - f) / 2, f, f});
  } else {
    TextStyle label;
    label.Weight = 500;
    label.Align = kAlignCentre;
    label.Size = 12;
    Text(p, tip, colour, label, b);
  }
  // The whole box reacts, not just the icon in it.
  addHit(w, id, b, tip);
}

void Pill(Painter& p, Window& w, const std::string& id, const std::string& label, Box b) {
  Round(p, accentDim(), accentBorder(), b, 6);
  TextStyle style;
  style.Weight = 500;
  style.Align = kAlignCentre;
  style.Size = 12;
  Text(p, label, colourOf(palette::text), style, b);
  addHit(w, id, b, label);
}

void Toggle(Painter& p, Window& w, const std::string& id, bool on, Box b) {
  Round(p, on ? accentDim() : colourOf(palette::stroke), 0, b, b.H / 2);
  const double d = b.H - 6;
  // The knob keeps 3 units from the edge at either end. In a box 44 by 24 it is 18 wide and, when
  // on, runs from 23 to 41.
  const double x = on ? b.X + b.W - b.H + 3 : b.X + 3;
  Ellipse(p, colourOf(palette::text), false, Box{x, b.Y + 3, d, d}, 1);
  addHit(w, id, b, widget_texts::kToggleTip);
}

void Slider(Painter& p, Window& w, const std::string& id, Box b, double value) {
  const double cy = b.Y + b.H / 2;
  // A clamp lets NaN through, so a value that is not finite, such as 0 divided by 0, is first
  // turned into 0.
  const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0;
  Round(p, colourOf(palette::stroke), 0, Box{b.X, cy - 2, b.W, 4}, 2);
  Round(p, accent(), 0, Box{b.X, cy - 2, b.W * v, 4}, 2);
  // The knob is centred on the value, so at 0 and 1 it sticks out 4 units beyond the track and the
  // box.
  Ellipse(p, colourOf(palette::text), false, Box{b.X + v * b.W - 4, cy - 4, 8, 8}, 1);
  addHit(w, id, b, widget_texts::kSliderTip);
}

void Title(Painter& p, Window& w, double width) {
  Gradient(p, Box{0, 0, width, 54}, colourOf(palette::titleTop), colourOf(palette::titleBottom));
  Line(p, colourOf(palette::stroke), PointF{0, 53}, PointF{width, 53}, 1);
  Icon(p, "logo", accent(), Box{18, 14, 26, 26});
  TextStyle brand;
  brand.Serif = true;
  brand.Size = 18;
  Text(p, "VELTON", colourOf(palette::text), brand, Box{55, 10, 128, 32});
  TextStyle name;
  name.Size = 13;
  Text(p, windowName(w), colourOf(palette::muted), name, Box{188, 13, 130, 28});
  // A settings window gets neither of these two buttons. The boxes are measured from the right
  // edge, so their place stays empty and the window buttons do not move.
  if (w.Kind != MediaKind::Settings) {
    Button(p, w, "open", "folder", widget_texts::kOpenTip, false, Box{width - 258, 8, 36, 36});
    Button(p, w, "settings", "settings", widget_texts::kSettingsTip, false,
           Box{width - 214, 8, 36, 36});
  }
  Button(p, w, "min", "min", widget_texts::kMinTip, false, Box{width - 142, 8, 40, 36});
  Button(p, w, "max", "max", widget_texts::kMaxTip, false, Box{width - 98, 8, 40, 36});
  Button(p, w, "close", "close", widget_texts::kCloseTip, false, Box{width - 54, 8, 42, 36});
}

void VolumeBar(Painter& p, Window& w, Box b) {
  // A volume of 0 shows the muted icon too, but only real muting passes the active flag and so the
  // accent colour.
  const bool silent = w.Muted || w.Volume == 0;
  Button(p, w, "mute", silent ? "muted" : "volume", widget_texts::kMuteTip, w.Muted,
         Box{b.X, b.Y, 30, b.H});
  // The slider takes what the button and the number leave. In a bar 168 wide it runs from 38 to
  // 124, and the number from 131 to 167.
  Slider(p, w, "volume", Box{b.X + 38, b.Y + 4, b.W - 82, b.H - 8}, w.Volume / 100.0);
  TextStyle number;
  number.Align = kAlignRight;
  number.Size = 10;
  Text(p, std::to_string(w.Volume), colourOf(palette::muted), number,
       Box{b.X + b.W - 37, b.Y, 36, b.H});
}

void Footer(Painter& p, Window& w, Box b) {
  const Application* app = App();
  // Points at text owned by the window, a hit or the application, without copying. That it still
  // points at the status afterwards is how the code below knows that no tooltip was found, so a
  // tooltip comes before the preparation's progress, and that before the status.
  const std::string* left = &w.Status;
  if (!w.Hover.empty()) {
    for (const Hit& h : w.Hits) {
      if (h.ID == w.Hover && !h.Tip.empty()) {
        left = &h.Tip;
        break;
      }
    }
  }
  // Until the engine is ready the preparation's progress is the window's news.
  if (left == &w.Status && app != nullptr && !app->Ready && !app->BootStatus.empty()) {
    left = &app->BootStatus;
  }
  TextStyle status;
  status.Size = 10;
  // A long status would run under the right-hand text.
  status.Ellipsize = true;
  // Ends 212 units from the right edge, 7 short of where the right-hand text begins.
  Text(p, *left, colourOf(palette::muted), status, Box{b.X + 18, b.Y, b.W - 230, b.H});
  TextStyle edition;
  edition.Align = kAlignRight;
  edition.Size = 9;
  const bool ready = app != nullptr && app->Ready;
  Text(p, ready ? widget_texts::kReady : widget_texts::kFirstSetup, colourOf(palette::faint),
       edition, Box{b.X + b.W - 205, b.Y, 186, b.H});
}

void ArtPlaceholder(Painter& p, Box b) {
  Gradient(p, b, colourOf(palette::artTop), colourOf(palette::artBottom));
  // Places the parts by fractions, so they grow with the box. The disc and both rings share the
  // centre .5, .5 (.13 + .74 / 2, .23 + .54 / 2, .37 + .26 / 2), and each is painted over the one
  // before.
  auto part = [&](double l, double t, double w, double h) {
    return Box{b.X + l * b.W, b.Y + t * b.H, w * b.W, h * b.H};
  };
  Ellipse(p, accentDim(), false, part(.13, .13, .74, .74), 1);
  Ellipse(p, colourOf(palette::artRing), true, part(.23, .23, .54, .54), 1);
  Ellipse(p, accent(), true, part(.37, .37, .26, .26), 1.5);
  Icon(p, "music", accent(), part(.38, .36, .25, .25));
  TextStyle name;
  name.Serif = true;
  name.Align = kAlignCentre;
  name.Size = 10;
  // The name is placed in plain units: its line ends 12 above the bottom edge whatever the size of
  // the box.
  Text(p, "V E L T O N", colourOf(palette::muted), name,
       Box{b.X + 10, b.Y + b.H - 34, b.W - 20, 22});
}

}  // namespace velton
