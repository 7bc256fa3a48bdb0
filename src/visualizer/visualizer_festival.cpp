// Mode 14, the Neon Festival: wobbling rings, fireworks, confetti, a spoke
// ring and bars at the top and bottom edges.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "visualizer/visual_scenes.h"

namespace velton {

// Each picture is worked out from the canvas phase, the beat level and the current audio frame, so
// no particle is stored between calls. A firework or a piece of confetti gets its place and speed
// by hashing its index, and its motion by wrapping a multiple of the phase at 1.
// festivalFireworkAt computes one burst and festival draws it; later layers are painted over
// earlier ones.
festivalFirework festivalFireworkAt(int i, double phase, double energy, double bass, double W,
                                    double H) {
  const uint32_t n = static_cast<uint32_t>(i);
  festivalFirework fw;
  // The offset per index staggers the bursts: at phase 0 firework 0 has age 0 and firework 8 has
  // 0.904.
  fw.age = std::fmod(0.113 * i + 0.31 * phase, 1);
  fw.x = (0.8 * visHash(3 * n + 401) + 0.1) * W;
  fw.y = (0.7 * visHash(3 * n + 402) + 0.12) * H;
  // The fade reaches zero as age nears 1, which hides the jump from full radius back to the start
  // when age wraps.
  fw.alpha = (0.65 * energy + 0.2) * (1 - fw.age);
  fw.r = (0.02 + 0.17 * fw.age) * std::min(W, H) * (0.35 * bass + 1);
  return fw;
}

void festival(VisualCanvas& c, const VisualFrame& f) {
  constexpr double kPi = std::numbers::pi;
  const double W = c.image.Width, H = c.image.Height, cx = W / 2, cy = H / 2;
  const double m = std::min(W, H);
  const double e = visClamp(3.0 * f.RMS, 0, 1), B = c.beatLevel, phase = c.phase;
  // Three wobbling rings; ring 2 does not rotate.
  for (int i = 0; i < 3; ++i) {
    double px = 0, py = 0;
    for (int j = 0; j <= 200; ++j) {
      const double theta = 2 * kPi * j / 200;
      // Six whole waves fit one turn, so the point at j = 200 meets the one at j = 0 and the ring
      // closes.
      const double wob = std::sin(6 * theta + 0.7 * phase + i);
      const double a = theta + 0.16 * phase * (2 - i);
      const double r =
          (0.065 * i + 0.15 + wob * (0.06 * f.Mid + 0.035)) * m * (0.04 * B + 0.1 * f.Bass + 1);
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (j > 0) {
        const visualRGB col = visHue(j / 320.0 + 0.21 * i + 0.022 * phase, 230);
        c.line(px, py, x, y, col, 0.45 * e + 0.35);
        c.line(px, py + 2, x, y + 2, col, 0.12);
      }
      px = x;
      py = y;
    }
  }
  // Nine fireworks, each bursting and fading over one unit of its age.
  for (int i = 0; i < 9; ++i) {
    const festivalFirework fw = festivalFireworkAt(i, phase, e, f.Bass, W, H);
    const visualRGB col = visHue(0.015 * phase + 0.137 * i, 225);
    for (int j = 0; j < 10; ++j) {
      const double a = kPi * j / 5 + 0.37 * i;
      // Only the outer 27% of each spoke is drawn, leaving the middle free for the glow.
      c.line(fw.x + 0.73 * fw.r * std::cos(a), fw.y + 0.73 * fw.r * std::sin(a),
             fw.x + fw.r * std::cos(a), fw.y + fw.r * std::sin(a), col, fw.alpha);
    }
    c.glow(fw.x, fw.y, 10 * B + 4, col, 0.6 * fw.alpha);
  }
  // Confetti falling through the picture.
  for (int i = 0; i < 110; ++i) {
    const uint32_t n = static_cast<uint32_t>(i);
    const double fall =
        std::fmod((0.018 * visHash(3 * n + 903) + 0.025) * phase + visHash(3 * n + 902), 1);
    const double x = 9 * std::sin(0.6 * phase + i) + visHash(3 * n + 901) * W;
    const double y = fall * H;
    const double a = 1.71 * i + 0.8 * phase;
    const double L = 2 + 4 * f.Treble + 3 * visHash(n + 201);
    c.line(x, y, x + L * std::cos(a), y + L * std::sin(a), visHue(0.016 * phase + 0.071 * i, 225),
           0.23 + 0.6 * e);
  }
  radial(c, cx, cy, 0.12 * m, 0.85, f);
  // Bars along the bottom, mirrored faintly at the top.
  const double bw = (W - 24) / 32, w = std::max(1.0, bw - 3);
  for (int i = 0; i < 32; ++i) {
    const visualRGB col = visHue(i / 32.0 + 0.02 * phase, 220);
    const double h = f.Bands[i] * H * 0.105;
    // Slots share W minus a margin of 12 on each side: at W = 640 a slot is 19.25 wide, holding a
    // 16.25 bar and a gap of 3.
    c.rect(12 + bw * i, H - 12 - h, w, h, col, 0.6);
    c.rect(12 + bw * i, 12, w, 0.4 * h, col, 0.25);
  }
}

}  // namespace velton
