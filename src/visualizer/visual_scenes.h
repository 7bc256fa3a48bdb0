// The scenes behind the mode switch. Each is a fixed sequence of primitive
// calls on the canvas, driven only by the frame, the canvas's phase, beat
// level and band history and fixed hashes: the same inputs draw the same
// bytes. The band levels of the frame a scene gets are already multiplied by
// the intensity and kept within 0..1.
#pragma once

#include "visualizer/visual_canvas.h"

namespace velton {

// What every scene reads: the canvas, the frame, the intensity (for the
// band history, which keeps unscaled levels) and the image's geometry.
struct visualScene {
  VisualCanvas& c;
  const VisualFrame& f;
  double gain;  // 0.25..1.75
  double W, H;  // image size
  double cx, cy;
  double m;  // min(W, H)
};
visualScene visualSceneOf(VisualCanvas& c, const VisualFrame& f, double gain);

// Building blocks shared by several modes.
// A ring of 64 spectrum spokes, the 32 bands twice round, spoke 0 up.
void radial(VisualCanvas& c, double x, double y, double radius, double alpha, const VisualFrame& f);
// Floating motes, or stars flying toward the viewer when starfield is set.
void particles(VisualCanvas& c, int count, bool starfield, const VisualFrame& f);
// 18 rotating octagons flying outward.
void tunnel(VisualCanvas& c, double alpha, const VisualFrame& f);

// Modes 0 and 1 (mirror), 2, 3, 5, 6, 9, 10 and 12; 4, 7 and 8 are one
// building block each.
void spectrumScene(const visualScene& s, bool mirror);
void waveScene(const visualScene& s);
void horizonScene(const visualScene& s);
void veltonScene(const visualScene& s);
void classicScene(const visualScene& s);
void cityScene(const visualScene& s);
void recordScene(const visualScene& s);
void hyperdriveScene(const visualScene& s);
// Mode 14, the Neon Festival.
void festival(VisualCanvas& c, const VisualFrame& f);
// One of its nine fireworks: centre, age 0..1 (it bursts at 0 and has faded
// as the age nears 1), alpha and radius.
struct festivalFirework {
  double x = 0, y = 0;
  double age = 0;
  double alpha = 0;
  double r = 0;
};
festivalFirework festivalFireworkAt(int i, double phase, double energy, double bass, double W,
                                    double H);

// The vector dancer: a cat with headphones made of primitives, the picture
// of mode 11 whenever the cat's artwork cannot be shown. It draws the grid
// backdrop first, since mode 11 leaves the backdrop to its scene.
void dance(VisualCanvas& c, const VisualFrame& f);

// Mode 11, the dancing cat (visualizer_cat.cpp), and mode 15, the falling
// notes: each paints its own backdrop and lives in its own files. Until the
// falling notes land, 15 draws the grid backdrop only
// (visual_pending_scenes.cpp, which the real scene replaces).
void danceCat(VisualCanvas& c, bool reduced, double dt, const VisualFrame& f);
void rhythmFall(VisualCanvas& c, bool reduced, const VisualFrame& f);

}  // namespace velton
