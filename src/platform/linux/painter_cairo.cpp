// Painter operations over a Cairo context; the GTK windows and the headless
// image surfaces both draw this way.
#include <cairo.h>
#include <pango/pangocairo.h>

#include "base/utf8.h"
#include "render/painter.h"

namespace velton {

namespace {

void setColour(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
}

}  // namespace

void Fill(Painter& p, Box b, uint32_t argb) {
  auto* cr = static_cast<cairo_t*>(p.Backend);
  if (cr == nullptr) return;
  cairo_save(cr);
  setColour(cr, argb);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_rectangle(cr, b.X * p.S, b.Y * p.S, b.W * p.S, b.H * p.S);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Text(Painter& p, const std::string& raw, Box b, double size, uint32_t argb, bool bold) {
  auto* cr = static_cast<cairo_t*>(p.Backend);
  if (cr == nullptr || raw.empty()) return;
  // Names from the file system may be any bytes; Pango takes only UTF-8 and
  // complains on every paint otherwise. The name itself is left as it is.
  const std::string valid = IsValidUTF8(raw) ? std::string() : ValidUTF8(raw);
  const std::string& text = valid.empty() ? raw : valid;
  cairo_save(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, "Noto Sans CJK JP");
  pango_font_description_set_absolute_size(font, size * p.S * PANGO_SCALE);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  pango_layout_set_width(layout, static_cast<int>(b.W * p.S * PANGO_SCALE));
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  setColour(cr, argb);
  cairo_move_to(cr, b.X * p.S, b.Y * p.S + (b.H * p.S - h) / 2);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_restore(cr);
}

}  // namespace velton
