#include "visualizer/visualizer_cat.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "visualizer/visual_rhythm_shapes.h"
#include "visualizer/visual_scenes.h"

namespace velton {

namespace {

constexpr visualRGB kFloorLine{56, 92, 168};

bool stageFits(const visualCatStage& s, int w, int h, bool bgra) {
  return s.w == w && s.h == h && s.bgra == bgra &&
         s.pixels.size() == static_cast<size_t>(w) * h * 4;
}

// How close to a whole number a quickly computed channel may come before the
// pixel is computed again the plain way; the quick values are within 1e-11
// of the plain ones, so every byte comes out the same.
constexpr double kStageMargin = 1e-9;

// For the positive channel values only; a truncation, not a floor call,
// which is a library call per use on the baseline x86-64.
bool nearWhole(double v) {
  const double f = v - static_cast<int>(v);
  return f < kStageMargin || f > 1 - kStageMargin;
}

// exp(-((x / W - centre) / 0.085)^2) for every column x of a row, by the
// Gaussian recurrence outward from the peak: two multiplications a column
// instead of an exponential.
void beamRow(std::vector<double>& out, double centre, double W) {
  const int w = static_cast<int>(out.size());
  const double a = 1 / (0.085 * W), b = centre / 0.085;
  const int peak = std::clamp(static_cast<int>(std::lround(centre * W)), 0, w - 1);
  const double d0 = a * peak - b, q = std::exp(-2 * a * a);
  const double g0 = std::exp(-d0 * d0);
  double g = g0, r = std::exp(-(2 * a * d0 + a * a));
  for (int x = peak; x < w; ++x) {
    out[x] = g;
    g *= r;
    r *= q;
  }
  g = g0;
  r = std::exp(2 * a * d0 - a * a);
  for (int x = peak - 1; x >= 0; --x) {
    g *= r;
    r *= q;
    out[x] = g;
  }
}

}  // namespace

catStageRGB catStageLight(int x, int y, int w, int h) {
  const double u = x / static_cast<double>(w), v = y / static_cast<double>(h);
  const double sl = 0.35 * v, fall = std::exp(-1.7 * v);
  const double dl = (u - (0.06 + sl)) / 0.085, dr = (u - (0.94 - sl)) / 0.085;
  const double left = std::exp(-dl * dl) * fall;
  const double right = std::exp(-dr * dr) * fall;
  const double cu = (u - 0.5) / 0.34, cv = (v - 0.52) / 0.6;
  const double centre = std::exp(-cu * cu - cv * cv);
  return {static_cast<uint8_t>(5 + 4 * left + 28 * right + 5 * centre),
          static_cast<uint8_t>(7 + 27 * left + 3 * right + 4 * centre),
          static_cast<uint8_t>(17 + 36 * left + 25 * right + 19 * centre)};
}

void catStageField(visualCatStage& s) {
  if (s.w <= 0 || s.h <= 0) return;
  const double W = s.w, H = s.h;
  const int red = s.bgra ? 2 : 0;
  std::vector<double> across(s.w), left(s.w), right(s.w);
  for (int x = 0; x < s.w; ++x) {
    const double cu = (x / W - 0.5) / 0.34;
    across[x] = std::exp(-cu * cu);
  }
  for (int y = 0; y < s.h; ++y) {
    const double v = y / H;
    const double sl = 0.35 * v, fall = std::exp(-1.7 * v);
    const double cv = (v - 0.52) / 0.6, down = std::exp(-cv * cv);
    beamRow(left, 0.06 + sl, W);
    beamRow(right, 0.94 - sl, W);
    uint8_t* p = s.pixels.data() + static_cast<size_t>(y) * s.w * 4;
    for (int x = 0; x < s.w; ++x, p += 4) {
      const double l = left[x] * fall, r = right[x] * fall, c = across[x] * down;
      const double R = 5 + 4 * l + 28 * r + 5 * c;
      const double G = 7 + 27 * l + 3 * r + 4 * c;
      const double B = 17 + 36 * l + 25 * r + 19 * c;
      catStageRGB px{static_cast<uint8_t>(R), static_cast<uint8_t>(G), static_cast<uint8_t>(B)};
      if (nearWhole(R) || nearWhole(G) || nearWhole(B)) px = catStageLight(x, y, s.w, s.h);
      p[red] = px.r;
      p[1] = px.g;
      p[2 - red] = px.b;
      p[3] = 255;
    }
  }
}

namespace {

// The light poles, the floor rays and the floor lines, drawn with the
// canvas primitives onto the stage's own pixels.
void stageLines(visualCatStage& s) {
  VisualCanvas c;
  c.image = VisualImage{s.pixels.data(), s.w * 4, s.w, s.h};
  c.bgra = s.bgra;
  const double W = s.w, H = s.h;
  for (int i = 0; i < 2; ++i) {
    const visualRGB colour = kRhythmLaneColours[i == 0 ? 0 : 3];
    const double x = W * (0.08 + 0.84 * i);
    c.glow(x, 0.08 * H, 7, colour, 1);
    c.line(x, 0.12 * H, x, 0.74 * H, colour, 0.25);
    for (int j = 0; j < 6; ++j) {
      const double y = (0.17 + 0.09 * j) * H;
      c.line(x - 4, y - 4, x + 4, y + 4, colour, 0.25);
    }
  }
  for (int i = -6; i <= 6; ++i)
    c.line(0.5 * W + 0.047 * i * W, 0.81 * H, 0.5 * W + 0.19 * i * W, H,
           kRhythmLaneColours[(i + 6) % 4], 0.17);
  for (double y : {0.82 * H, 0.86 * H, 0.92 * H, 0.99 * H})
    c.line(0, y, W, y, kFloorLine, 0.16);
}

}  // namespace

visualCatStage catBuildStage(int w, int h, bool bgra) {
  visualCatStage s;
  s.w = std::max(0, w);
  s.h = std::max(0, h);
  s.bgra = bgra;
  s.pixels.resize(static_cast<size_t>(s.w) * s.h * 4);
  catStageField(s);
  stageLines(s);
  return s;
}

void catBackground(VisualCanvas& c) {
  const VisualImage& im = c.image;
  if (!stageFits(c.catStage, im.Width, im.Height, c.bgra))
    c.catStage = catBuildStage(im.Width, im.Height, c.bgra);
  const size_t rowBytes = static_cast<size_t>(im.Width) * 4;
  for (int y = 0; y < im.Height; ++y)
    std::memcpy(im.Pix + static_cast<size_t>(y) * im.Stride,
                c.catStage.pixels.data() + y * rowBytes, rowBytes);
}

catPoseState catPoseOf(const VisualCanvas& c) {
  if (!c.cat) return {};
  return {c.cat->pose, c.cat->turning, c.cat->turnProgress};
}

catPixels catPixelsOf(const VisualCanvas& c) {
  return catPixels{c.image.Pix, c.image.Stride, c.image.Width, c.image.Height, c.bgra};
}

void catSoftSprite(VisualCanvas& c, const catImage* image, const catSpriteTransform& t) {
  catSoftSprite(catPixelsOf(c), image, t);
}

bool catFrameReady(const VisualCanvas& c) {
  if (!c.catArt) return true;  // the vector dancer needs nothing
  const int character = catCharacterIndex(c.catCharacter);
  const catArtState state = catCharacterState(*c.catArt, character);
  if (state == catArtState::failed) return true;
  return state == catArtState::ready && catCharacterPrepared(*c.catArt, character) &&
         stageFits(c.catStage, c.image.Width, c.image.Height, c.bgra);
}

visualCatStage catPrepare(catLibrary& lib, std::string_view character, int w, int h, bool bgra) {
  catPreload(lib, catCharacterIndex(character));
  return catBuildStage(w, h, bgra);
}

void danceCat(VisualCanvas& c, bool reduced, double dt, const VisualFrame& f) {
  const int character = catCharacterIndex(c.catCharacter);
  if (!c.catArt || loadCatCharacter(*c.catArt, character)) {
    dance(c, f);
    return;
  }
  catBackground(c);
  if (!c.cat) c.cat = std::make_shared<catChoreography>();
  catChoreography& cat = *c.cat;
  cat.update(reduced, dt, f, c.notes);
  const double W = c.image.Width, H = c.image.Height;
  const catSpriteTransform T = cat.softTransform(W, H);

  // Side meters: the low bands on the left, the middle bands on the right.
  for (int j = 0; j < 2; ++j) {
    const double x = j == 0 ? 0.11 * W : 0.88 * W;
    const int first = j == 0 ? 0 : 12;
    const visualRGB colour = kRhythmLaneColours[j == 0 ? 0 : 3];
    for (int k = 0; k < 10; ++k)
      if (f.Bands[first + k] > 0.075 * k)
        c.rect(x, (0.77 - 0.05 * k) * H, 0.022 * W, 0.025 * H, colour, 0.35 * cat.energy + 0.22);
  }
  // Shadows under the feet, wider when squashed.
  const double g = (0.22 * std::max(0.0, cat.squash) + 0.32) * T.size;
  rhythmEllipse(c, 0.5 * W, 0.865 * H, g, 0.045 * T.size, kRhythmLaneColours[0],
                0.23 + 0.18 * cat.energy);
  rhythmEllipse(c, 0.5 * W, 0.87 * H, 1.24 * g, 0.075 * T.size, kRhythmLaneColours[3],
                0.16 + 0.13 * cat.energy);
  // The impact ring of a beat or a landing.
  const double a = cat.elapsed - cat.hitAt;
  if (a >= 0 && a < 0.48 && !reduced && cat.hitPower > 0) {
    const double r = (0.19 + 0.62 * a) * T.size;
    rhythmEllipse(c, 0.5 * W, 0.86 * H, r, 0.23 * r, kRhythmLaneColours[0],
                  std::exp(-9 * a) * cat.hitPower * 0.28);
  }
  const std::vector<catImage>& chain = catPoseChain(*c.catArt, character, cat.pose);
  if (!chain.empty()) catSoftSprite(c, &catImageLevel(chain, T), T);
}

}  // namespace velton
