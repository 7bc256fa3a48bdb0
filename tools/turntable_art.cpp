// Draws the five turntable layers the music window looks for beside its
// executable (assets/turntable/base.png, record_disc.png,
// record_highlight.png, record_label.png, tonearm.png) with the painter's own
// primitives. All five share one square frame: the record turns about its
// centre, the arm about its pivot at 82 % of the width and 23.6 % of the
// height, so every layer is drawn in the same 100-unit square. 512 pixels a
// side keep the art sharp in a 190-unit cover box up to a scale of 2.6.
//
//   velton_turntable_art FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art_png.h"
#include "logo_art.h"
#include "render/painter.h"

namespace velton {
namespace {

constexpr double kSide = 100;  // units of the shared frame
constexpr int kPixels = 512;
constexpr PointF kCentre{50, 50};
constexpr double kDisc = 36;     // the record's radius
constexpr double kLabel = 12.5;  // the label's radius
constexpr PointF kPivot{82, 23.6};

Box around(PointF c, double r) {
  return Box{c.X - r, c.Y - r, 2 * r, 2 * r};
}

PointF polar(PointF c, double r, double degrees) {
  const double a = degrees * M_PI / 180;
  return PointF{c.X + r * std::cos(a), c.Y + r * std::sin(a)};
}

// The colour a fraction t of the way from a to b.
uint32_t mix(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// A band of the given width between two points, with round ends.
void bar(Painter& p, uint32_t colour, PointF a, PointF b, double width) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
  if (len > 0) {
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Poly(p,
         {{a.X + nx, a.Y + ny}, {b.X + nx, b.Y + ny}, {b.X - nx, b.Y - ny}, {a.X - nx, a.Y - ny}},
         colour);
  }
  Ellipse(p, colour, false, around(a, width / 2), 1);
  Ellipse(p, colour, false, around(b, width / 2), 1);
}

// A ring between two radii, filled.
void ring(Painter& p, uint32_t colour, PointF c, double inner, double outer) {
  std::vector<PointF> out, in;
  for (int k = 0; k < 256; ++k) {
    const double a = k * 360.0 / 256;
    out.push_back(polar(c, outer, a));
    in.push_back(polar(c, inner, a));
  }
  PolyRings(p, {out, in}, colour);
}

// A slice of a disc between two angles.
void wedge(Painter& p, uint32_t colour, PointF c, double r, double from, double to) {
  std::vector<PointF> pts{c};
  const int steps = 48;
  for (int k = 0; k <= steps; ++k)
    pts.push_back(polar(c, r, from + (to - from) * k / steps));
  Poly(p, pts, colour);
}

// The deck: a dark plinth with the platter the record lies on, the arm's
// base plate, a speed switch and a lamp.
void base(Painter& p) {
  // A rounded plinth, lit a little from above: one pixel row at a time,
  // each cut to the rounded corners.
  const double radius = 6, row = kSide / kPixels;
  for (double y = 0; y < kSide; y += row) {
    const double edge = std::min(y, kSide - row - y);
    const double d = std::max(0.0, radius - edge);
    const double inset = radius - std::sqrt(std::max(0.0, radius * radius - d * d));
    Fill(p, Box{inset, y, kSide - 2 * inset, row}, mix(0xFF2A2F37, 0xFF16191E, y / kSide));
  }
  Round(p, 0, 0xFF3A404A, Box{0.5, 0.5, kSide - 1, kSide - 1}, radius);
  // The platter with its rim and the strobe dots on its edge.
  Ellipse(p, 0xFF0B0C0F, false, around(kCentre, kDisc + 3), 1);
  ring(p, 0xFF3B414B, kCentre, kDisc + 1.6, kDisc + 3);
  for (int k = 0; k < 72; ++k) {
    Ellipse(p, 0xFF6A727E, false, around(polar(kCentre, kDisc + 2.3, k * 5), 0.35), 1);
  }
  // The arm's base plate under the pivot, and the rest the arm lies by.
  Ellipse(p, 0xFF1C1F24, false, around(kPivot, 7.2), 1);
  Ellipse(p, 0xFF4A515C, true, around(kPivot, 7.2), 0.6);
  Round(p, 0xFF20242A, 0xFF4A515C, Box{88.5, 44, 5, 9}, 1.5);
  // Speed switch and its lamp, lower left.
  Round(p, 0xFF20242A, 0xFF4A515C, Box{6, 87, 15, 6}, 3);
  Ellipse(p, 0xFFD7DCE3, false, Box{7, 88, 4, 4}, 1);
  Ellipse(p, 0xFFE8743B, false, Box{90, 89, 3, 3}, 1);
}

// The vinyl: concentric grooves in slightly different greys, a bright
// lead-in ring and the run-out area. It is round through and through, as a
// record is: its label shows the turn, and a tick has only the label to
// turn (marks on the grooves would be turned too, at several times the cost).
void disc(Painter& p) {
  Ellipse(p, 0xFF0E0F12, false, around(kCentre, kDisc), 1);
  for (int k = 0; k < 44; ++k) {
    const double r = kLabel + 3 + k * (kDisc - kLabel - 4.5) / 44;
    const uint32_t grey = k % 3 == 0 ? 0xFF24272D : k % 3 == 1 ? 0xFF1A1C21 : 0xFF1E2126;
    ring(p, grey, kCentre, r, r + 0.22);
  }
  // Gaps between the tracks.
  for (double r : {17.5, 22.5, 27.0, 31.5}) {
    ring(p, 0xFF070809, kCentre, r, r + 0.45);
  }
  ring(p, 0xFF2E3238, kCentre, kDisc - 1.0, kDisc - 0.6);
}

// The still sheen of the lamp above the record: two soft, opposite fans.
void highlight(Painter& p) {
  for (int k = 0; k < 6; ++k) {
    const double spread = 22 - k * 3.5;
    const uint32_t colour = 0x0AFFFFFF;
    wedge(p, colour, kCentre, kDisc - 0.8, -62 - spread / 2, -62 + spread / 2);
    wedge(p, colour, kCentre, kDisc - 0.8, 118 - spread / 2, 118 + spread / 2);
  }
}

// The paper label with the logo and a printed band, off-centre so that the
// turn shows, and the spindle.
void label(Painter& p) {
  Ellipse(p, 0xFFD9553B, false, around(kCentre, kLabel), 1);
  ring(p, 0xFFF2E3CF, kCentre, kLabel - 1.3, kLabel - 0.8);
  // The logo above the spindle, scaled from its 24-unit drawing.
  const double k = 7.5 / 24, ox = kCentre.X - 3.75, oy = kCentre.Y - 10.5;
  for (const logo_art::Shape& s : logo_art::Shapes()) {
    std::vector<PointF> pts;
    for (const logo_art::Point& q : s.Points)
      pts.push_back(PointF{ox + q.X * k, oy + q.Y * k});
    Poly(p, pts, 0xFFF7EDE0);
  }
  // A printed band and two lines of "text" under the spindle.
  Round(p, 0xFFF2E3CF, 0, Box{kCentre.X - 7, kCentre.Y + 3.2, 14, 1.6}, 0.8);
  Round(p, 0xB0F2E3CF, 0, Box{kCentre.X - 5, kCentre.Y + 5.8, 10, 1.0}, 0.5);
  Round(p, 0x80F2E3CF, 0, Box{kCentre.X - 3.5, kCentre.Y + 7.6, 7, 1.0}, 0.5);
  Ellipse(p, 0xFF9E3826, false, around(polar(kCentre, kLabel - 3, 200), 0.9), 1);
  // The spindle.
  Ellipse(p, 0xFFB8BEC7, false, around(kCentre, 1.3), 1);
  Ellipse(p, 0xFF5B626D, false, around(kCentre, 0.6), 1);
}

// The arm at rest with its stylus in the grooves: counterweight behind the
// pivot, the tube, the bend and the headshell.
void tonearm(Painter& p) {
  const PointF weightEnd{85.2, 12.0}, bend{80.6, 58.0}, head{71.5, 69.0};
  // A soft shadow on the deck, a little down and right.
  const PointF s{0.9, 1.1};
  bar(p, 0x40000000, PointF{kPivot.X + s.X, kPivot.Y + s.Y}, PointF{bend.X + s.X, bend.Y + s.Y},
      2.2);
  bar(p, 0x40000000, PointF{bend.X + s.X, bend.Y + s.Y}, PointF{head.X + s.X, head.Y + s.Y}, 2.2);
  // Counterweight.
  bar(p, 0xFF8E96A2, kPivot, weightEnd, 1.6);
  const PointF wc{84.6, 14.4};
  Ellipse(p, 0xFF2C3038, false, around(wc, 3.4), 1);
  Ellipse(p, 0xFF5A616C, true, around(wc, 3.4), 0.5);
  Ellipse(p, 0xFF474D57, false, around(wc, 1.6), 1);
  // Tube and headshell.
  bar(p, 0xFFC9CED6, kPivot, bend, 1.8);
  bar(p, 0xFFC9CED6, bend, head, 1.8);
  bar(p, 0xFFEEF1F5, PointF{kPivot.X - 0.35, kPivot.Y + 3}, PointF{bend.X - 0.35, bend.Y - 1},
      0.45);
  const double dx = head.X - bend.X, dy = head.Y - bend.Y, len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  auto at = [&](double along, double across) {
    return PointF{head.X + ux * along + nx * across, head.Y + uy * along + ny * across};
  };
  Poly(p, {at(-1.5, -2.4), at(5.2, -2.8), at(5.8, 2.8), at(-1.5, 2.4)}, 0xFF3A3F47);
  Poly(p, {at(-1.0, -1.9), at(4.8, -2.2), at(5.2, 2.2), at(-1.0, 1.9)}, 0xFF5E6570);
  bar(p, 0xFFC9CED6, at(1.5, 2.6), at(3.5, 5.0), 0.9);  // the finger lift
  // The pivot's hub on top of everything.
  Ellipse(p, 0xFF9AA2AE, false, around(kPivot, 3.2), 1);
  Ellipse(p, 0xFF606874, true, around(kPivot, 3.2), 0.5);
  Ellipse(p, 0xFFD7DCE3, false, around(kPivot, 1.3), 1);
}

}  // namespace
}  // namespace velton

int main(int argc, char** argv) {
  using namespace velton;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const int failed = art::writePictures(argv[1],
                                        {{"base", base},
                                         {"record_disc", disc},
                                         {"record_highlight", highlight},
                                         {"record_label", label},
                                         {"tonearm", tonearm}},
                                        kPixels, kSide);
  ReleaseDrawingCaches();
  return failed == 0 ? 0 : 1;
}
