// How many pixels the visualizer draws for a panel of a given size. Every
// mode except the dancing cat draws at most 640 x 360 (the per-pixel scenes
// stay affordable at 60 frames per second) and is stretched on screen; the
// cat, and Auto which may show it, get the whole surface up to about two
// megapixels so the artwork keeps its detail.
#pragma once

namespace velton {

struct visualSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const visualSize&) const = default;
};

// width and height in device pixels. Never larger than 640 x 360, never
// upscaled, at least 120 x 60; (120, 60) when either is not a positive
// finite number.
visualSize visualLegacySize(double width, double height);

// The surface size the host allocates for a mode: the legacy size, except
// for the cat (11) and Auto (13), which get width x height x scale limited
// to 2048 on a side and 2,097,152 pixels in all.
visualSize visualBackingSize(int mode, double width, double height, double scale);

}  // namespace velton
