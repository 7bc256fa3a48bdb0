// One frame of the falling notes: the stage copied in, motes and sparks that
// move with the canvas's phase, the hit line, then every note of the
// window either on its way down or bursting on the line. Everything but the
// motes and sparks moves with the notes' times, so a paused frame stands.
#include "visualizer/visual_rhythm_fall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "visualizer/visual_rhythm.h"
#include "visualizer/visual_scenes.h"

namespace velton {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr visualRGB kHitLineWhite = {180, 214, 255};
constexpr visualRGB kShardEdge = {225, 240, 255};
constexpr visualRGB kHitCoreWhite = {232, 253, 255};

// What every part of a frame reads.
struct fallFrame {
  VisualCanvas& c;
  const rhythmArtwork& art;
  bool reduced;
  double W, H, S, NW, cx, hz;
};

void copyStage(VisualCanvas& c, const rhythmArtwork& art) {
  const size_t row = 4 * static_cast<size_t>(std::min(art.w, c.image.Width));
  const int rows = std::min(art.h, c.image.Height);
  const size_t artRow = 4 * static_cast<size_t>(art.w);
  for (int y = 0; y < rows; ++y)
    std::copy_n(art.background.data() + artRow * y, row,
                c.image.Pix + static_cast<size_t>(y) * c.image.Stride);
}

void sideMotes(const fallFrame& F, double energy) {
  for (int j = 0; j < 70; ++j) {
    const uint32_t n = 7 * static_cast<uint32_t>(j);
    const double y = 0.94 * F.H * std::fmod(0.021 * F.c.phase + visHash(n + 162), 1);
    double x = (0.012 + 0.08 * visHash(n + 163)) * F.W;
    if (j % 2 == 1) x = F.W - x;
    const double g = (0.3 + 0.7 * visHash(n + 164)) * (0.13 + 0.35 * energy);
    F.art.glint[j % 4].add(F.c, x, y, g);
    if (j % 4 == 0 && !F.reduced)
      rhythmLine(F.c, x, y, x + 0.01 * (F.cx - x), y - 5 * F.S, kRhythmLaneColours[0], g, F.S);
  }
}

void floorSparks(const fallFrame& F, double energy) {
  for (int k = 0; k < 48; ++k) {
    const uint32_t n = static_cast<uint32_t>(k);
    const double y = (0.932 + 0.052 * visHash(n + 711)) * F.H;
    const double x = (k + 0.35 + 0.3 * visHash(n + 511)) * F.W / 48;
    rhythmLine(F.c, x, y, x + 2 * std::sin(k + 0.9 * F.c.phase) * F.S,
               y - (2 + 5 * visHash(n + 611)) * F.S, kRhythmLaneColours[k % 4],
               0.14 + 0.42 * energy, F.S);
  }
}

void hitLine(const fallFrame& F) {
  for (int k = 0; k < 4; ++k) {
    const visualRGB lc = kRhythmLaneColours[k];
    const double fx = F.cx + (k - 1.5) * 0.195 * F.W, half = 0.0975 * F.W;
    rhythmLine(F.c, fx - half, F.hz, fx + half, F.hz, lc, 0.8, 1.8 * F.S);
    F.c.line(fx - half, F.hz, fx + half, F.hz, kHitLineWhite, 0.32);
    rhythmLine(F.c, fx - F.NW / 2, F.hz + 4 * F.S, fx + F.NW / 2, F.hz + 4 * F.S, lc, 0.45, F.S);
  }
}

// A note on its way down; q runs from 0 at the top to 1 on the line.
void approachingNote(const fallFrame& F, int lane, double q, double p) {
  const visualRGB lc = kRhythmLaneColours[lane];
  const double lx = (lane - 1.5) * F.W;
  const double x = F.cx + (0.168 + 0.027 * q) * lx;
  const double y = 0.025 * F.H + (F.hz - 0.025 * F.H) * q;
  if (!F.reduced) {
    F.art.trail[lane].addSmooth(F.c, x, y - F.art.trail[lane].h / 2.0, p);
    for (const double side : {-1.0, 1.0}) {
      const double gx = x + side * 0.32 * F.NW;
      F.c.line(gx, y - 5 * F.S, gx, y - std::min(y, 0.12 * F.H), lc, 0.2 * p);
    }
  }
  F.art.note[lane].addSmooth(F.c, x, y, 0.55 + 0.45 * std::min(p, 1.0));
  if (!F.reduced && q > 0.65)
    F.art.note[lane].addSmooth(F.c, x, F.hz + 0.38 * (F.hz - y) + 7 * F.S,
                               (q - 0.65) * 0.12 / 0.35 * p);
}

// A note on the line, d ms after it was due: flash f falls off quickly,
// fade f2 over the whole 650 ms.
void hitNote(const fallFrame& F, int lane, double noteMS, double d, double p) {
  const visualRGB lc = kRhythmLaneColours[lane];
  const rhythmArtwork& art = F.art;
  const double S = F.S, hz = F.hz;
  const double x = F.cx + 0.195 * (lane - 1.5) * F.W;
  const double f = std::exp(-d / 170) * p;
  const double t = d / kRhythmBehindMS;
  const double f2 = (1 - t) * (1 - t) * p;
  if (F.reduced) {
    art.core[lane].add(F.c, x, hz, 0.45 * f);
    const double r = (6 + 5 * t) * S;
    rhythmEllipse(F.c, x, hz, r, r, lc, 0.35 * f2);
    return;
  }
  art.beam[lane].add(F.c, x, hz - art.beam[lane].h / 2.0, 1.25 * f);
  for (int l = -2; l <= 2; ++l) {
    const double sx = x + 0.14 * l * F.NW;
    F.c.line(sx, hz - (0.25 + 0.04 * (l + 2)) * F.H, sx, hz, lc, 0.21 * f);
  }
  art.halo[lane].add(F.c, x, hz, 1.3 * f2);
  art.floor[lane].add(F.c, x, hz + art.floor[lane].h / 2.0, 1.5 * f2);
  art.flare[lane].add(F.c, x, hz, 1.1 * f);
  const double R = (9 + 91 * std::pow(t, 0.6)) * S;
  rhythmEllipse(F.c, x, hz, R, R, lc, 0.9 * f2);
  rhythmEllipse(F.c, x, hz, 0.72 * R, 0.72 * R, lc, 0.42 * f2);
  rhythmEllipse(F.c, x, hz + 2 * S, 1.25 * R, 0.25 * R, lc, 0.75 * f2);

  // Debris: 32 streaks flying out and falling, glints on every other one
  // and a triangular shard on every fifth. Seeded by the note's time and
  // lane, so the same note throws the same pieces in every frame.
  // trunc(noteMS / 7) on 32-bit unsigned arithmetic, taken modulo 2^32
  // first so that no time converts out of range.
  const double seed = std::fmod(std::trunc(noteMS / 7), 4294967296.0);
  const uint32_t b =
      static_cast<uint32_t>(static_cast<int64_t>(seed)) + 913u * static_cast<uint32_t>(lane);
  const double D = 1 - 0.65 * t, w = std::pow(t, 0.42);
  for (uint32_t l = 0; l < 32; ++l) {
    const double a = 2 * kPi * l / 32 + 0.28 * visHash(b + l + 1);
    const double reach = (34 + 91 * visHash(b + l + 42)) * S;
    const double len = (2 + 6 * visHash(b + l + 53)) * S * D;
    const double A = (0.7 + 0.6 * visHash(b + l + 74)) * f2;
    const double ca = std::cos(a), sa = std::sin(a);
    const double px = x + ca * w * reach, py = hz + 17 * t * t * S + 0.82 * sa * w * reach;
    rhythmLine(F.c, px, py, px - len * ca, py - len * sa, lc, A, S);
    if (l % 2 == 0) {
      art.glint[lane].add(F.c, px, py, 0.8 * A);
      if (py < hz) art.glint[lane].add(F.c, px, hz + 0.4 * (hz - py) + 6 * S, 0.18 * A);
    }
    if (l % 5 == 0) {
      const double N = (3 + 4 * visHash(b + l + 84)) * S * D;
      for (int o = 0; o < 1.5 * N; ++o)
        F.c.line(px - 0.4 * o, py - N + o, px + 0.46 * o, py - N + o, lc, 0.48 * A);
      F.c.line(px, py - N, px + 0.7 * N, py + 0.55 * N, lc, A);
      F.c.line(px + 0.7 * N, py + 0.55 * N, px - 0.6 * N, py + 0.45 * N, lc, A);
      F.c.line(px - 0.6 * N, py + 0.45 * N, px, py - N, kShardEdge, 0.85 * A);
    }
  }
  // Rays fanning upward from the hit.
  for (uint32_t l = 0; l < 9; ++l) {
    const double angle = (0.12 + 0.095 * l) * kPi;
    const double len = (22 + 68 * visHash(b + l + 313)) * S * (1 + 0.25 * t);
    F.c.line(x, hz, x + std::cos(angle) * len, hz - std::sin(angle) * len, lc, 0.28 * f);
  }
  art.core[lane].add(F.c, x, hz, 1.6 * f);
  rhythmLine(F.c, x - 14 * S, hz, x + 14 * S, hz, kHitCoreWhite, f, S);
}

}  // namespace

