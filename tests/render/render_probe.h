// Pixel probes for the drawing tests: a white backing with a painter on it,
// and small helpers to look at what was drawn.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/window.h"
#include "render/painter.h"
#include "render/palette.h"
#include "support/test_support.h"

namespace velton {

// An application record with the first theme and accent, published as the
// process's one application while the test runs, and a window to draw.
struct PublishedAppTest : ::testing::Test {
  void SetUp() override {
    app.Prefs.Theme = 0;
    app.Prefs.Accent = 0;
    setPalette(0);
    PublishApp(&app);
  }
  void TearDown() override { PublishApp(nullptr); }

  Application app;
  Window w;
};

struct Canvas {
  Canvas(int width, int height, double scale) {
    ensure(b, width, height);
    p = painterOnBacking(b, nullptr, Rect{}, scale);
    Fill(p, Box{0, 0, width / p.S + 1, height / p.S + 1}, 0xFFFFFFFF);
  }
  void finish() {
    Finish(p);
    pixels = BackingPixels(b);
  }
  uint32_t at(int x, int y) const {
    if (x < 0 || y < 0 || x >= b.Width || y >= b.Height) return 0;
    return pixels[static_cast<size_t>(y) * b.Width + x];
  }
  int countNot(uint32_t colour, Rect r = Rect{0, 0, 1 << 30, 1 << 30}) const {
    int n = 0;
    for (int y = std::max(0, r.Top); y < std::min(b.Height, r.Bottom); ++y) {
      for (int x = std::max(0, r.Left); x < std::min(b.Width, r.Right); ++x)
        n += at(x, y) != colour ? 1 : 0;
    }
    return n;
  }
  // The smallest rectangle holding every pixel that differs from the background.
  Rect inkBounds(uint32_t background) const {
    Rect r{b.Width, b.Height, 0, 0};
    for (int y = 0; y < b.Height; ++y) {
      for (int x = 0; x < b.Width; ++x) {
        if (at(x, y) == background) continue;
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
    }
    return r;
  }

  paintBacking b;
  Painter p;
  std::vector<uint32_t> pixels;
};

inline int channel(uint32_t c, int shift) {
  return static_cast<int>((c >> shift) & 0xFF);
}

// The largest difference of one colour channel.
inline int colourDistance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16, 24})
    d = std::max(d, std::abs(channel(a, shift) - channel(b, shift)));
  return d;
}

// Halves a picture by averaging each 2 x 2 block.
inline std::vector<uint32_t> halve(const std::vector<uint32_t>& px, int width, int height) {
  const int w = width / 2, h = height / 2;
  std::vector<uint32_t> out(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t c = 0;
      for (int shift : {0, 8, 16, 24}) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx)
            sum += channel(px[static_cast<size_t>(2 * y + dy) * width + 2 * x + dx], shift);
        }
        c |= static_cast<uint32_t>((sum + 2) / 4) << shift;
      }
      out[static_cast<size_t>(y) * w + x] = c;
    }
  }
  return out;
}

// A PNG file whose header claims the given size and holds no picture data,
// so that only a reader that trusts the header would spend memory on it.
inline void WriteHugePNGHeader(const std::string& path, uint32_t width, uint32_t height) {
  auto crc32 = [](const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : bytes) {
      crc ^= ch;
      for (int k = 0; k < 8; ++k)
        crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  };
  auto be32 = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  std::string ihdr = "IHDR" + be32(width) + be32(height) + std::string{8, 6, 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1a\n";
  png += be32(13) + ihdr + be32(crc32(ihdr));
  const std::string iend = "IEND";
  png += be32(0) + iend + be32(crc32(iend));
  testing::WriteFile(path, png);
}

// A record drawn in a square of the given side with the painter: grooves,
// and marks that turn with it as the case asks (three faint spokes, or one
// half painted over).
enum class RecordMarks { none, spokes, half };

inline void drawRecord(Painter& p, RecordMarks marks, double side) {
  const double k = side / 200, c = 100 * k;
  Ellipse(p, 0xFF101114, false, Box{28 * k, 28 * k, 144 * k, 144 * k}, 1);
  for (int i = 0; i < 30; ++i) {
    const double r = (24 + i * 1.5) * k;
    Ellipse(p, i % 2 == 0 ? 0xFF24272D : 0xFF1A1C21, true, Box{c - r, c - r, 2 * r, 2 * r},
            0.6 * k);
  }
  for (int i = 0; i < (marks == RecordMarks::spokes ? 3 : 0); ++i) {
    const double a = (20 + i * 120) * M_PI / 180, b = a + 6 * M_PI / 180, r = 70 * k;
    Poly(p,
         {{c, c},
          {c + r * std::cos(a), c + r * std::sin(a)},
          {c + r * std::cos(b), c + r * std::sin(b)}},
         0x30FFFFFF);
  }
  if (marks == RecordMarks::half) {
    Poly(p, {{28 * k, c}, {172 * k, c}, {172 * k, 172 * k}, {28 * k, 172 * k}}, 0xFFC04020);
  }
}

}  // namespace velton
