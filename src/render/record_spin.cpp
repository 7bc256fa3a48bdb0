#include "render/record_spin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velton {

namespace {

// The four channels of a pixel spread over the 16-bit lanes of a 64-bit
// word (B, R, G, A from the bottom), so that one multiplication weighs them all.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;

inline uint64_t spread(uint32_t p) {
  return (p & 0x00FF00FFu) | (uint64_t(p & 0xFF00FF00u) << 24);
}

inline uint32_t gather(uint64_t e) {
  return uint32_t(e & 0x00FF00FFu) | uint32_t((e >> 24) & 0xFF00FF00u);
}

// a weighed against b by f / 256; every lane stays below 2^16.
inline uint64_t lerp(uint64_t a, uint64_t b, uint32_t f) {
  return ((a * (256 - f) + b * f) >> 8) & kLanes;
}

// Premultiplied "over": the source plus what its coverage leaves of the destination.
inline uint32_t over(uint32_t s, uint32_t d) {
  const uint32_t alpha = s >> 24;
  if (alpha == 255) return s;
  if (s == 0) return d;
  uint64_t t = spread(d) * (255 - alpha) + 0x0080008000800080ull;
  t = ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
  return gather(spread(s) + t);
}

inline Rect clipped(Rect a, int width, int height) {
  return Rect{std::max(a.Left, 0), std::max(a.Top, 0), std::min(a.Right, width),
              std::min(a.Bottom, height)};
}

inline uint32_t pixelAt(const pixelPlane& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.Width || y >= p.Height) return 0;
  return p.Pixels[static_cast<size_t>(y) * p.Stride + x];
}

// The picture at a point in 16.16 fixed point of pixel centres, outside it transparent.
inline uint32_t sample(const pixelPlane& p, int64_t u, int64_t v) {
  const int x = static_cast<int>(u >> 16), y = static_cast<int>(v >> 16);
  const uint32_t fx = static_cast<uint32_t>(u >> 8) & 0xFF,
                 fy = static_cast<uint32_t>(v >> 8) & 0xFF;
  uint32_t p00, p10, p01, p11;
  if (x >= 0 && y >= 0 && x + 1 < p.Width && y + 1 < p.Height) {
    const uint32_t* row = p.Pixels + static_cast<size_t>(y) * p.Stride + x;
    p00 = row[0];
    p10 = row[1];
    p01 = row[p.Stride];
    p11 = row[p.Stride + 1];
  } else {
    p00 = pixelAt(p, x, y);
    p10 = pixelAt(p, x + 1, y);
    p01 = pixelAt(p, x, y + 1);
    p11 = pixelAt(p, x + 1, y + 1);
  }
  // Plain colour (most of a label, or nothing at all) needs no weighing:
  // every weighing of a colour with itself gives it back.
  if (p00 == p10 && p00 == p01 && p00 == p11) return p00;
  const uint64_t top = lerp(spread(p00), spread(p10), fx);
  const uint64_t bottom = lerp(spread(p01), spread(p11), fx);
  return gather(lerp(top, bottom, fy));
}

#if defined(__SSE2__)
// Four pixels' 16.16 positions along one axis, the low 32 bits each: all
// that the weights need.
inline __m128i fourPositions(int64_t u, int64_t du) {
  return _mm_setr_epi32(static_cast<int32_t>(u), static_cast<int32_t>(u + du),
                        static_cast<int32_t>(u + 2 * du), static_cast<int32_t>(u + 3 * du));
}

// A weight of sample() for each of four pixels, in both 16-bit lanes of its 32 bits.
inline __m128i fourWeights(__m128i positions) {
  const __m128i f = _mm_and_si128(_mm_srli_epi32(positions, 8), _mm_set1_epi32(0xFF));
  return _mm_or_si128(f, _mm_slli_epi32(f, 16));
}

