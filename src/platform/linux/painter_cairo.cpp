// Painter operations over Cairo image surfaces, text through Pango. The GTK
// windows and the headless windows both paint into these retained surfaces
// and only copy them out, so both show the same pixels.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "base/utf8.h"
#include "platform/linux/cairo_bitmap.h"
#include "render/painter.h"
#include "render/painter_backend.h"

namespace velton {

struct backingSurface {
  cairo_surface_t* Surface = nullptr;
};

void backingRelease::operator()(backingSurface* s) const {
  if (s == nullptr) return;
  if (s->Surface != nullptr) cairo_surface_destroy(s->Surface);
  delete s;
}

namespace {

// Larger than any monitor; a bogus size from the platform must not ask for gigabytes.
constexpr int kBackingSideLimit = 16384;

cairo_t* ctx(Painter& p) {
  return static_cast<cairo_t*>(p.Backend);
}

void setColour(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
}

// Pen widths follow the design: never thinner than one device pixel.
double penWidth(const Painter& p, double width) {
  return std::max(1.0, width * p.S);
}

// Strokes of an odd pixel width are placed on pixel centres, as the native
// toolkit of the design does, so that lines on whole coordinates stay sharp.
double strokeOffset(double widthPx) {
  return std::lround(widthPx) % 2 == 1 ? 0.5 : 0;
}

bool finite(double v) {
  return std::isfinite(v);
}

bool usable(const Painter& p) {
  return p.Backend != nullptr && finite(p.S) && p.S > 0;
}

// Fonts and layouts are costly to make; they are kept per face, size and
// weight for the life of the process, as the design's font cache.
struct TextCache {
  PangoContext* Context = nullptr;
  std::unordered_map<std::string, PangoLayout*> Layouts;
};

TextCache& textCache() {
  static TextCache c;
  return c;
}

PangoLayout* layoutFor(bool serif, double px, int weight) {
  char key[64];
  // Tenths of a pixel as an integer: no decimal sign, whatever the locale.
  std::snprintf(key, sizeof key, "%s:%ld:%d", serif ? "serif" : "sans", std::lround(px * 10),
                weight);
  TextCache& c = textCache();
  if (const auto it = c.Layouts.find(key); it != c.Layouts.end()) return it->second;
  if (c.Context == nullptr) {
    c.Context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Greyscale smoothing on every surface, so that a window and its
    // headless twin get the same pixels whatever the desktop's settings.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(c.Context, options);
    cairo_font_options_destroy(options);
  }
  PangoLayout* layout = pango_layout_new(c.Context);
  PangoFontDescription* font = pango_font_description_new();
  // The serif face is whatever fontconfig gives for "serif"; the Japanese
  // text is always in Noto Sans CJK JP.
  pango_font_description_set_family(font, serif ? "serif" : "Noto Sans CJK JP");
  pango_font_description_set_absolute_size(font, std::round(px * 10) / 10 * PANGO_SCALE);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(weight));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  c.Layouts.emplace(key, layout);
  return layout;
}

void setLayoutText(PangoLayout* layout, std::string_view raw) {
  // Names from the file system may be any bytes; Pango takes only UTF-8 and
  // complains on every paint otherwise. The name itself is left as it is.
  if (IsValidUTF8(raw)) {
    pango_layout_set_text(layout, raw.data(), static_cast<int>(raw.size()));
  } else {
    const std::string valid = ValidUTF8(raw);
    pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
  }
}

cairo_surface_t* surfaceOf(const platform::Bitmap* image) {
  if (image == nullptr || image->Surface == nullptr) return nullptr;
  if (cairo_image_surface_get_width(image->Surface) <= 0 ||
      cairo_image_surface_get_height(image->Surface) <= 0) {
    return nullptr;
  }
  return image->Surface;
}

// Draws the image's whole picture into the parallelogram with upper-left
// corner o, upper-right u and lower-left l (device pixels), with the source
// or through the tint.
void drawImageTo(cairo_t* cr, cairo_surface_t* s, PointF o, PointF u, PointF l,
                 const uint32_t* tint) {
  const double iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
  cairo_matrix_t m;
  cairo_matrix_init(&m, (u.X - o.X) / iw, (u.Y - o.Y) / iw, (l.X - o.X) / ih, (l.Y - o.Y) / ih, o.X,
                    o.Y);
  cairo_matrix_t inverse = m;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return;  // a flat picture
  cairo_save(cr);
  cairo_transform(cr, &m);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(s);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, iw, ih);
  cairo_clip(cr);
  if (tint != nullptr) {
    // The icon art is white, so multiplying its colour by the tint is the
    // tint masked by the art's coverage.
    setColour(cr, *tint);
    cairo_mask(cr, pattern);
  } else {
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
  }
  cairo_pattern_destroy(pattern);
  cairo_restore(cr);
}