void rhythmLine(VisualCanvas& c, double x0, double y0, double x1, double y1, visualRGB colour,
                double a, double offset) {
  c.line(x0, y0 - offset, x1, y1 - offset, colour, 0.16 * a);
  c.line(x0, y0 + offset, x1, y1 + offset, colour, 0.16 * a);
  c.line(x0, y0, x1, y1, colour, a);
}

void rhythmFall(VisualCanvas& c, bool reduced, const VisualFrame& frame) {
  if (!c.image.Pix || c.image.Width <= 0 || c.image.Height <= 0) return;
  if (!rhythmArtworkFits(c.artwork.get(), c))
    c.artwork = newRhythmArtwork(c.image.Width, c.image.Height, c.bgra);
  const rhythmArtwork& art = *c.artwork;
  copyStage(c, art);
  const double W = art.w, H = art.h;
  const fallFrame F{c, art, reduced, W, H, art.scale, art.noteWidth, W / 2, 0.77 * H};
  const VisualRhythmNotes& notes = c.notes;
  const double rate = visClamp(notes.Rate, 0.25, 3);
  const double vol = visClamp(notes.Volume, 0, 1.75);
  double energy = visClamp(3 * frame.RMS, 0, 1);
  if (reduced) energy *= 0.35;
  sideMotes(F, energy);
  floorSparks(F, energy);
  hitLine(F);
  if (!(vol > 0)) return;
  const int count = std::clamp(notes.Count, 0, kVisualRhythmNotesMax);
  for (int i = 0; i < count; ++i) {
    const VisualRhythmNote& n = notes.Items[i];
    if (n.Lane < 0 || n.Lane > 3) continue;
    const double p = visClamp(vol * n.Strength, 0, 1.45);
    const double d = (notes.MS - n.MS) / rate;  // real ms since the note was due
    if (d < 0) {
      const double q = 1 + d / kRhythmAheadMS;
      if (q >= 0) approachingNote(F, n.Lane, q, p);
    } else if (d <= kRhythmBehindMS) {
      hitNote(F, n.Lane, n.MS, d, p);
    }
  }
}

}  // namespace velton
