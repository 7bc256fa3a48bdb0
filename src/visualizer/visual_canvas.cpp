#include "visualizer/visual_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace velton {

namespace {

// trunc(v) kept within lo..hi, with NaN at lo: loop bounds that are safe to
// convert whatever a scene computes. Pixels outside the image are skipped
// by every primitive anyway, so clipping a loop changes no result.
int truncClip(double v, int lo, int hi) {
  if (!(v > lo)) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(v);
}

uint8_t* rowAt(const VisualImage& image, int y) {
  return image.Pix + static_cast<size_t>(y) * image.Stride;
}

}  // namespace

VisualImage visualSubImage(const VisualImage& image, int w, int h) {
  VisualImage sub = image;
  sub.Width = std::clamp(w, 0, image.Width);
  sub.Height = std::clamp(h, 0, image.Height);
  return sub;
}

void VisualCanvas::dot(double x, double y, double r, double g, double b, double a) {
  // A point at or beyond -1 or the far edge touches no pixel of the image
  // (or only with weight 0); this also keeps NaN out of the conversions.
  if (!(x > -1 && x < image.Width && y > -1 && y < image.Height)) return;
  const double fx = std::floor(x), fy = std::floor(y);
  const double u = x - fx, v = y - fy;
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double topLeft = a * (1 - u) * (1 - v), topRight = a * u * (1 - v);
  const double bottomLeft = a * (1 - u) * v, bottomRight = a * u * v;
  if (ix >= 0 && iy >= 0 && ix + 1 < image.Width && iy + 1 < image.Height) {
    // All four inside, the common case: no test per pixel.
    uint8_t* p = rowAt(image, iy) + 4 * static_cast<size_t>(ix);
    const int red = bgra ? 2 : 0;
    addPixel(p, red, r, g, b, topLeft);
    addPixel(p + 4, red, r, g, b, topRight);
    addPixel(p + image.Stride, red, r, g, b, bottomLeft);
    addPixel(p + image.Stride + 4, red, r, g, b, bottomRight);
    return;
  }
  pixel(ix, iy, r, g, b, topLeft);
  pixel(ix + 1, iy, r, g, b, topRight);
  pixel(ix, iy + 1, r, g, b, bottomLeft);
  pixel(ix + 1, iy + 1, r, g, b, bottomRight);
}

void VisualCanvas::line(double x0, double y0, double x1, double y1, double r, double g, double b,
                        double a) {
  const double dx = x1 - x0, dy = y1 - y0;
  double n = std::ceil(std::max(std::abs(dx), std::abs(dy)));
  if (!(n <= kVisualLineMaxSteps)) return;  // too long, or not a number
  if (n < 1) n = 1;
  // Both ends past the same edge: every dot would fall outside.
  const double w = image.Width, h = image.Height;
  if ((x0 <= -1 && x1 <= -1) || (y0 <= -1 && y1 <= -1) || (x0 >= w && x1 >= w) ||
      (y0 >= h && y1 >= h))
    return;
  const int steps = static_cast<int>(n);
  for (int k = 0; k <= steps; ++k)
    dot(x0 + dx * k / n, y0 + dy * k / n, r, g, b, a);
}

void VisualCanvas::glow(double x, double y, double radius, double r, double g, double b, double a) {
  const double R = std::min(std::max(radius, 1.0), kVisualGlowMaxRadius);
  const int i0 = truncClip(y - R, 0, image.Height), i1 = truncClip(y + R, -1, image.Height - 1);
  const int j0 = truncClip(x - R, 0, image.Width), j1 = truncClip(x + R, -1, image.Width - 1);
  for (int i = i0; i <= i1; ++i) {
    const double di = (i - y) * (i - y);
    for (int j = j0; j <= j1; ++j) {
      const double e = std::sqrt((j - x) * (j - x) + di) / R;
      if (e < 1) pixel(j, i, r, g, b, (1 - e) * (1 - e) * a);
    }
  }
}

