// The falling-notes artwork: the stage picture and the eight soft shapes in
// the four lane colours, made once per canvas size. Making it is the one
// costly step of the mode (a few exponentials per pixel), so the stage works
// a row at a time with everything that depends only on the row worked out
// once, terms too small to change any byte are not evaluated, and each
// shape is evaluated once for all four lanes and for one half of its
// columns only.
#include <algorithm>
#include <cmath>

#include "visualizer/visual_rhythm_fall.h"

namespace velton {

namespace {

// A shape's light at an offset from its centre: how much of the lane colour
// (k) and how much white.
struct rhythmLight {
  double k = 0;
  double white = 0;
};

// Beyond this, e^-x is below 1e-26: times any colour it stays below half a
// unit in the last place of the smallest channel sum (3), so leaving such a
// term out changes no byte of the stage.
constexpr double kNegligibleExponent = 60;

// Four sprites of one shape in the lane colours, the shape evaluated once
// per pixel. Each equals makeRhythmSprite with rhythmRGB of the lane colour.
template <typename Shape>
rhythmLaneSprites laneSprites(double w, double h, bool bgra, Shape shape) {
  const int sw = std::max(1, static_cast<int>(w)), sh = std::max(1, static_cast<int>(h));
  rhythmLaneSprites out;
  for (rhythmSprite& s : out) {
    s.w = sw;
    s.h = sh;
    s.pix.assign(4 * static_cast<size_t>(sw) * sh, 0);
  }
  // Every shape depends on x only through |x|, x squared or an even
  // function, and the offsets of columns x and sw - 1 - x are exact
  // negatives, so the right half is the left half mirrored.
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x <= (sw - 1) / 2; ++x) {
      const rhythmLight l = shape(x - (sw - 1) / 2.0, y - (sh - 1) / 2.0, sw, sh);
      const size_t left = 4 * (static_cast<size_t>(y) * sw + x);
      const size_t right = 4 * (static_cast<size_t>(y) * sw + (sw - 1 - x));
      for (int lane = 0; lane < 4; ++lane) {
        uint8_t* pix = out[lane].pix.data();
        putRhythmRGB(pix + left, bgra, rhythmRGB(kRhythmLaneColours[lane], l.k, l.white));
        std::copy_n(pix + left, 4, pix + right);
      }
    }
  return out;
}

void makeSprites(rhythmArtwork& a) {
  const double W = a.w, H = a.h, S = a.scale, NW = a.noteWidth, S2 = S * S;
  const bool bgra = a.bgra;
  a.note = laneSprites(NW + 36 * S, 45.5 * S, bgra, [&](double x, double y, int, int) {
    const double qx = std::abs(x) - NW / 2 + 3 * S, qy = std::abs(y) - 4.75 * S + 3 * S;
    const double mx = std::max(qx, 0.0), my = std::max(qy, 0.0);
    const double d = std::sqrt(mx * mx + my * my) + std::min(std::max(qx, qy), 0.0) - 3 * S;
    if (d > 0) return rhythmLight{0.65 * std::exp(-d / (4.2 * S)), 0.07 * std::exp(-d / S)};
    return rhythmLight{0.66,
                       (1 - y / (4.75 * S)) * 0.065 + 0.025 + 0.91 * visClamp(d / S + 1.35, 0, 1)};
  });
  a.trail =
      laneSprites(NW + 16 * S, std::max(4.0, 0.19 * H), bgra, [&](double x, double y, int, int sh) {
        const double t = (y + sh / 2.0) / sh;
        const double e = std::abs(x) / std::max(1.0, 0.47 * NW);
        return rhythmLight{0.27 * t * t * std::exp(-std::pow(e, 6)), 0};
      });
  a.halo = laneSprites(136 * S, 136 * S, bgra, [&](double x, double y, int, int) {
    const double r = (x * x + y * y) / S2;
    return rhythmLight{0.32 * std::exp(-r / 95) + 0.68 * std::exp(-r / 1400),
                       0.35 * std::exp(-r / 34)};
  });
  a.core = laneSprites(44 * S, 44 * S, bgra, [&](double x, double y, int, int) {
    const double r = (x * x + y * y) / S2;
    return rhythmLight{1.1 * std::exp(-r / 70), 1.8 * std::exp(-r / 13)};
  });
  a.flare = laneSprites(214 * S, 24 * S, bgra, [&](double x, double y, int, int) {
    const double e = std::exp(-x * x / (2600 * S2) - y * y / (6 * S2));
    return rhythmLight{0.95 * e, 0.48 * e * std::exp(-y * y / (1.5 * S2))};
  });
  a.floor =
      laneSprites(0.25 * W, std::max(4.0, 0.23 * H), bgra, [&](double x, double y, int sw, int sh) {
        const double t = (y + sh / 2.0) / sh;
        const double d = (0.13 + 0.3 * t) * sw;
        const double s = std::sin(0.9 * t * sh);
        const double v = (1 - t) * (1 - t) * std::exp(-x * x / (d * d)) * (0.3 * s * s + 0.7);
        return rhythmLight{0.65 * v, 0.035 * v};
      });
  a.beam =
      laneSprites(0.2 * W, std::max(4.0, 0.47 * H), bgra, [&](double x, double y, int, int sh) {
        const double t = (y + sh / 2.0) / sh;
        const double e = std::exp(-std::pow(x / std::max(1.0, (0.17 + 0.24 * t) * NW), 4));
        const double p = std::pow(0.5 * std::cos(1.25 * x / std::max(1.0, S)) + 0.5, 12);
        const double v = std::sqrt(t) * t * e;
        return rhythmLight{v * (0.64 + 0.27 * p), 0.18 * v * std::exp(-x * x / (12 * S2))};
      });
  const double glint = std::max(5.0, 18 * S);
  a.glint = laneSprites(glint, glint, bgra, [&](double x, double y, int, int) {
    const double r = (x * x + y * y) / S2;
    return rhythmLight{0.7 * std::exp(-r / 12), 0.85 * std::exp(-r / 1.5)};
  });
}

// Side beams rise from the two top corners toward the middle, fading
// downward; each is a Gaussian across its slanted centre line.
double sideBeam(double xx, double centre, double width, double fade) {
  const double z = (xx - centre) / width;
  if (z * z > kNegligibleExponent) return 0;
  return 0.2 * std::exp(-z * z) * fade;
}

}  // namespace

