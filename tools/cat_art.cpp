// Draws the dancing cat's 24 pose images: four characters in six poses, each
// a 1024 x 1024 RGBA PNG with the whole cat on a transparent canvas,
// horizontally centred, its feet on the line at 97.3 % of the height (the
// visualizer's warp and shadow are placed from that line).
//
//   velton_cat_art ASSETS-FOLDER
//
// writes ASSETS-FOLDER/dance-cat/cat_*.png (character A) and
// ASSETS-FOLDER/dance-cats/{B,C,D}/cat_*.png. Everything is vector shapes
// drawn with Cairo; a character is a palette plus its accessories, a pose is
// a skeleton (hips, knees, feet, shoulders, elbows, paws, tilts, face).
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Drawing units equal pixels here, with y growing downward. kGround works out to 0.973 * 1024 =
// 996.352, which leaves about 27 pixels of empty canvas below the feet.
constexpr int kSide = 1024;
constexpr double kGround = 0.973 * kSide;  // the feet line
constexpr double kPi = 3.14159265358979323846;

// Channels run from 0 to 1, the range Cairo takes, so colours written as bytes go through hex()
// first.
struct RGB {
  double r, g, b;
};

// Unpacks 0xRRGGBB; anything above the low 24 bits is masked away. 0xF5A445 gives 245/255, 164/255
// and 69/255, about 0.96, 0.64 and 0.27.
RGB hex(uint32_t v) {
  return RGB{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// The characterX() functions fill this by position, and the eleven colours share one type, so
// swapping two of them, or adding a field in the middle, still compiles and quietly recolours the
// cats. The drawing functions branch on kind for markings and accessories.
struct Character {
  const char* folder;  // below the assets folder
  RGB fur, furDark, belly, outline, inner, phones, phonesBand, phonesGlow, eye, nose, blush;
  int kind;  // 0 playful tabby, 1 street, 2 fluffy party, 3 neon future
};

struct P2 {
  double x, y;
};

// The three points do not share one frame: root is an offset from the hips, while joint and end
// are canvas positions. Moving the hips therefore moves the root but leaves the knee or elbow and
// the paw where they are.
struct Limb {
  P2 root, joint, end;
};

// The pose functions start from Pose p{}, so a field they leave out is zero: upright, eyes open,
// smiling.
struct Pose {
  const char* name;
  P2 hip;           // centre of the hips
  double tilt;      // torso lean about the hips, radians, + leans to the image's right
  // Added to 60 % of the torso's tilt in head(). The left step has tilt -0.09 and headTilt -0.1,
  // so its head turns by -0.154 radians.
  double headTilt;  // extra head roll
  Limb legL, legR;  // root is relative to hip centre, joint and end are absolute
  Limb armL, armR;  // root relative to the shoulder line of the tilted torso
  P2 tailTip;       // absolute
  int eyes;         // 0 open, 1 happy arcs, 2 wink
  int mouth;        // 0 smile, 1 open
};

// ---------------------------------------------------------------- drawing helpers

void colour(cairo_t* c, RGB k, double a = 1) {
  // The source colour stays set on the context until the next call, and some later fills rely on
  // that.
  cairo_set_source_rgba(c, k.r, k.g, k.b, a);
}

// Fills the current path with an outline under it, so shapes drawn later sit
// on top with their own edge, as in a cartoon.
void inkFill(cairo_t* c, RGB fill, RGB ink, double edge = 14) {
  // The stroke is centred on the path and the fill then hides its inner half, so only edge / 2
  // shows: 7 units for the default 14. The order matters, as filling first would leave the whole
  // stroke visible. The path is used up at the end, so the next shape starts afresh.
  colour(c, ink);
  cairo_set_line_width(c, edge);
  cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(c);
  colour(c, fill);
  cairo_fill(c);
}

// A thick round-capped polyline through three points, outlined.
void limb(cairo_t* c, P2 a, P2 b, P2 d, double width, RGB fill, RGB ink) {
  // The whole line is drawn in ink, then again 14 narrower in the fill colour, which leaves a 7
  // unit edge. Doing both passes over the full polyline keeps the joint free of an ink seam.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(c, a.x, a.y);
    cairo_line_to(c, b.x, b.y);
    cairo_line_to(c, d.x, d.y);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(c, pass == 0 ? width + 14 : width);
    colour(c, pass == 0 ? ink : fill);
    cairo_stroke(c);
  }
}

// Adds an ellipse to the path without painting it. The unit circle is scaled into shape, and the
// scale is undone before the caller strokes, so the pen keeps an even width; the path itself
// survives the restore. The new sub-path stops Cairo from joining the ellipse to an earlier point
// with a line. Both radii must be non-zero, because Cairo rejects a scale that cannot be inverted.
void ellipse(cairo_t* c, double x, double y, double rx, double ry) {
  cairo_save(c);
  cairo_translate(c, x, y);
  cairo_scale(c, rx, ry);
  cairo_new_sub_path(c);
  cairo_arc(c, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(c);
}

// A soft neon halo along the current path, then the bright core.
void neon(cairo_t* c, RGB k, double width) {
  // The strokes go from widest to narrowest, so their faint alphas pile up toward the middle. For
  // width 6 they are 42, 33, 24 and 15 wide, and where all four overlap the opacity is 1 - 0.88^4,
  // about 0.40.
  for (int i = 4; i >= 1; --i) {
    colour(c, k, 0.12);
    cairo_set_line_width(c, width + i * 9);
    cairo_stroke_preserve(c);
  }
  // The core is the same colour lifted by half and capped at 1: 0x3DF5FF becomes roughly (0.74, 1,
  // 1). This last stroke uses up the path.
  colour(c, RGB{std::min(1.0, k.r + 0.5), std::min(1.0, k.g + 0.5), std::min(1.0, k.b + 0.5)});
  cairo_set_line_width(c, width);
  cairo_stroke(c);
}

// Turns the same way as cairo_rotate, so points worked out here match shapes drawn in a rotated
// frame. With y downward a positive angle moves a point above the pivot to the right: one 235
// above it, turned by 0.22, lands about 51 to the right and 229 above.
P2 rotate(P2 p, P2 about, double a) {
  const double s = std::sin(a), co = std::cos(a);
  const double dx = p.x - about.x, dy = p.y - about.y;
  return P2{about.x + dx * co - dy * s, about.y + dx * s + dy * co};
}

// ---------------------------------------------------------------- the cat

void paw(cairo_t* c, P2 at, double r, const Character& ch) {
  // The three toe pads sit in a row above the paw's centre and scale with r; for r = 40 they are
  // 16.8 apart and 15.2 up.
  ellipse(c, at.x, at.y, r, r * 0.9);
  inkFill(c, ch.fur, ch.outline, 12);
  colour(c, ch.inner);
  for (int i = -1; i <= 1; ++i) {
    ellipse(c, at.x + i * r * 0.42, at.y - r * 0.38, r * 0.16, r * 0.14);
    cairo_fill(c);
  }
}

// Only at.x is used; the height comes from kGround, whatever y the pose gives.
void foot(cairo_t* c, P2 at, double dir, const Character& ch) {
  // A rounded foot resting on the ground line; dir points the toes.
  // The outline's outer edge, not the fill, touches the line.
  ellipse(c, at.x + dir * 10, kGround - 33, 58, 27);
  // The ellipse ends 33 - 27 = 6 above the line, and half of this 12 wide outline adds the other
  // 6. Changing the centre, the radius or the edge width means adjusting the others, or the foot
  // leaves the line.
  inkFill(c, ch.fur, ch.outline, 12);
  colour(c, ch.outline, 0.55);
  cairo_set_line_width(c, 5);
  for (int i = 0; i < 2; ++i) {
    const double x = at.x + dir * (22 + i * 18);
    cairo_move_to(c, x, kGround - 36);
    cairo_line_to(c, x, kGround - 14);
    cairo_stroke(c);
  }
}

// The root is to the right of the hips in every pose, mirrored ones included; only the tip moves.
// cat() draws the tail first, so a tip on the left, as in poseBreak(), makes it pass behind the
// body.
void tail(cairo_t* c, P2 hip, P2 tip, const Character& ch) {
  const P2 root{hip.x + 70, hip.y + 10};
  // Same two passes as limb(): 58 of ink under 44 of fur leaves an edge of 7 on each side.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(c, root.x, root.y);
    cairo_curve_to(c, root.x + 190, root.y + 20, tip.x + 60, tip.y + 170, tip.x, tip.y);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(c, pass == 0 ? 58 : 44);
    colour(c, pass == 0 ? ch.outline : ch.fur);
    cairo_stroke(c);
  }
  // The tip in the darker fur, or glowing for the neon cat.
  ellipse(c, tip.x, tip.y, 25, 25);
  // The tip's radius of 25 covers the fur's round end (22) but stays inside the ink's (29), so a
  // thin outline remains around it.
  if (ch.kind == 3) {
    colour(c, ch.phonesGlow);
    cairo_fill(c);
  } else {
    colour(c, ch.kind == 2 ? ch.belly : ch.furDark);
    cairo_fill(c);
  }
}

// Works in a frame centred on the hips and turned by the tilt, so the chest decorations lean with
// the body. The shoulders are at y = -225, and arms() and head() use offsets of -205 and -235 that
// have to stay in step with this shape.
void torso(cairo_t* c, const Pose& p, const Character& ch) {
  cairo_save(c);
  cairo_translate(c, p.hip.x, p.hip.y);
  cairo_rotate(c, p.tilt);
  // A pear: narrow at the shoulders, round at the hips.
  cairo_move_to(c, -80, -225);
  cairo_curve_to(c, -150, -170, -175, -20, -140, 40);
  cairo_curve_to(c, -110, 95, 110, 95, 140, 40);
  cairo_curve_to(c, 175, -20, 150, -170, 80, -225);
  cairo_close_path(c);
  inkFill(c, ch.fur, ch.outline);
  ellipse(c, 0, -40, 88, 110);
  colour(c, ch.belly);
  cairo_fill(c);
  if (ch.kind == 0) {
    // Tabby stripes on the flanks.
    colour(c, ch.furDark);
    // The factor s mirrors each stripe onto the other flank; the three rows start at y = -150, -90
    // and -30.
    for (int s = -1; s <= 1; s += 2)
      for (int i = 0; i < 3; ++i) {
        const double y = -150 + i * 60;
        cairo_move_to(c, s * 150, y);
        cairo_curve_to(c, s * 120, y - 8, s * 100, y + 4, s * 96, y + 18);
        cairo_curve_to(c, s * 118, y + 16, s * 140, y + 22, s * 158, y + 26);
        cairo_close_path(c);
        cairo_fill(c);
      }
  } else if (ch.kind == 1) {
    // A gold chain with a record pendant.
    colour(c, hex(0xFFC93C));
    cairo_set_line_width(c, 11);
    cairo_move_to(c, -78, -215);
    cairo_curve_to(c, -60, -120, 60, -120, 78, -215);
    cairo_stroke(c);
    ellipse(c, 0, -122, 30, 30);
    inkFill(c, hex(0xFFC93C), ch.outline, 8);
    ellipse(c, 0, -122, 8, 8);
    colour(c, ch.outline);
    cairo_fill(c);
  } else if (ch.kind == 2) {
    // A fluffy chest ruff and a polka-dot bow tie.
    cairo_move_to(c, -95, -215);
    for (int i = 0; i <= 6; ++i) {
      const double x = -95 + i * 31.7;
      cairo_line_to(c, x + 16, -150 + (i % 2) * 18);
      cairo_line_to(c, x + 31.7, -215);
    }
    cairo_close_path(c);
    colour(c, ch.belly);
    cairo_fill(c);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(c, 0, -205);
      cairo_line_to(c, s * 62, -238);
      cairo_line_to(c, s * 62, -172);
      cairo_close_path(c);
      inkFill(c, ch.phones, ch.outline, 8);
    }
    // The knot goes on after both wings, hiding the points where they meet.
    ellipse(c, 0, -205, 18, 18);
    inkFill(c, ch.phones, ch.outline, 8);
  } else {
    // Circuit lines that glow.
    cairo_move_to(c, -120, 10);
    cairo_line_to(c, -60, -50);
    cairo_line_to(c, -60, -160);
    neon(c, ch.phonesGlow, 6);
    cairo_move_to(c, 120, 10);
    cairo_line_to(c, 60, -50);
    cairo_line_to(c, 60, -160);
    neon(c, hex(0xFF3DE8), 6);
    ellipse(c, 0, -60, 26, 26);
    neon(c, ch.phonesGlow, 6);
  }
  cairo_restore(c);
}