// The same filter and "over" as sample() and over(), for four pixels side by
// side: B and R, then G and A, in the 16-bit lanes of each pixel's 32 bits,
// where every step stays below 2^16 as it does in the 64-bit word. False,
// with nothing written, when a sample reaches the picture's edge. U and V
// hold the four positions that u and v start.
inline bool turnFour(uint32_t* out, const pixelPlane& p, int64_t u, int64_t v, int64_t du,
                     int64_t dv, __m128i U, __m128i V) {
  // Positions move in a straight line, so the first and the last sample
  // hold the four between them.
  const int64_t lastU = u + 3 * du, lastV = v + 3 * dv;
  const int x0 = static_cast<int>(std::min(u, lastU) >> 16),
            x1 = static_cast<int>(std::max(u, lastU) >> 16),
            y0 = static_cast<int>(std::min(v, lastV) >> 16),
            y1 = static_cast<int>(std::max(v, lastV) >> 16);
  if (x0 < 0 || y0 < 0 || x1 + 1 >= p.Width || y1 + 1 >= p.Height) return false;
  // Each sample's two pixels in a row are side by side in memory.
  auto pair = [&](int64_t su, int64_t sv, ptrdiff_t below) {
    const uint32_t* at = p.Pixels + static_cast<ptrdiff_t>(sv >> 16) * p.Stride + (su >> 16);
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + below));
  };
  const ptrdiff_t stride = p.Stride;
  const __m128i top[4] = {pair(u, v, 0), pair(u + du, v + dv, 0), pair(u + 2 * du, v + 2 * dv, 0),
                          pair(lastU, lastV, 0)};
  const __m128i bottom[4] = {pair(u, v, stride), pair(u + du, v + dv, stride),
                             pair(u + 2 * du, v + 2 * dv, stride), pair(lastU, lastV, stride)};
  // The left pixels of the four samples in one register, the right ones in another.
  auto split = [](const __m128i* pairs, __m128i& leftOnes, __m128i& rightOnes) {
    const __m128 a = _mm_castsi128_ps(_mm_unpacklo_epi64(pairs[0], pairs[1]));
    const __m128 b = _mm_castsi128_ps(_mm_unpacklo_epi64(pairs[2], pairs[3]));
    leftOnes = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    rightOnes = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
  };
  __m128i p00, p10, p01, p11;
  split(top, p00, p10);
  split(bottom, p01, p11);
  const __m128i lanes = _mm_set1_epi32(0x00FF00FF);
  const __m128i fx = fourWeights(U), fy = fourWeights(V);
  const __m128i whole = _mm_set1_epi16(256);
  const __m128i gx = _mm_sub_epi16(whole, fx), gy = _mm_sub_epi16(whole, fy);
  auto weigh = [](__m128i a, __m128i ga, __m128i b, __m128i fb) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, ga), _mm_mullo_epi16(b, fb)), 8);
  };
  auto half = [&](int shift) {
    auto at = [&](__m128i t) { return _mm_and_si128(_mm_srli_epi32(t, shift), lanes); };
    return weigh(weigh(at(p00), gx, at(p10), fx), gy, weigh(at(p01), gx, at(p11), fx), fy);
  };
  const __m128i low = half(0), high = half(8);  // B R | G A
  const __m128i alpha = _mm_srli_epi32(high, 16);
  const __m128i uncovered =
      _mm_sub_epi16(_mm_set1_epi16(255), _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16)));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
  const __m128i round = _mm_set1_epi16(0x80);
  auto under = [&](__m128i channels) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, uncovered), round);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  const __m128i lowOut = _mm_and_si128(_mm_add_epi16(low, under(_mm_and_si128(d, lanes))), lanes);
  const __m128i highOut =
      _mm_and_si128(_mm_add_epi16(high, under(_mm_and_si128(_mm_srli_epi32(d, 8), lanes))), lanes);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                   _mm_or_si128(lowOut, _mm_slli_epi32(highOut, 8)));
  return true;
}
#endif

}  // namespace

void turnOver(pixelPlane dest, pixelPlane picture, const Corners& at, Rect area, PointF centre,
              double radius) {
  if (picture.Width <= 0 || picture.Height <= 0) return;
  const Rect r = clipped(area, dest.Width, dest.Height);
  // The picture's axes on the destination, and back.
  const double ax = (at.TopRight.X - at.TopLeft.X) / picture.Width;
  const double ay = (at.TopRight.Y - at.TopLeft.Y) / picture.Width;
  const double bx = (at.BottomLeft.X - at.TopLeft.X) / picture.Height;
  const double by = (at.BottomLeft.Y - at.TopLeft.Y) / picture.Height;
  const double det = ax * by - bx * ay;
  if (!(std::fabs(det) > 1e-9)) return;  // a flat picture
  constexpr double kFixed = 65536;
  const int64_t du = std::llround(by / det * kFixed), dv = std::llround(-ay / det * kFixed);
  for (int y = r.Top; y < r.Bottom; ++y) {
    const double dy = y + 0.5 - centre.Y;
    const double reach = radius * radius - dy * dy;
    if (reach < 0) continue;
    // Only the span of the row inside the circle.
    const double half = std::sqrt(reach);
    const int left = std::max(r.Left, static_cast<int>(std::floor(centre.X - half - 0.5)));
    const int right = std::min(r.Right, static_cast<int>(std::ceil(centre.X + half + 0.5)));
    if (left >= right) continue;
    // The point of the picture that lands on the first pixel centre.
    const double px = left + 0.5 - at.TopLeft.X, py = y + 0.5 - at.TopLeft.Y;
    int64_t u = std::llround(((by * px - bx * py) / det - 0.5) * kFixed);
    int64_t v = std::llround(((ax * py - ay * px) / det - 0.5) * kFixed);
    uint32_t* out = dest.Pixels + static_cast<size_t>(y) * dest.Stride;
    int x = left;
#if defined(__SSE2__)
    __m128i U = fourPositions(u, du), V = fourPositions(v, dv);
    const __m128i stepU = _mm_set1_epi32(static_cast<int32_t>(4 * du)),
                  stepV = _mm_set1_epi32(static_cast<int32_t>(4 * dv));
    // Where a sample reaches the picture's edge, the rest of the row goes
    // one pixel at a time.
    while (x + 4 <= right && turnFour(out + x, picture, u, v, du, dv, U, V)) {
      x += 4;
      u += 4 * du;
      v += 4 * dv;
      U = _mm_add_epi32(U, stepU);
      V = _mm_add_epi32(V, stepV);
    }
#endif
    for (; x < right; ++x, u += du, v += dv) {
      const uint32_t p = sample(picture, u, v);
      if (p != 0) out[x] = over(p, out[x]);
    }
  }
}

