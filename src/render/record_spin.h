// The pixel work behind the turning record: pictures turned about their
// centre and laid over others, in plain memory (premultiplied 32-bit
// pixels, 0xAARRGGBB in native order), so that a tick turns only the
// few pixels that a turn changes. No platform and no allocation per tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/geometry.h"

namespace velton {

// A view of pixels owned elsewhere.
struct pixelPlane {
  uint32_t* Pixels = nullptr;
  int Width = 0, Height = 0;
  int Stride = 0;  // pixels from one row to the next
};

// The picture placed at the corners (any parallelogram of the same size,
// turned about some point), filtered bilinearly, laid over the destination
// in the area; only pixels within radius of centre (device pixels) are
// touched. Pixel edges lie at whole numbers.
void turnOver(pixelPlane dest, pixelPlane picture, const Corners& at, Rect area, PointF centre,
              double radius);
// The smallest rectangle holding the pixels that part of the picture lands
// on when placed at the corners, a pixel wider on each side for the filter.
Rect placedArea(pixelPlane picture, const Corners& at, Rect part);
// The picture's corners turned by degrees about (cx, cy).
Corners turnedAbout(pixelPlane picture, double degrees, double cx, double cy);
// The picture laid over the destination in the area, unturned.
void layOver(pixelPlane dest, pixelPlane picture, Rect area);
// The area of one plane copied into the same place of another.
void copyArea(pixelPlane dest, pixelPlane source, Rect area);
// Folds each rectangle into an earlier one when their bounding rectangle is
// no larger than the two together (the same area again, a pixel's shift of
// it, one inside another), so that shared pixels are copied once; keeps the
// survivors in order at the front and returns how many there are.
size_t mergeOverlapping(Rect* rects, size_t count);

// Where a picture looks different once turned about its centre: square
// cells of Side pixels, row after row, set where it does.
struct turningCells {
  int Side = 0, Columns = 0, Rows = 0;
  std::vector<uint8_t> Set;
  int Count = 0;
};
// Compares the picture with itself turned by a few angles that no regular
// pattern of spokes maps onto itself: a cell is set where every turn
// changes its average colour by more than the filtering does. Set cells
// are grown by one, for the filter's reach and the cells that a feature
// only grazes. scratch is a plane of the same size whose pixels are spent.
turningCells findTurningCells(pixelPlane picture, pixelPlane scratch, int side);
// The pixels of a cell.
Rect cellArea(const turningCells& cells, int column, int row);
// The smallest radius about (cx, cy) that holds every pixel of the picture
// that is not fully transparent; 0 when there is none.
double inkRadius(pixelPlane picture, double cx, double cy);

}  // namespace velton