// left means the left side of the image and matters only for the wink: with kind 2 that eye closes
// and the other one takes the open path below.
void eye(cairo_t* c, double x, double y, int kind, const Character& ch, bool left) {
  if (kind == 1 || (kind == 2 && left)) {
    // A happy closed eye: an arc bowed upward.
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(c, 13);
    colour(c, ch.outline);
    cairo_move_to(c, x - 34, y + 10);
    cairo_curve_to(c, x - 18, y - 26, x + 18, y - 26, x + 34, y + 10);
    cairo_stroke(c);
    return;
  }
  // An open eye is stacked from back to front: white with its rim, iris, pupil, then the
  // highlights. The last, small highlight reuses the white set for the one before it.
  ellipse(c, x, y, 36, 44);
  colour(c, hex(0xFFFFFF));
  cairo_fill_preserve(c);
  colour(c, ch.outline);
  cairo_set_line_width(c, 8);
  cairo_stroke(c);
  ellipse(c, x + 4, y + 5, 25, 34);
  colour(c, ch.eye);
  cairo_fill(c);
  ellipse(c, x + 5, y + 9, 13, 20);
  colour(c, hex(0x101018));
  cairo_fill(c);
  ellipse(c, x - 6, y - 10, 9, 11);
  colour(c, hex(0xFFFFFF));
  cairo_fill(c);
  ellipse(c, x + 12, y + 20, 4, 4);
  cairo_fill(c);
}