Rect placedArea(pixelPlane picture, const Corners& at, Rect part) {
  if (picture.Width <= 0 || picture.Height <= 0) return Rect{};
  double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
  for (int x : {part.Left, part.Right}) {
    for (int y : {part.Top, part.Bottom}) {
      const double fx = double(x) / picture.Width, fy = double(y) / picture.Height;
      const double tx = at.TopLeft.X + fx * (at.TopRight.X - at.TopLeft.X) +
                        fy * (at.BottomLeft.X - at.TopLeft.X);
      const double ty = at.TopLeft.Y + fx * (at.TopRight.Y - at.TopLeft.Y) +
                        fy * (at.BottomLeft.Y - at.TopLeft.Y);
      left = std::min(left, tx);
      right = std::max(right, tx);
      top = std::min(top, ty);
      bottom = std::max(bottom, ty);
    }
  }
  auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  return Rect{whole(std::floor(left)) - 1, whole(std::floor(top)) - 1, whole(std::ceil(right)) + 1,
              whole(std::ceil(bottom)) + 1};
}

Corners turnedAbout(pixelPlane picture, double degrees, double cx, double cy) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  auto map = [&](double x, double y) {
    return PointF{cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c};
  };
  return Corners{map(0, 0), map(picture.Width, 0), map(0, picture.Height)};
}

void layOver(pixelPlane dest, pixelPlane picture, Rect area) {
  const Rect r = clipped(clipped(area, dest.Width, dest.Height), picture.Width, picture.Height);
  for (int y = r.Top; y < r.Bottom; ++y) {
    uint32_t* out = dest.Pixels + static_cast<size_t>(y) * dest.Stride;
    const uint32_t* in = picture.Pixels + static_cast<size_t>(y) * picture.Stride;
    for (int x = r.Left; x < r.Right; ++x)
      out[x] = over(in[x], out[x]);
  }
}

void copyArea(pixelPlane dest, pixelPlane source, Rect area) {
  const Rect r = clipped(clipped(area, dest.Width, dest.Height), source.Width, source.Height);
  if (r.Left >= r.Right) return;
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::memcpy(dest.Pixels + static_cast<size_t>(y) * dest.Stride + r.Left,
                source.Pixels + static_cast<size_t>(y) * source.Stride + r.Left,
                static_cast<size_t>(r.Right - r.Left) * 4);
  }
}

size_t mergeOverlapping(Rect* rects, size_t count) {
  auto area = [](const Rect& r) {
    return int64_t(std::max(0, r.Right - r.Left)) * std::max(0, r.Bottom - r.Top);
  };
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    const Rect r = rects[i];
    if (area(r) == 0) continue;
    bool merged = false;
    for (size_t k = 0; k < kept && !merged; ++k) {
      Rect& m = rects[k];
      const Rect both{std::min(m.Left, r.Left), std::min(m.Top, r.Top), std::max(m.Right, r.Right),
                      std::max(m.Bottom, r.Bottom)};
      if (area(both) <= area(m) + area(r)) {
        m = both;
        merged = true;
      }
    }
    if (!merged) rects[kept++] = r;
  }
  return kept;
}

Rect cellArea(const turningCells& cells, int column, int row) {
  return Rect{column * cells.Side, row * cells.Side, (column + 1) * cells.Side,
              (row + 1) * cells.Side};
}

