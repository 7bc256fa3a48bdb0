// Painter operations over a Cairo context; the GTK windows and the headless
// image surfaces both draw this way.
#include <cairo.h>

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

}  // namespace velton