bool drawBoxImage(Painter& p, cairo_surface_t* s, Box b, const uint32_t* tint) {
  if (!usable(p) || s == nullptr) return false;
  const GRect r = R(p, b);
  if (r.W <= 0 || r.H <= 0) return true;
  drawImageTo(ctx(p), s, PointF{double(r.X), double(r.Y)}, PointF{double(r.X + r.W), double(r.Y)},
              PointF{double(r.X), double(r.Y + r.H)}, tint);
  return true;
}

}  // namespace

bool ensure(paintBacking& b, int width, int height) {
  if (b.Surface && b.Width == width && b.Height == height) return true;
  close(b);
  if (width <= 0 || height <= 0 || width > kBackingSideLimit || height > kBackingSideLimit) {
    return false;
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  b.Surface.reset(new backingSurface{s});
  b.Width = width;
  b.Height = height;
  return true;
}

std::vector<uint32_t> BackingPixels(const paintBacking& b) {
  if (!b.Surface) return {};
  cairo_surface_t* s = b.Surface->Surface;
  cairo_surface_flush(s);
  std::vector<uint32_t> pixels(static_cast<size_t>(b.Width) * b.Height);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < b.Height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    std::copy(row, row + b.Width, pixels.begin() + static_cast<ptrdiff_t>(y) * b.Width);
  }
  return pixels;
}

bool WriteBackingPNG(const paintBacking& b, const std::string& path) {
  if (!b.Surface) return false;
  return cairo_surface_write_to_png(b.Surface->Surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool WritePixelsPNG(const uint8_t* pixels, int width, int height, int stride,
                    const std::string& path) {
  if (!pixels || width <= 0 || height <= 0 || stride < 4 * width) return false;
  // Cairo reads only; its ARGB32 rows on a little-endian machine are B, G, R, A.
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      const_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride);
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
                  cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

Painter painterOnBacking(paintBacking& b, Painter* window, Rect present, double scale) {
  Painter p = retainedPainter(b, window, present, scale);
  if (b.Surface) p.Backend = cairo_create(b.Surface->Surface);
  return p;
}

void Finish(Painter& p) {
  if (p.Backend != nullptr) {
    cairo_destroy(ctx(p));
    p.Backend = nullptr;
  }
  if (p.Window != nullptr && p.Source != nullptr) blitPaint(*p.Window, *p.Source, p.Present);
}

uint8_t* BackingMemory(paintBacking& b, int& stride) {
  stride = 0;
  if (!b.Surface) return nullptr;
  cairo_surface_flush(b.Surface->Surface);
  stride = cairo_image_surface_get_stride(b.Surface->Surface);
  return cairo_image_surface_get_data(b.Surface->Surface);
}

void backingWritten(paintBacking& b) {
  if (b.Surface) cairo_surface_mark_dirty(b.Surface->Surface);
}

void stretchBacking(Painter& p, const paintBacking& source, int width, int height, Rect dest) {
  cairo_t* cr = ctx(p);
  const int dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
  if (cr == nullptr || !source.Surface || width <= 0 || height <= 0 || dw <= 0 || dh <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, dest.Left, dest.Top, dw, dh);
  cairo_clip(cr);
  cairo_translate(cr, dest.Left, dest.Top);
  cairo_scale(cr, double(dw) / width, double(dh) / height);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The drawn part alone, so the filter at its edges never reaches the
  // stale pixels beside it.
  cairo_surface_t* part =
      cairo_surface_create_for_rectangle(source.Surface->Surface, 0, 0, width, height);
  cairo_set_source_surface(cr, part, 0, 0);
  cairo_pattern_t* pat = cairo_get_source(cr);
  // Good (not best): a box filter on downscales, bilinear on the usual
  // upscale of 640 x 360; best costs several times more per frame.
  cairo_pattern_set_filter(pat, CAIRO_FILTER_GOOD);
  // The edge pixels repeat instead of fading into transparency.
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(part);
}

bool presentBacking(Painter& dest, int dx, int dy, const paintBacking& source, Rect r) {
  cairo_t* cr = ctx(dest);
  if (cr == nullptr || !source.Surface) return false;
  if (r.Left >= r.Right || r.Top >= r.Bottom) return true;
  cairo_surface_flush(source.Surface->Surface);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, source.Surface->Surface, dx - r.Left, dy - r.Top);
  cairo_rectangle(cr, dx, dy, r.Right - r.Left, r.Bottom - r.Top);
  cairo_fill(cr);
  cairo_restore(cr);
  return true;
}

platform::BitmapRef backingBitmap(const paintBacking& b) {
  if (!b.Surface) return nullptr;
  cairo_surface_flush(b.Surface->Surface);
  auto image = std::make_shared<platform::Bitmap>();
  image->Surface = cairo_surface_reference(b.Surface->Surface);
  return image;
}

void ShiftDevice(Painter& p, int dx, int dy) {
  if (usable(p)) cairo_translate(ctx(p), dx, dy);
}

void Clip(Painter& p, Box b) {
  if (!usable(p)) return;
  const GRect r = R(p, b);
  cairo_reset_clip(ctx(p));
  cairo_rectangle(ctx(p), r.X, r.Y, std::max(0, r.W), std::max(0, r.H));
  cairo_clip(ctx(p));
}

void ResetClip(Painter& p) {
  if (usable(p)) cairo_reset_clip(ctx(p));
}

void Fill(Painter& p, Box b, uint32_t colour) {
  if (!usable(p) || !(b.W > 0) || !(b.H > 0)) return;
  const GRect r = R(p, b);
  cairo_t* cr = ctx(p);
  setColour(cr, colour);
  cairo_rectangle(cr, r.X, r.Y, r.W, r.H);
  cairo_fill(cr);
}

void Gradient(Painter& p, Box b, uint32_t top, uint32_t bottom) {
  if (!usable(p)) return;
  const GRect r = R(p, b);
  if (r.W < 1 || r.H < 1) return;
  cairo_t* cr = ctx(p);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, r.Y, 0, r.Y + r.H);
  for (auto [at, c] : {std::pair{0.0, top}, std::pair{1.0, bottom}}) {
    cairo_pattern_add_color_stop_rgba(g, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                      (c & 0xFF) / 255.0, ((c >> 24) & 0xFF) / 255.0);
  }
  cairo_set_source(cr, g);
  cairo_rectangle(cr, r.X, r.Y, r.W, r.H);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Line(Painter& p, uint32_t colour, PointF a, PointF b, double width) {
  if (!usable(p)) return;
  cairo_t* cr = ctx(p);
  setColour(cr, colour);
  const double pen = penWidth(p, width), o = strokeOffset(pen);
  cairo_set_line_width(cr, pen);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, I(p, a.X) + o, I(p, a.Y) + o);
  cairo_line_to(cr, I(p, b.X) + o, I(p, b.Y) + o);
  cairo_stroke(cr);
}