void head(cairo_t* c, const Pose& p, const Character& ch) {
  // The neck follows the torso's tilt, but the head's centre is then placed 150 straight above it,
  // and the head takes on only part of the lean. In poseBreak() the hips are at (540, 780), so the
  // neck lands near (591, 551), the head's centre near (591, 401), and the head turns by 0.22 *
  // 0.6 + 0.05 = 0.182.
  const P2 neck = rotate(P2{p.hip.x, p.hip.y - 235}, p.hip, p.tilt);
  const double hx = neck.x, hy = neck.y - 150;
  cairo_save(c);
  cairo_translate(c, hx, hy);
  cairo_rotate(c, p.tilt * 0.6 + p.headTilt);

  // Ears first, so the head's edge covers their base.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(c, s * 80, -150);
    cairo_line_to(c, s * 178, -270);
    cairo_line_to(c, s * 200, -80);
    cairo_close_path(c);
    inkFill(c, ch.fur, ch.outline);
    cairo_move_to(c, s * 105, -150);
    cairo_line_to(c, s * 172, -232);
    cairo_line_to(c, s * 182, -118);
    cairo_close_path(c);
    colour(c, ch.inner);
    cairo_fill(c);
  }
  // Headphone band over the crown, behind the head's front.
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  // Cairo's angles grow clockwise on screen, so going from 1.08 pi to 1.92 pi passes 1.5 pi, the
  // top. The band is stroked twice, 50 and then 36 wide, for the usual 7 unit edge.
  cairo_arc(c, 0, 10, 232, kPi * 1.08, kPi * 1.92);
  cairo_set_line_width(c, 50);
  colour(c, ch.outline);
  cairo_stroke_preserve(c);
  cairo_set_line_width(c, 36);
  colour(c, ch.phonesBand);
  cairo_stroke(c);

  // The head: wide, soft, with cheek fluff.
  cairo_move_to(c, 0, -175);
  cairo_curve_to(c, 150, -175, 225, -90, 222, 10);
  cairo_curve_to(c, 235, 60, 200, 90, 215, 115);
  cairo_curve_to(c, 170, 140, 110, 165, 0, 165);
  cairo_curve_to(c, -110, 165, -170, 140, -215, 115);
  cairo_curve_to(c, -200, 90, -235, 60, -222, 10);
  cairo_curve_to(c, -225, -90, -150, -175, 0, -175);
  cairo_close_path(c);
  inkFill(c, ch.fur, ch.outline);

  if (ch.kind == 0) {
    // Forehead stripes.
    colour(c, ch.furDark);
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(c, i * 40 - 14, -172);
      // The middle stripe reaches down to y = -110, the outer two only to -92.
      cairo_line_to(c, i * 34, -110 + std::abs(i) * 18);
      cairo_line_to(c, i * 40 + 14, -172);
      cairo_close_path(c);
      cairo_fill(c);
    }
  }
  // Muzzle.
  ellipse(c, 0, 80, 92, 60);
  colour(c, ch.belly);
  cairo_fill(c);

  // The neon cat gets eyes as well: its visor is filled at 0.35 opacity, so they show through it.
  eye(c, -88, 8, p.eyes, ch, true);
  eye(c, 88, 8, p.eyes, ch, false);

  if (ch.kind == 3) {
    // A glowing visor across the eyes.
    cairo_move_to(c, -180, -40);
    cairo_line_to(c, 180, -40);
    cairo_line_to(c, 165, 50);
    cairo_line_to(c, -165, 50);
    cairo_close_path(c);
    colour(c, ch.phonesGlow, 0.35);
    // The path is kept so that neon() can trace the visor's rim; neon() then clears it.
    cairo_fill_preserve(c);
    neon(c, ch.phonesGlow, 7);
    cairo_move_to(c, -150, -18);
    cairo_line_to(c, -60, -18);
    colour(c, hex(0xFFFFFF), 0.7);
    cairo_set_line_width(c, 7);
    cairo_stroke(c);
  }

  // Blush, nose, mouth, whiskers.
  for (int s = -1; s <= 1; s += 2) {
    ellipse(c, s * 150, 78, 34, 20);
    colour(c, ch.blush, 0.55);
    cairo_fill(c);
  }
  cairo_move_to(c, -20, 50);
  cairo_line_to(c, 20, 50);
  cairo_line_to(c, 0, 72);
  cairo_close_path(c);
  inkFill(c, ch.nose, ch.outline, 6);
  cairo_set_line_width(c, 8);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  colour(c, ch.outline);
  if (p.mouth == 1) {
    cairo_move_to(c, -40, 88);
    cairo_curve_to(c, -30, 150, 30, 150, 40, 88);
    cairo_curve_to(c, 20, 98, -20, 98, -40, 88);
    cairo_close_path(c);
    inkFill(c, hex(0xE0475F), ch.outline, 8);
    ellipse(c, 0, 122, 18, 10);
    colour(c, hex(0xFF8FA0));
    cairo_fill(c);
  } else {
    cairo_move_to(c, -38, 86);
    cairo_curve_to(c, -28, 104, -6, 104, 0, 78);
    cairo_curve_to(c, 6, 104, 28, 104, 38, 86);
    cairo_stroke(c);
  }
  cairo_set_line_width(c, 5);
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(c, s * 105, 72 + i * 16);
      cairo_line_to(c, s * 205, 52 + i * 28);
      cairo_stroke(c);
    }

  // Ear cups over the sides of the head.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(c);
    // The cups are centred on the head's widest points, x = 222 on either side, and are drawn
    // after the face so that they cover its edge.
    cairo_translate(c, s * 222, -10);
    cairo_rectangle(c, -30, -80, 60, 160);
    ellipse(c, 0, 0, 62, 92);
    inkFill(c, ch.phones, ch.outline);
    ellipse(c, s * 14, 0, 34, 58);
    if (ch.kind == 3) {
      neon(c, ch.phonesGlow, 6);
    } else {
      colour(c, ch.phonesBand);
      cairo_fill(c);
      ellipse(c, s * 14, -18, 12, 16);
      colour(c, hex(0xFFFFFF), 0.45);
      cairo_fill(c);
    }
    cairo_restore(c);
  }

  // Accessories on top.
  if (ch.kind == 1) {
    // A snapback cap worn backwards: crown on the head, brim behind to the left.
    cairo_move_to(c, -170, -110);
    cairo_curve_to(c, -150, -215, 150, -215, 170, -110);
    cairo_close_path(c);
    inkFill(c, hex(0x2B59FF), ch.outline);
    cairo_move_to(c, -150, -118);
    cairo_line_to(c, -285, -145);
    cairo_curve_to(c, -295, -120, -280, -100, -160, -95);
    cairo_close_path(c);
    inkFill(c, hex(0x1A2F8F), ch.outline);
    ellipse(c, 0, -185, 14, 9);
    colour(c, hex(0xFF3B4E));
    cairo_fill(c);
    cairo_move_to(c, -60, -150);
    cairo_line_to(c, 60, -150);
    colour(c, hex(0xFFFFFF), 0.8);
    cairo_set_line_width(c, 9);
    cairo_stroke(c);
  } else if (ch.kind == 2) {
    // A striped party hat with a pom-pom, set at an angle.
    cairo_save(c);
    // The origin moves to the middle of the hat's brim before turning, so the hat leans about its
    // base and the shapes below can be written as if it stood upright.
    cairo_translate(c, 75, -150);
    cairo_rotate(c, 0.45);
    cairo_move_to(c, -70, 0);
    cairo_line_to(c, 0, -150);
    cairo_line_to(c, 70, 0);
    cairo_close_path(c);
    inkFill(c, hex(0xFFD84A), ch.outline);
    colour(c, ch.phones);
    for (int i = 0; i < 3; ++i) {
      // t0 and t1 are fractions of the hat's height, and the cone's half width at t is 70 * (1 -
      // t), so the bands end exactly on its sides and need no clipping. The first runs from t =
      // 0.18, y = -27 and half width 57.4, to t = 0.31; the last ends at 0.87, below the tip.
      const double t0 = 0.18 + i * 0.28, t1 = t0 + 0.13;
      cairo_move_to(c, -70 * (1 - t0), -150 * t0);
      cairo_line_to(c, 70 * (1 - t0), -150 * t0);
      cairo_line_to(c, 70 * (1 - t1), -150 * t1);
      cairo_line_to(c, -70 * (1 - t1), -150 * t1);
      cairo_close_path(c);
      cairo_fill(c);
    }
    ellipse(c, 0, -156, 28, 28);
    inkFill(c, hex(0x7BE0FF), ch.outline, 10);
    cairo_restore(c);
  } else if (ch.kind == 3) {
    // An antenna with a glowing bead.
    cairo_move_to(c, 0, -175);
    cairo_line_to(c, 0, -245);
    colour(c, ch.outline);
    cairo_set_line_width(c, 12);
    cairo_stroke(c);
    ellipse(c, 0, -258, 20, 20);
    colour(c, hex(0xFF3DE8));
    cairo_fill_preserve(c);
    neon(c, hex(0xFF3DE8), 5);
  } else {
    // A little music note floating by the ear cup.
    cairo_save(c);
    // Still inside the head's frame, so the note tilts along with the head.
    cairo_translate(c, 255, -190);
    ellipse(c, 0, 0, 22, 16);
    inkFill(c, ch.phones, ch.outline, 8);
    cairo_rectangle(c, 14, -70, 10, 70);
    inkFill(c, ch.phones, ch.outline, 6);
    cairo_move_to(c, 19, -70);
    cairo_curve_to(c, 50, -60, 55, -40, 45, -20);
    colour(c, ch.outline);
    cairo_set_line_width(c, 16);
    cairo_stroke_preserve(c);
    colour(c, ch.phones);
    cairo_set_line_width(c, 8);
    cairo_stroke(c);
    cairo_restore(c);
  }
  cairo_restore(c);
}

