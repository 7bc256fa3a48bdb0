// Draws the three icon images the player looks for beside its executable
// (assets/icons/logo.png, settings.png, repeat.png) with the painter's own
// primitives. The gear and the arrows are white, so that the player can tint
// them; the logo keeps its colours.
//
//   velton_icon_art FOLDER
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

PointF at(double a, double b) {
  return PointF{a * kSide, b * kSide};
}

void logo(Painter& p) {
  // Two peaks: the brand's warm gold in front of a cool blue.
  Poly(p, {at(.30, .86), at(.64, .22), at(.98, .86)}, 0xFF69AFC3);
  Poly(p, {at(.04, .86), at(.46, .10), at(.88, .86)}, 0xFFE0C398);
  Poly(p, {at(.30, .86), at(.46, .56), at(.62, .86)}, 0xFF2B3440);
  stroke(p, 0xFFF1EFEA, {at(.04, .90), at(.96, .90)}, 1.2);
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

int main(int argc, char** argv) {
  using namespace velton;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const struct {
    const char* Name;
    void (*Draw)(Painter&);
  } icons[] = {{"logo", logo}, {"settings", gear}, {"repeat", repeat}};
  int failed = 0;
  for (const auto& icon : icons) {
    paintBacking b;
    const int side = static_cast<int>(kSide * kScale);
    if (!ensure(b, side, side)) return 1;
    Painter p = painterOnBacking(b, nullptr, Rect{}, kScale);
    icon.Draw(p);
    Finish(p);
    const std::string path = folder + "/" + icon.Name + ".png";
    if (!WriteBackingPNG(b, path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failed;
    }
  }
  ReleaseDrawingCaches();
  return failed == 0 ? 0 : 1;
}
