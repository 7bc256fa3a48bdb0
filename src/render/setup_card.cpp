/*
 * Lays out one fixed-height card from top to bottom, taking its wording from the application's
 * state at each call and keeping none itself.
 */
#include "render/setup_card.h"

#include <algorithm>

#include "app/application.h"
#include "render/palette.h"
#include "render/widgets.h"

namespace velton {

// With b.H 400 the card starts 108 down; below 214 the minimum of 15 wins, and under 199 the card
// runs past b's bottom.
void Setup(Painter& p, const Application& app, Window& w, Box b) {
  const double cx = b.X + 18, cw = b.W - 36;
  const double cy = b.Y + std::max(15.0, (b.H - 184) / 2);
  Round(p, PaletteColour(palette::setupFill), PaletteColour(palette::stroke), Box{cx, cy, cw, 184},
        10);
  TextStyle heading;
  heading.Weight = 600;
  heading.Size = 16;
  heading.Align = kAlignCentre;
  heading.Ellipsize = true;
  Text(p, setup_texts::kTitle, PaletteColour(palette::text), heading,
       Box{cx + 18, cy + 16, cw - 36, 29});
  Paragraph(p, app.ProvisionsEngine ? setup_texts::kDownloadNote : setup_texts::kPackagesNote,
            PaletteColour(palette::muted), Box{cx + 24, cy + 57, cw - 48, 47}, 11);
  // Booting changes only the label: the same hit name is passed while preparation runs.
  Pill(p, w, "setup", app.Booting ? setup_texts::kPreparing : setup_texts::kPrepare,
       Box{cx + cw / 2 - 116, cy + 113, 232, 36});
  TextStyle status;
  status.Size = 10;
  status.Align = kAlignCentre;
  status.Ellipsize = true;
  // Ends at 177 of the card's 184, so a taller row above needs a taller card.
  Text(p, app.BootStatus, accent(), status, Box{cx + 12, cy + 153, cw - 24, 24});
}

}  // namespace velton