void arms(cairo_t* c, const Pose& p, const Character& ch) {
  const Limb* both[2] = {&p.armL, &p.armR};
  for (const Limb* a : both) {
    // The shoulder is turned with the torso by hand, because the limbs are drawn in canvas
    // coordinates. For the left arm of poseBreak(), the offset (-112, -205) at tilt 0.22 puts it
    // near (475, 555). A new tilt moves the shoulders but not the elbows or paws, which the pose
    // must then adjust.
    const P2 root = rotate(P2{p.hip.x + a->root.x, p.hip.y + a->root.y}, p.hip, p.tilt);
    limb(c, root, a->joint, a->end, 54, ch.fur, ch.outline);
    if (ch.kind == 3) {
      cairo_move_to(c, root.x, root.y);
      cairo_line_to(c, a->joint.x, a->joint.y);
      neon(c, ch.phonesGlow, 4);
    }
    if (ch.kind == 1) {
      // Sweat bands at the wrists.
      const double dx = a->end.x - a->joint.x, dy = a->end.y - a->joint.y;
      // dx / len and dy / len give the forearm's direction, so the elbow and the paw must not
      // coincide or this divides by zero.
      const double len = std::hypot(dx, dy);
      // The band's centre is 42 back from the paw along the forearm. In the idle pose the left
      // elbow (368, 630) and paw (372, 735) put it near (370, 693). The line then runs 30 to each
      // side, at right angles to the arm, with the round caps limb() left set.
      const P2 w{a->end.x - dx / len * 42, a->end.y - dy / len * 42};
      cairo_move_to(c, w.x - dy / len * 30, w.y + dx / len * 30);
      cairo_line_to(c, w.x + dy / len * 30, w.y - dx / len * 30);
      cairo_set_line_width(c, 22);
      colour(c, hex(0xFF3B4E));
      cairo_stroke(c);
    }
    // Drawn last, so the paw covers the end of the arm and the near part of a sweat band.
    paw(c, a->end, 40, ch);
  }
}