void VisualCanvas::rect(double x, double y, double w, double h, double r, double g, double b,
                        double a) {
  const int x0 = truncClip(x, 0, image.Width), x1 = truncClip(x + w, 0, image.Width);
  const int y0 = truncClip(y, 0, image.Height), y1 = truncClip(y + h, 0, image.Height);
  if (x0 >= x1) return;
  const int red = bgra ? 2 : 0;
  for (int row = y0; row < y1; ++row) {
    uint8_t* p = rowAt(image, row) + 4 * static_cast<size_t>(x0);
    for (int col = x0; col < x1; ++col, p += 4)
      addPixel(p, red, r, g, b, a);
  }
}

void VisualCanvas::ring(double x, double y, double radius, double r, double g, double b, double a) {
  const int n = static_cast<int>(std::max(36.0, std::min(260.0, 4 * radius)));
  double px = x + radius, py = y;  // k = 0: cos 0 = 1, sin 0 = 0
  for (int k = 1; k <= n; ++k) {
    const double angle = 2 * std::numbers::pi * k / n;
    const double qx = x + radius * std::cos(angle), qy = y + radius * std::sin(angle);
    line(px, py, qx, qy, r, g, b, a);
    px = qx;
    py = qy;
  }
}

void VisualCanvas::solidDisc(double x, double y, double radius, double r, double g, double b) {
  const int i0 = truncClip(y - radius, 0, image.Height);
  const int i1 = truncClip(y + radius, -1, image.Height - 1);
  const int j0 = truncClip(x - radius, 0, image.Width);
  const int j1 = truncClip(x + radius, -1, image.Width - 1);
  const int red = bgra ? 2 : 0;
  const auto cover = [](uint8_t old, double colour, double c) {
    return static_cast<uint8_t>(visClamp(colour * c + old * (1 - c), 0, 255));
  };
  for (int i = i0; i <= i1; ++i) {
    uint8_t* p = rowAt(image, i) + 4 * static_cast<size_t>(j0);
    for (int j = j0; j <= j1; ++j, p += 4) {
      const double c =
          visClamp(0.5 + radius - std::sqrt((j - x) * (j - x) + (i - y) * (i - y)), 0, 1);
      p[red] = cover(p[red], r, c);
      p[1] = cover(p[1], g, c);
      p[2 - red] = cover(p[2 - red], b, c);
    }
  }
}

void VisualCanvas::background() {
  const int W = image.Width, H = image.Height;
  if (W <= 0 || H <= 0 || !image.Pix) return;
  const size_t row = 4 * static_cast<size_t>(W);
  const bool packed = static_cast<size_t>(image.Stride) == row;
  // The size is compared, not only the byte count: 300 x 200 and 200 x 300
  // hold as many bytes but not the same grid.
  if (backdropWidth == W && backdropHeight == H && backdropBGRA == bgra &&
      backdrop.size() == row * H) {
    if (packed) {
      std::memcpy(image.Pix, backdrop.data(), row * H);
    } else {
      for (int y = 0; y < H; ++y)
        std::memcpy(rowAt(image, y), backdrop.data() + row * y, row);
    }
    return;
  }
  const uint8_t red = 7, green = 12, blue = 23;
  for (int y = 0; y < H; ++y) {
    uint8_t* p = rowAt(image, y);
    for (int x = 0; x < W; ++x, p += 4) {
      p[0] = bgra ? blue : red;
      p[1] = green;
      p[2] = bgra ? red : blue;
      p[3] = 255;
    }
  }
  for (int x = 0; x < W; x += kVisualGridStep)
    line(x, 0, x, H, 22, 50, 68, 0.18);
  for (int y = 0; y < H; y += kVisualGridStep)
    line(0, y, W, y, 22, 50, 68, 0.18);
  backdrop.resize(row * H);  // keeps its storage when it shrinks
  for (int y = 0; y < H; ++y)
    std::memcpy(backdrop.data() + row * y, rowAt(image, y), row);
  backdropBGRA = bgra;
  backdropWidth = W;
  backdropHeight = H;
}

}  // namespace velton
