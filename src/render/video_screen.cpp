/*
 * Lays out and paints the video window. The layout functions turn a width and height into boxes
 * without touching the painter; Video and VideoOverlay take those boxes and pass them to one
 * shared routine, so both sets of controls use the same hit ids and read the same window state.
 * Outside fullscreen Video paints the picture area and the control bar under it. In fullscreen it
 * stops after the picture area, and the controls come from VideoOverlay.
 */
#include "render/video_screen.h"

#include <algorithm>

#include "app/application.h"
#include "app/window.h"
#include "media/track.h"
#include "prefs/display_formats.h"
#include "render/music_layout.h"
#include "render/music_screen.h"
#include "render/palette.h"
#include "render/setup_card.h"
#include "render/widgets.h"

namespace velton {

namespace {

TextStyle style(double size, int align = kAlignLeft) {
  TextStyle s;
  s.Size = size;
  s.Align = align;
  s.Ellipsize = true;
  return s;
}

// The first shortcut bound to the action wins. Without one the result is empty and the tooltip
// ends after its own text.
std::string fullscreenKey(const Application& app) {
  for (const Shortcut& k : app.Prefs.Keys) {
    if (k.Action == "fullscreen") return KeyLabel(k);
  }
  return {};
}

std::string currentName(const Window& w) {
  const TrackRef t = CurrentTrack(w);
  return t ? std::string(fileNameOf(t->Path)) : std::string(video_texts::kNoFile);
}

// Takes the same drag state, time and length as seekValue, so that the figures and the slider are
// worked out from the same inputs.
std::string times(const Window& w) {
  return FormatTime(shownTime(w.Dragging == "seek", w.DragValue, w.Time, w.Length)) + " / " +
         FormatTime(w.Length);
}

double seekValue(const Window& w) {
  return wavePosition(w.Dragging == "seek", w.DragValue, w.Time, w.Length);
}

// The controls the bar and the overlay share, at the boxes given.
template <typename Layout>
void controls(Painter& p, Window& w, const Layout& l, double nameSize, double timeSize,
              const std::string& fullscreenTip) {
  // The two layouts are unrelated types; the template needs only that the boxes carry the same
  // names in both, so a box renamed in one must be renamed in the other.
  Text(p, currentName(w), PaletteColour(palette::text), style(nameSize), l.Name);
  Text(p, times(w), PaletteColour(palette::muted), style(timeSize, kAlignRight), l.Times);
  Slider(p, w, "seek", l.Seek, seekValue(w));
  Transport(p, w, true, l.Transport);
  Button(p, w, "videoqueue", "list", video_texts::kQueueTip, false, l.Queue);
  Button(p, w, "stop", "stop", video_texts::kStopTip, false, l.Stop);
  VolumeBar(p, w, l.Volume);
  const std::string rate = RateLabel(w.Rate);
  // With an empty icon name Button writes its tip as the label, so the rate text is both the
  // button's face and its tooltip.
  Button(p, w, "rate", "", rate, false, l.Rate);
  Button(p, w, "fullscreen", "fullscreen", fullscreenTip, false, l.Fullscreen);
}

}  // namespace

Box videoArea(double W, double H, bool fullscreen) {
  // The top of 59 is the 54-unit title bar plus 5. Of the 215 taken off the height, 156 remain
  // under the picture for the bar and footer. The floor of 1 keeps the box from turning empty or
  // negative in a tiny window.
  return fullscreen ? Box{0, 0, W, H} : Box{10, 59, std::max(1.0, W - 20), std::max(1.0, H - 215)};
}

VideoBarLayout videoBarLayout(double W, double H, bool fullscreen) {
  VideoBarLayout l;
  l.Area = videoArea(W, H, fullscreen);
  // The rows hang from this line, while the footer hangs from the bottom edge. With H = 720 the
  // picture ends at 564 and g is 569, the transport ends at 681 and the footer starts at 693.
  const double g = l.Area.Y + l.Area.H + 5;  // the line just under the picture
  l.Name = Box{22, g, W - 250, 23};
  l.Times = Box{W - 230, g, 206, 23};
  l.Seek = Box{23, g + 27, W - 46, 23};
  l.Transport = Box{0.22 * W, g + 51, 0.4 * W, 61};
  l.Queue = Box{22, g + 63, 34, 34};
  l.Stop = Box{68, g + 63, 34, 34};
  l.Volume = Box{W - 316, g + 65, 168, 30};
  l.Rate = Box{W - 130, g + 65, 52, 30};
  l.Fullscreen = Box{W - 66, g + 63, 34, 34};
  l.Footer = Box{0, H - 27, W, 23};
  return l;
}

VideoOverlayLayout videoOverlayLayout(double W, double H) {
  VideoOverlayLayout l;
  l.Name = Box{16, 5, W - 250, 22};
  l.Times = Box{W - 224, 5, 205, 22};
  l.Seek = Box{16, 29, W - 32, 22};
  l.Transport = Box{0.22 * W, 54, 0.4 * W, 58};
  l.Queue = Box{16, 67, 34, 34};
  l.Stop = Box{58, 67, 34, 34};
  l.Volume = Box{W - 306, 69, 168, 30};
  l.Rate = Box{W - 128, 69, 52, 30};
  l.Fullscreen = Box{W - 62, 67, 34, 34};
  l.Footer = Box{0, H - 27, W, 23};
  return l;
}

void Video(Painter& p, Application& app, Window& w, double width, double height) {
  const VideoBarLayout l = videoBarLayout(width, height, w.Fullscreen);
  const Box& a = l.Area;
  Fill(p, a, 0xFF000000);
  if (!CurrentTrack(w) || !app.Ready) {
    // The empty state is centred on this line: the logo ends 4 units above it and the tagline
    // starts 7 below.
    const double my = a.Y + a.H / 2;
    Icon(p, "logo", accent(), Box{a.X + a.W / 2 - 38, my - 80, 76, 76});
    TextStyle tagline = style(23, kAlignCentre);
    Text(p, video_texts::kTagline, PaletteColour(palette::text), tagline,
         Box{a.X + 20, my + 7, a.W - 40, 35});
    Text(p, video_texts::kDropHint, PaletteColour(palette::muted), style(12, kAlignCentre),
         Box{a.X + 20, my + 53, a.W - 40, 27});
    // Painted last, so the card lies over the logo and the texts.
    if (!app.Ready) Setup(p, app, w, a);
  }
  // In fullscreen the controls are on the overlays; the full paint draws the footer.
  if (w.Fullscreen) return;
  controls(p, w, l, 12, 11, video_texts::kFullscreenTip + fullscreenKey(app));
}

void VideoOverlay(Painter& p, Application& app, Window& w, double width, double height) {
  Gradient(p, Box{0, 0, width, height}, PaletteColour(palette::titleBottom),
           PaletteColour(palette::bg));
  const VideoOverlayLayout l = videoOverlayLayout(width, height);
  controls(p, w, l, 11, 10, video_texts::kLeaveFullscreenTip + fullscreenKey(app));
  // Comes after the controls because Footer looks up the hovered tooltip among the hits they add
  // while painting.
  Footer(p, w, l.Footer);
}

}  // namespace velton