void legs(cairo_t* c, const Pose& p, const Character& ch) {
  const Limb* both[2] = {&p.legL, &p.legR};
  for (const Limb* l : both) {
    // Unlike the shoulders, the leg roots are not turned: the torso tilts about the hips and the
    // legs stay put.
    const P2 root{p.hip.x + l->root.x, p.hip.y + l->root.y};
    // The pose's own y for the foot is ignored. The ankle is fixed 46 above the line, and the
    // outlined leg's round end reaches (72 + 14) / 2 = 43 below it, so it stops 3 short of the
    // line and foot() covers it.
    limb(c, root, l->joint, P2{l->end.x, kGround - 46}, 72, ch.fur, ch.outline);
    // Toes point away from the hips; a foot exactly below them points right.
    foot(c, l->end, l->end.x < p.hip.x ? -1 : 1, ch);
  }
}

// The order is the depth, from back to front: the torso hides the leg roots and the tail's root,
// the arms lie over the torso, and the head covers the shoulders.
void cat(cairo_t* c, const Pose& p, const Character& ch) {
  tail(c, p.hip, p.tailTip, ch);
  legs(c, p, ch);
  torso(c, p, ch);
  arms(c, p, ch);
  head(c, p, ch);
}

// ---------------------------------------------------------------- poses