turningCells findTurningCells(pixelPlane picture, pixelPlane scratch, int side) {
  turningCells cells;
  if (side <= 0 || picture.Width <= 0 || picture.Height <= 0) return cells;
  cells.Side = side;
  cells.Columns = (picture.Width + side - 1) / side;
  cells.Rows = (picture.Height + side - 1) / side;
  const size_t n = static_cast<size_t>(cells.Columns) * cells.Rows;
  // How many turns changed each cell clearly, and how many at all.
  std::vector<int> clearly(n, 0), slightly(n, 0);
  // Turns chosen so that, for a record whose marks repeat up to 12 times
  // around, at most one turn brings a mark close to where one was (less
  // than 8 % of the repeat away) and no more than two turns land marks
  // close together: a cell with a mark of its own is changed by at least
  // four turns, a cell a mark is only brought to by at most two.
  constexpr double kProbes[] = {82.2, 115.3, 167.9, 187.1, 228.2};
  constexpr int kEnough = 3;
  // Levels of a cell's average colour: filtering and the grooves' moiré
  // move it by up to two; a mark that the turn moves away or brings in, by
  // several more. A cell
  // beside a clear one counts with a slight change: a mark that grazes it.
  constexpr double kClear = 4, kSlight = 2;
  // Coverage is compared apart: the rim of a round picture scaled to a few
  // hundred pixels sits a fraction of a pixel off its middle and moves by
  // some 10 to 30 levels on average, a notch or a shape that is not round
  // by far more.
  constexpr double kCoverage = 32;
  const double cx = picture.Width / 2.0, cy = picture.Height / 2.0;
  const Rect whole{0, 0, picture.Width, picture.Height};
  for (double degrees : kProbes) {
    for (int y = 0; y < picture.Height; ++y)
      std::fill_n(scratch.Pixels + static_cast<size_t>(y) * scratch.Stride, picture.Width, 0u);
    turnOver(scratch, picture, turnedAbout(picture, degrees, cx, cy), whole, PointF{cx, cy},
             2.0 * (cx + cy));
    for (int row = 0; row < cells.Rows; ++row) {
      for (int column = 0; column < cells.Columns; ++column) {
        const Rect r = clipped(cellArea(cells, column, row), picture.Width, picture.Height);
        // Colours are compared where both are equally covered, so that the
        // rim does not count as a change of colour.
        long long colour[3] = {0, 0, 0};
        long long alpha = 0;
        int same = 0;
        for (int y = r.Top; y < r.Bottom; ++y) {
          for (int x = r.Left; x < r.Right; ++x) {
            const uint32_t a = pixelAt(picture, x, y), b = pixelAt(scratch, x, y);
            const int da = int(a >> 24) - int(b >> 24);
            alpha += std::abs(da);
            if (std::abs(da) > 2 || (a >> 24) == 0) continue;
            ++same;
            for (int k = 0; k < 3; ++k)
              colour[k] += int((a >> (8 * k)) & 0xFF) - int((b >> (8 * k)) & 0xFF);
          }
        }
        const int count = (r.Right - r.Left) * (r.Bottom - r.Top);
        double change = 0;
        if (same * 4 >= count) {
          for (long long c : colour)
            change = std::max(change, std::fabs(double(c)) / same);
        }
        if (double(alpha) / count > kCoverage) change = kClear + 1;
        const size_t i = static_cast<size_t>(row) * cells.Columns + column;
        clearly[i] += change > kClear ? 1 : 0;
        slightly[i] += change > kSlight ? 1 : 0;
      }
    }
  }
  // A cell that most turns change holds a mark of its own; one that only a
  // turn or two change is where a mark was brought in.
  cells.Set.assign(n, 0);
  for (int row = 0; row < cells.Rows; ++row) {
    for (int column = 0; column < cells.Columns; ++column) {
      const size_t i = static_cast<size_t>(row) * cells.Columns + column;
      if (clearly[i] >= kEnough) {
        cells.Set[i] = 1;
        continue;
      }
      if (slightly[i] < kEnough) continue;
      for (int j = std::max(0, row - 1); j <= std::min(cells.Rows - 1, row + 1); ++j) {
        for (int k = std::max(0, column - 1); k <= std::min(cells.Columns - 1, column + 1); ++k) {
          if (clearly[static_cast<size_t>(j) * cells.Columns + k] >= kEnough) cells.Set[i] = 1;
        }
      }
    }
  }
  cells.Count = static_cast<int>(std::count(cells.Set.begin(), cells.Set.end(), 1));
  return cells;
}

double inkRadius(pixelPlane picture, double cx, double cy) {
  double far = 0;
  for (int y = 0; y < picture.Height; ++y) {
    const uint32_t* row = picture.Pixels + static_cast<size_t>(y) * picture.Stride;
    for (int x = 0; x < picture.Width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      far = std::max(far, std::hypot(x + 0.5 - cx, y + 0.5 - cy));
    }
  }
  // The farthest corner of that pixel.
  return far > 0 ? far + M_SQRT1_2 : 0;
}

}  // namespace velton
