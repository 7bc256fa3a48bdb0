#include "visualizer/visual_frame.h"

#include <cmath>

#include "visualizer/vis_math.h"

namespace velton {

VisualFrame BlendVisualFrames(const VisualFrame& a, const VisualFrame& b, double t) {
  t = visClamp(t, 0, 1);
  // The scenes work in single precision; blending there keeps t = 0 and t = 1
  // exact copies of the ends.
  const float tf = static_cast<float>(t);
  const float sf = 1.0f - tf;
  const auto mix = [&](float x, float y) { return y * tf + x * sf; };
  VisualFrame out;
  out.MS = a.MS + (b.MS - a.MS) * t;
  for (int i = 0; i < kVisualBands; ++i)
    out.Bands[i] = mix(a.Bands[i], b.Bands[i]);
  for (int i = 0; i < kVisualWavePoints; ++i)
    out.Wave[i] = mix(a.Wave[i], b.Wave[i]);
  out.RMS = mix(a.RMS, b.RMS);
  out.Peak = mix(a.Peak, b.Peak);
  out.Bass = mix(a.Bass, b.Bass);
  out.Mid = mix(a.Mid, b.Mid);
  out.Treble = mix(a.Treble, b.Treble);
  out.Beat = mix(a.Beat, b.Beat);
  return out;
}

float visLevel(double amplitude) {
  // Also catches NaN, which would otherwise survive the clamp below as 1.
  if (!(amplitude > 0.00001)) return 0;
  return static_cast<float>(visClamp((20 * std::log10(amplitude) + 72) / 72, 0, 1));
}

}  // namespace velton