constexpr double kHipY = 735;

// Canvas points flip as 1024 - x, while roots, being offsets from the hips, only change sign. Left
// and right limbs also swap, so that legL and armL stay on the image's left. For the left step the
// hips go from x = 500 to 524, and the right paw at (735, 690) becomes the left one at (289, 690).
// The eyes, mouth and tail tip are copied unchanged.
Pose mirrored(Pose p, const char* name) {
  auto m = [](P2 q) { return P2{kSide - q.x, q.y}; };
  auto mr = [](P2 q) { return P2{-q.x, q.y}; };
  Pose r = p;
  r.name = name;
  r.hip = m(p.hip);
  r.tilt = -p.tilt;
  r.headTilt = -p.headTilt;
  r.legL = {mr(p.legR.root), m(p.legR.joint), m(p.legR.end)};
  r.legR = {mr(p.legL.root), m(p.legL.joint), m(p.legL.end)};
  r.armL = {mr(p.armR.root), m(p.armR.joint), m(p.armR.end)};
  r.armR = {mr(p.armL.root), m(p.armL.joint), m(p.armL.end)};
  return r;
}

// The neutral stance, symmetric about x = 512 apart from the tail: paired x values such as 445 and
// 579 add up to 1024.
Pose poseIdle() {
  Pose p{};
  p.name = "cat_idle";
  p.hip = {512, kHipY};
  p.legL = {{-62, 20}, {445, 860}, {440, kGround}};
  p.legR = {{62, 20}, {579, 860}, {584, kGround}};
  p.armL = {{-112, -205}, {368, 630}, {372, 735}};
  p.armR = {{112, -205}, {656, 630}, {652, 735}};
  p.tailTip = {800, 520};
  return p;
}

