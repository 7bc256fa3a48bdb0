// Draws the three icon images the player looks for beside its executable
// (assets/icons/logo.png, settings.png, repeat.png) with the painter's own
// primitives. The gear and the arrows are white, so that the player can tint
// them; the logo keeps its colours. With --app-icon it writes the desktop's
// application icon instead: the logo on its tile in the hicolor sizes and as
// a scalable file, under FOLDER/hicolor.
//
//   velton_icon_art FOLDER
//   velton_icon_art --app-icon FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "art_png.h"
#include "logo_art.h"
#include "render/painter.h"

namespace velton {
namespace {

constexpr int kSide = 24;     // logical units, as the icons are laid out
constexpr double kScale = 8;  // 192 x 192 pixels
constexpr uint32_t kWhite = 0xFFFFFFFF;

// A stroke with round ends, so the arrows' joints close.
void stroke(Painter& p, uint32_t colour, std::initializer_list<PointF> points, double width) {
  const PointF* prev = nullptr;
  for (const PointF& pt : points) {
    if (prev != nullptr) {
      // A filled band between the two points.
      const double dx = pt.X - prev->X, dy = pt.Y - prev->Y, len = std::hypot(dx, dy);
      if (len > 0) {
        const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
        Poly(p,
             {{prev->X + nx, prev->Y + ny},
              {pt.X + nx, pt.Y + ny},
              {pt.X - nx, pt.Y - ny},
              {prev->X - nx, prev->Y - ny}},
             colour);
      }
    }
    Ellipse(p, colour, false, Box{pt.X - width / 2, pt.Y - width / 2, width, width}, 1);
    prev = &pt;
  }
}

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", v);
  return buf;
}

PointF at(double a, double b) {
  return PointF{a * kSide, b * kSide};
}

// The logo with its units mapped to offset + k * unit, so that the
// application icon can set it inside its tile.
void logo(Painter& p, double offset, double k) {
  auto map = [&](logo_art::Point q) { return PointF{offset + q.X * k, offset + q.Y * k}; };
  for (const logo_art::Shape& s : logo_art::Shapes()) {
    std::vector<PointF> pts;
    for (const logo_art::Point& q : s.Points)
      pts.push_back(map(q));
    Poly(p, pts, s.Colour);
  }
  const logo_art::Stroke g = logo_art::Ground();
  stroke(p, g.Colour, {map(g.From), map(g.To)}, g.Width * k);
}

void logo(Painter& p) {
  logo(p, 0, 1);
}

void appIcon(Painter& p) {
  Round(p, logo_art::kTileColour, 0, Box{0, 0, kSide, kSide}, logo_art::kTileRadius);
  logo(p, kSide * logo_art::kLogoInset, 1 - 2 * logo_art::kLogoInset);
}

std::string hex(uint32_t argb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", argb & 0xFFFFFF);
  return buf;
}

// The same drawing as a scalable file, written by hand: the shapes are few
// and plain, and the file must not depend on a drawing library's output.
std::string appIconSVG() {
  const double inset = kSide * logo_art::kLogoInset, k = 1 - 2 * logo_art::kLogoInset;
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 24 "
       "24\">\n";
  s += "  <rect width=\"24\" height=\"24\" rx=\"" + num(logo_art::kTileRadius) + "\" fill=\"" +
       hex(logo_art::kTileColour) + "\"/>\n";
  s += "  <g transform=\"translate(" + num(inset) + " " + num(inset) + ") scale(" + num(k) +
       ")\">\n";
  for (const logo_art::Shape& shape : logo_art::Shapes()) {
    s += "    <polygon points=\"";
    for (size_t i = 0; i < shape.Points.size(); ++i) {
      if (i > 0) s += " ";
      s += num(shape.Points[i].X) + "," + num(shape.Points[i].Y);
    }
    s += "\" fill=\"" + hex(shape.Colour) + "\"/>\n";
  }
  const logo_art::Stroke g = logo_art::Ground();
  s += "    <line x1=\"" + num(g.From.X) + "\" y1=\"" + num(g.From.Y) + "\" x2=\"" + num(g.To.X) +
       "\" y2=\"" + num(g.To.Y) + "\" stroke=\"" + hex(g.Colour) + "\" stroke-width=\"" +
       num(g.Width) + "\" stroke-linecap=\"round\"/>\n";
  s += "  </g>\n</svg>\n";
  return s;
}

void gear(Painter& p) {
  const double c = kSide / 2.0;
  std::vector<PointF> pts, hole;
  // Eight rounded teeth: a radius that rises and falls smoothly with the angle.
  for (int k = 0; k < 256; ++k) {
    const double a = k * 2 * M_PI / 256;
    const double t = 0.5 + 0.5 * std::cos(8 * a);
    const double r = kSide * (0.36 + 0.11 * std::clamp((t - 0.25) * 2, 0.0, 1.0));
    pts.push_back(PointF{c + r * std::cos(a), c + r * std::sin(a)});
  }
  // The hole is a second ring: the art stays transparent there.
  for (int k = 0; k < 64; ++k) {
    const double a = k * 2 * M_PI / 64;
    hole.push_back(PointF{c + 0.17 * kSide * std::cos(a), c + 0.17 * kSide * std::sin(a)});
  }
  PolyRings(p, {pts, hole}, kWhite);
}

void repeat(Painter& p) {
  const double w = 1.9;
  stroke(p, kWhite, {at(.24, .27), at(.80, .27), at(.80, .52)}, w);
  stroke(p, kWhite, {at(.20, .48), at(.20, .73), at(.76, .73)}, w);
  Poly(p, {at(.66, .12), at(.88, .27), at(.66, .42)}, kWhite);
  Poly(p, {at(.34, .58), at(.12, .73), at(.34, .88)}, kWhite);
}

}  // namespace
}  // namespace velton

namespace {

using namespace velton;

// The desktop's icon theme layout: hicolor/NxN/apps and hicolor/scalable/apps.
int writeAppIcons(const std::string& folder) {
  namespace fs = std::filesystem;
  int failed = 0;
  for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const fs::path dir = fs::path(folder) / "hicolor" / size / "apps";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!art::drawPNG(appIcon, side, kSide, dir / "velton-player.png")) ++failed;
  }
  const fs::path dir = fs::path(folder) / "hicolor/scalable/apps";
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string svg = appIconSVG();
  FILE* f = std::fopen((dir / "velton-player.svg").c_str(), "wb");
  if (f == nullptr || std::fwrite(svg.data(), 1, svg.size(), f) != svg.size()) ++failed;
  if (f != nullptr && std::fclose(f) != 0) ++failed;
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  const bool app = argc == 3 && std::string(argv[1]) == "--app-icon";
  if (argc != 2 && !app) {
    std::fprintf(stderr, "usage: %s FOLDER\n       %s --app-icon FOLDER\n", argv[0], argv[0]);
    return 2;
  }
  if (app) {
    const int failed = writeAppIcons(argv[2]);
    ReleaseDrawingCaches();
    return failed == 0 ? 0 : 1;
  }
  const int failed =
      art::writePictures(argv[1], {{"logo", logo}, {"settings", gear}, {"repeat", repeat}},
                         static_cast<int>(kSide * kScale), kSide);
  ReleaseDrawingCaches();
  return failed == 0 ? 0 : 1;
}