void Ellipse(Painter& p, uint32_t colour, bool outline, Box b, double width) {
  if (!usable(p)) return;
  const GRect r = R(p, b);
  if (r.W <= 0 || r.H <= 0) return;
  cairo_t* cr = ctx(p);
  const double pen = penWidth(p, width);
  // An outline lies inside the box, as a fill of the same box would.
  const double inset = outline ? pen / 2 : 0;
  if (r.W <= 2 * inset || r.H <= 2 * inset) return;
  cairo_save(cr);
  cairo_translate(cr, r.X + r.W / 2.0, r.Y + r.H / 2.0);
  cairo_scale(cr, r.W / 2.0 - inset, r.H / 2.0 - inset);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, colour);
  if (outline) {
    cairo_set_line_width(cr, pen);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void PolyRings(Painter& p, const std::vector<std::vector<PointF>>& rings, uint32_t colour) {
  if (!usable(p)) return;
  cairo_t* cr = ctx(p);
  cairo_new_path(cr);
  for (const auto& ring : rings) {
    if (ring.size() < 3) continue;
    cairo_new_sub_path(cr);
    for (const PointF& pt : ring)
      cairo_line_to(cr, I(p, pt.X), I(p, pt.Y));
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, colour);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Poly(Painter& p, const std::vector<PointF>& points, uint32_t colour) {
  PolyRings(p, {points}, colour);
}

void Round(Painter& p, uint32_t fill, uint32_t border, Box b, double radius) {
  if (!usable(p) || !(b.W > 0) || !(b.H > 0)) return;
  cairo_t* cr = ctx(p);
  const double d = 2 * std::clamp(radius, 0.0, std::min(b.W, b.H) / 2);
  // The four corner squares, each converted on its own as the design says.
  const struct {
    double X, Y, From;
  } corners[] = {{b.X, b.Y, M_PI},
                 {b.X + b.W - d, b.Y, 1.5 * M_PI},
                 {b.X + b.W - d, b.Y + b.H - d, 0},
                 {b.X, b.Y + b.H - d, 0.5 * M_PI}};
  const int side = I(p, d);
  const double pen = penWidth(p, 1);
  // The border is drawn inside the box: the path runs half a pen in from its edge.
  auto path = [&](double inset) {
    cairo_new_path(cr);
    for (const auto& c : corners) {
      const bool right = c.X > b.X, bottom = c.Y > b.Y;
      const double x = I(p, c.X) + (right ? -inset : inset);
      const double y = I(p, c.Y) + (bottom ? -inset : inset);
      if (side <= 0) {
        cairo_line_to(cr, x, y);  // a square corner
        continue;
      }
      cairo_arc(cr, x + side / 2.0, y + side / 2.0, side / 2.0, c.From, c.From + 0.5 * M_PI);
    }
    cairo_close_path(cr);
  };
  if (side <= 0) {
    // Without arcs the corners are the box's own.
    const GRect r = R(p, b);
    auto rect = [&](double offset, double inset) {
      cairo_new_path(cr);
      cairo_rectangle(cr, r.X + offset, r.Y + offset, r.W - inset, r.H - inset);
    };
    if (fill != 0) {
      rect(0, 0);
      setColour(cr, fill);
      cairo_fill(cr);
    }
    if (border != 0) {
      rect(pen / 2, pen);
      setColour(cr, border);
      cairo_set_line_width(cr, pen);
      cairo_stroke(cr);
    }
    return;
  }
  if (fill != 0) {
    path(0);
    setColour(cr, fill);
    cairo_fill(cr);
  }
  if (border != 0) {
    path(pen / 2);
    setColour(cr, border);
    cairo_set_line_width(cr, pen);
    cairo_stroke(cr);
  }
}

void Text(Painter& p, std::string_view text, uint32_t colour, const TextStyle& style, Box b) {
  if (!usable(p) || text.empty() || !(b.W > 0) || !(b.H > 0) || !finite(style.Size) ||
      style.Size <= 0) {
    return;
  }
  cairo_t* cr = ctx(p);
  PangoLayout* layout = layoutFor(style.Serif, style.Size * p.S, style.Weight);
  setLayoutText(layout, text);
  const int left = I(p, b.X), top = I(p, b.Y), right = I(p, b.X + b.W), bottom = I(p, b.Y + b.H);
  if (style.Ellipsize) {
    pango_layout_set_width(layout, std::max(0, right - left) * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  } else {
    pango_layout_set_width(layout, -1);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
  }
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  double x = left - logical.x;
  if (style.Align == kAlignCentre) x = left + (right - left - logical.width) / 2.0 - logical.x;
  if (style.Align == kAlignRight) x = right - logical.width - logical.x;
  const double y = top + (bottom - top - logical.height) / 2.0 - logical.y;
  setColour(cr, colour);
  cairo_move_to(cr, std::round(x), std::round(y));
  pango_cairo_show_layout(cr, layout);
}

void Paragraph(Painter& p, std::string_view text, uint32_t colour, Box b, double size) {
  if (!usable(p) || !finite(size) || size <= 0) return;
  cairo_t* cr = ctx(p);
  const int left = I(p, b.X), top = I(p, b.Y), right = I(p, b.X + b.W), bottom = I(p, b.Y + b.H);
  if (right <= left || bottom <= top) return;
  PangoLayout* layout = layoutFor(false, size * p.S, 400);
  pango_layout_set_single_paragraph_mode(layout, FALSE);
  setLayoutText(layout, text);
  pango_layout_set_width(layout, (right - left) * PANGO_SCALE);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  cairo_save(cr);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_clip(cr);
  setColour(cr, colour);
  cairo_move_to(cr, left, top);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
}

bool DrawImage(Painter& p, const platform::Bitmap* image, Box b) {
  return drawBoxImage(p, surfaceOf(image), b, nullptr);
}

bool DrawImageTinted(Painter& p, const platform::Bitmap* image, uint32_t tint, Box b) {
  return drawBoxImage(p, surfaceOf(image), b, &tint);
}

bool DrawImageRotatedAround(Painter& p, const platform::Bitmap* image, Box b, double degrees,
                            double px, double py) {
  cairo_surface_t* s = surfaceOf(image);
  if (!usable(p) || s == nullptr) return false;
  const Corners c = TurnedCorners(p, b, degrees, px, py);
  drawImageTo(ctx(p), s, c.TopLeft, c.TopRight, c.BottomLeft, nullptr);
  return true;
}

void ReleaseDrawingCaches() {
  TextCache& t = textCache();
  for (auto& [key, layout] : t.Layouts)
    g_object_unref(layout);
  t.Layouts.clear();
  if (t.Context != nullptr) g_object_unref(t.Context);
  t.Context = nullptr;
  releaseIconImages();
}

}  // namespace velton