Pose poseStepLeft() {
  Pose p{};
  p.name = "cat_step_left";
  p.hip = {500, kHipY + 10};
  p.tilt = -0.09;
  p.headTilt = -0.1;
  p.legL = {{-62, 20}, {390, 850}, {330, kGround}};
  p.legR = {{62, 20}, {585, 870}, {610, kGround}};
  p.armL = {{-112, -205}, {290, 540}, {172, 470}};
  p.armR = {{112, -205}, {680, 610}, {735, 690}};
  p.tailTip = {830, 470};
  p.mouth = 1;
  return p;
}

Pose poseHandsUp() {
  Pose p{};
  p.name = "cat_hands_up";
  p.hip = {512, kHipY + 15};
  p.legL = {{-62, 20}, {410, 870}, {380, kGround}};
  p.legR = {{62, 20}, {614, 870}, {644, kGround}};
  p.armL = {{-112, -205}, {255, 470}, {150, 330}};
  p.armR = {{112, -205}, {769, 470}, {874, 330}};
  p.tailTip = {860, 430};
  p.eyes = 1;
  p.mouth = 1;
  return p;
}

// The feet stay on the line, since legs() pins them there; the jump comes from hips raised to y =
// 710 and knees spread wide.
Pose poseJump() {
  Pose p{};
  p.name = "cat_jump";
  p.hip = {512, kHipY - 25};
  p.headTilt = 0.06;
  p.legL = {{-62, 20}, {360, 800}, {430, kGround}};
  p.legR = {{62, 20}, {664, 800}, {594, kGround}};
  p.armL = {{-112, -205}, {280, 520}, {190, 470}};
  p.armR = {{112, -205}, {765, 470}, {865, 335}};
  p.tailTip = {880, 360};
  p.eyes = 1;
  p.mouth = 1;
  return p;
}

