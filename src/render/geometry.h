// Rectangles and points: integers in device pixels, floating-point boxes in
// window units (device pixels divided by the window's scale).
#pragma once

#include <cstdint>

namespace velton {

struct Rect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct GRect {
  int32_t X = 0, Y = 0, W = 0, H = 0;
};

struct Point {
  int32_t X = 0, Y = 0;
};

struct Box {
  double X = 0, Y = 0, W = 0, H = 0;

  bool Contains(double x, double y) const { return x >= X && x <= X + W && y >= Y && y <= Y + H; }
};

struct PointF {
  double X = 0, Y = 0;
};

// Where a picture lands: its upper-left, upper-right and lower-left corners
// (device pixels); any parallelogram, turned pictures included.
struct Corners {
  PointF TopLeft, TopRight, BottomLeft;
};

}  // namespace velton
