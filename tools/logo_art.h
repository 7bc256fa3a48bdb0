// The logo as one vector drawing, in units of a 24 x 24 square: the icon
// images beside the executable and the desktop's application icon (every
// pixel size and the scalable file) are all made from these shapes.
#pragma once

#include <cstdint>
#include <vector>

namespace velton::logo_art {

constexpr double kSide = 24;

struct Point {
  double X, Y;
};

// A closed polygon filled with one colour (0xAARRGGBB).
struct Shape {
  std::vector<Point> Points;
  uint32_t Colour;
};

// A straight stroke with round ends.
struct Stroke {
  Point From, To;
  double Width;
  uint32_t Colour;
};

inline Point at(double a, double b) {
  return Point{a * kSide, b * kSide};
}

// Two peaks: the brand's warm gold in front of a cool blue, drawn in this order.
inline std::vector<Shape> Shapes() {
  return {
      {{at(.30, .86), at(.64, .22), at(.98, .86)}, 0xFF69AFC3},
      {{at(.04, .86), at(.46, .10), at(.88, .86)}, 0xFFE0C398},
      {{at(.30, .86), at(.46, .56), at(.62, .86)}, 0xFF2B3440},
  };
}

// The ground line under the peaks, drawn last.
inline Stroke Ground() {
  return Stroke{at(.04, .90), at(.96, .90), 1.2, 0xFFF1EFEA};
}

// The application icon sets the logo on a dark rounded tile, so that the
// light ground line and the gold read on light and dark panels alike.
constexpr uint32_t kTileColour = 0xFF1E242C;
constexpr double kTileRadius = 5;     // units of the 24-unit square
constexpr double kLogoInset = 0.125;  // the logo fills the middle 75 % of the tile

}  // namespace velton::logo_art