Pose poseBreak() {
  Pose p{};
  p.name = "cat_break";
  p.hip = {540, kHipY + 45};
  p.tilt = 0.22;
  p.headTilt = 0.05;
  p.legL = {{-62, 20}, {390, 900}, {255, kGround}};
  p.legR = {{62, 20}, {660, 860}, {640, kGround}};
  // Paws are drawn over the torso, so this one stays visible where it meets the body.
  p.armL = {{-112, -205}, {365, 650}, {445, 745}};  // a paw on the hip
  p.armR = {{112, -205}, {820, 560}, {925, 470}};   // pointing up and out
  p.tailTip = {190, 560};
  p.eyes = 2;
  p.mouth = 1;
  return p;
}

// ---------------------------------------------------------------- characters

Character characterA() {
  // The colours follow the field order of Character: fur, furDark, belly, outline, inner, phones,
  // phonesBand, phonesGlow, eye, nose, blush. The glow colour is read only in the neon cat's
  // branches, so changing it here does not alter this cat.
  return Character{"dance-cat",
                   hex(0xF5A445),
                   hex(0xD2701F),
                   hex(0xFFE6C2),
                   hex(0x3A2418),
                   hex(0xFFB3B8),
                   hex(0x18D4F0),
                   hex(0x1F2A44),
                   hex(0x18D4F0),
                   hex(0x3FA34D),
                   hex(0xFF7F8E),
                   hex(0xFF6B7A),
                   0};
}
Character characterB() {
  return Character{"dance-cats/B",
                   hex(0x8C92A0),
                   hex(0x50566A),
                   hex(0xD9DCE3),
                   hex(0x1C1E26),
                   hex(0xE59AA8),
                   hex(0xFF3B4E),
                   hex(0x22242E),
                   hex(0xFF3B4E),
                   hex(0xE0A21A),
                   hex(0xE07A8A),
                   hex(0xF07080),
                   1};
}
Character characterC() {
  return Character{"dance-cats/C",
                   hex(0xFFF4EE),
                   hex(0xF2D3E3),
                   hex(0xFFFFFF),
                   hex(0x6E4766),
                   hex(0xFFB0D2),
                   hex(0xFF74C6),
                   hex(0xFFFFFF),
                   hex(0xFF74C6),
                   hex(0x4C8DFF),
                   hex(0xFF8FB8),
                   hex(0xFF7FB0),
                   2};
}
Character characterD() {
  return Character{"dance-cats/D",
                   hex(0x363D68),
                   hex(0x232849),
                   hex(0x48519A),
                   hex(0x090B18),
                   hex(0x7A3DB8),
                   hex(0x6A2CFF),
                   hex(0x14162A),
                   hex(0x3DF5FF),
                   hex(0x3DF5FF),
                   hex(0xFF3DE8),
                   hex(0xFF3DE8),
                   3};
}

// A new ARGB32 surface starts fully transparent, which gives the empty background. Cairo does not
// return null when it cannot create the surface but one in an error state, and writing that fails
// too, so the single check at the end also covers creation. The surface must outlive the write.
bool draw(const std::filesystem::path& file, const Pose& p, const Character& ch) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* c = cairo_create(s);
  cat(c, p, ch);
  cairo_destroy(c);
  const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

// Returns 2 for wrong usage, 1 at the first picture that cannot be written and 0 when all 24 are
// done. Pictures written before a failure stay on disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velton_cat_art ASSETS-FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const Pose stepLeft = poseStepLeft();
  // Pose order as the player indexes them.
  const Pose poses[] = {poseIdle(),    stepLeft,   mirrored(stepLeft, "cat_step_right"),
                        poseHandsUp(), poseJump(), poseBreak()};
  const Character chars[] = {characterA(), characterB(), characterC(), characterD()};
  for (const Character& ch : chars) {
    std::error_code ec;
    // With an error code this does not throw when a folder cannot be made, and a folder that
    // already exists is fine. The code is not looked at: if the folder is missing, the first write
    // into it fails and is reported below.
    std::filesystem::create_directories(root / ch.folder, ec);
    for (const Pose& p : poses) {
      const auto file = root / ch.folder / (std::string(p.name) + ".png");
      if (!draw(file, p, ch)) {
        std::fprintf(stderr, "velton_cat_art: cannot write %s\n", file.c_str());
        return 1;
      }
    }
  }
  return 0;
}