void drawRhythmStageLight(VisualCanvas& c, double scale) {
  const int Wi = c.image.Width, Hi = c.image.Height;
  if (!c.image.Pix || Wi <= 0 || Hi <= 0) return;
  const double W = Wi, H = Hi, S = scale, hz = 0.77 * H;
  const int red = c.bgra ? 2 : 0;
  // Below the hit line the lane spacing stops widening, so the reflection's
  // falloff across a row is the same on every floor row.
  std::vector<double> floorFalloff;
  for (int y = 0; y < Hi; ++y) {
    const double p = visClamp(y / hz, 0, 1);
    const double e = 0.168 + 0.027 * p;
    const double eW = e * W;
    std::array<double, 4> lx;
    for (int k = 0; k < 4; ++k)
      lx[k] = (k - 1.5) * W * e + W / 2;
    const bool above = y < hz;
    const double half = 0.45 * e * W;
    const double inside = 0.04 + 0.047 * (1 - p);
    const double laneSpread = 0.16 * eW * eW;
    const double edgeWide = 24 * S * S, edgeNarrow = 1.2 * S * S;
    // Squared distances from a lane edge past which its glow is negligible.
    const double wideReach = kNegligibleExponent * edgeWide;
    const double narrowReach = kNegligibleExponent * edgeNarrow;
    const double floorFade = above ? 0 : 0.035 * (1 - (y - hz) / (H - hz));
    const double floorSpread = 0.1 * eW * eW;
    if (!above && floorFalloff.empty()) {
      floorFalloff.resize(4 * static_cast<size_t>(Wi));
      for (int x = 0; x < Wi; ++x)
        for (int k = 0; k < 4; ++k) {
          const double dx = std::abs(x - lx[k]);
          floorFalloff[4 * static_cast<size_t>(x) + k] = std::exp(-dx * dx / floorSpread);
        }
    }
    const double m = y - 0.07 * H;
    const bool beams = m > 0;
    const double beamCentre = 0.16 * m + 0.035 * W;
    const double beamWidth = std::max(2.0, 0.033 * m + 0.009 * W);
    const double beamFade = beams ? std::exp(-m / (0.4 * H)) : 0;
    uint8_t* px = c.image.Pix + static_cast<size_t>(y) * c.image.Stride;
    for (int x = 0; x < Wi; ++x, px += 4) {
      double R = 3, G = 6, B = 15;
      for (int k = 0; k < 4; ++k) {
        const visualRGB lc = kRhythmLaneColours[k];
        const double dx = std::abs(x - lx[k]);
        double g;
        if (above) {
          g = dx < half ? inside + 0.025 * std::exp(-dx * dx / laneSpread) : 0;
          const double de = std::abs(dx - half), de2 = de * de;
          if (de2 <= wideReach) g += 0.038 * std::exp(-de2 / edgeWide);
          if (de2 <= narrowReach) g += 0.22 * std::exp(-de2 / edgeNarrow);
        } else {
          g = floorFade * floorFalloff[4 * static_cast<size_t>(x) + k];
        }
        R += lc.r * g;
        G += lc.g * g;
        B += lc.b * g;
      }
      if (beams) {
        for (const double xx : {static_cast<double>(x), W - 1 - x}) {
          const double b = sideBeam(xx, beamCentre, beamWidth, beamFade);
          R += 18 * b;
          G += 124 * b;
          B += 255 * b;
        }
      }
      px[red] = static_cast<uint8_t>(std::min(255.0, R));
      px[1] = static_cast<uint8_t>(std::min(255.0, G));
      px[2 - red] = static_cast<uint8_t>(std::min(255.0, B));
      px[3] = 255;
    }
  }
}

void rhythmArtwork::drawStage(VisualCanvas& c) const {
  if (!c.image.Pix || c.image.Width != w || c.image.Height != h) return;
  const double W = w, H = h, hz = 0.77 * H;
  drawRhythmStageLight(c, scale);
  // Rails along both sides of each lane and cross ticks down it.
  for (int i = 0; i < 4; ++i) {
    const visualRGB lc = kRhythmLaneColours[i];
    for (const double v : {-0.28, 0.28})
      c.line(W / 2 + (i - 1.5) * 0.168 * W + 0.168 * W * v, 0,
             W / 2 + (i - 1.5) * 0.195 * W + 0.195 * W * v, hz, lc, 0.075);
    for (int k = 1; k <= 11; ++k) {
      const double t = 0.168 + 0.027 * k / 12;
      const double u = (i - 1.5) * W * t + W / 2, half = 0.44 * t * W;
      c.line(u - half, hz * k / 12, u + half, hz * k / 12, lc, 0.065);
    }
  }
  // Rays fanning out over the floor.
  for (int i = -6; i <= 6; ++i)
    c.line(W / 2 + 0.065 * i * W, hz, W / 2 + 0.13 * i * W, H,
           kRhythmLaneColours[std::min(3, (i + 6) / 3)], 0.095);
  // Bands across the floor, fainter toward the viewer.
  for (const double v : {0.08, 0.2, 0.38, 0.65, 0.96}) {
    const double y = hz + (H - hz) * v;
    for (int k = 0; k < 4; ++k)
      c.line(0.25 * k * W, y, 0.25 * k * W + 0.25 * W, y, kRhythmLaneColours[k],
             0.085 * (1 - 0.5 * v));
  }
  // Two lamps in the top corners.
  for (int v = 0; v <= 1; ++v) {
    const double x = (0.036 + 0.928 * v) * W, y = 0.07 * H;
    glint[v].add(c, x, y, 0.85);
    c.line(x, y, x + (1 - 2 * v) * 0.028 * W, 0.09 * H, kRhythmLaneColours[1], 0.4);
  }
}

std::shared_ptr<rhythmArtwork> newRhythmArtwork(int w, int h, bool bgra) {
  auto art = std::make_shared<rhythmArtwork>();
  art->w = std::max(0, w);
  art->h = std::max(0, h);
  art->bgra = bgra;
  art->scale = std::max(0.45, std::min(art->w, art->h) / 360.0);
  art->noteWidth = 0.104 * art->w;
  makeSprites(*art);
  art->background.assign(4 * static_cast<size_t>(art->w) * art->h, 0);
  if (art->w > 0 && art->h > 0) {
    VisualCanvas stage;
    stage.image = VisualImage{art->background.data(), 4 * art->w, art->w, art->h};
    stage.bgra = bgra;
    art->drawStage(stage);
  }
  return art;
}

bool rhythmArtworkFits(const rhythmArtwork* art, const VisualCanvas& c) {
  return art && art->w == c.image.Width && art->h == c.image.Height && art->bgra == c.bgra;
}

}  // namespace velton
