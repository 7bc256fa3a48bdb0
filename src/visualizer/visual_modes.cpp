#include "visualizer/visual_modes.h"

#include <cmath>

#include "visualizer/visual_canvas.h"
#include "visualizer/visual_scenes.h"

namespace velton {

const std::array<visualModeInfo, kVisualModeCount>& visualModeTable() {
  static constexpr std::array<visualModeInfo, kVisualModeCount> table = {{
      {"Spectrum / スペクトラム", true, false},
      {"Mirror / 上下対称", true, false},
      {"Wave / 音声波形", true, false},
      {"Horizon / 遠景の波", true, false},
      {"Radial / 円形", true, false},
      {"Velton / 光の粒子", true, false},
      {"Classic / 変形する光", true, false},
      {"Tunnel / 光のトンネル", true, false},
      {"Starfield / 星空", true, false},
      {"City / 音の街", true, false},
      {"Record / レコード・リング", true, false},
      {"Dance / ネコのダンス", true, true},
      {"Hyperdrive / 超ド派手", false, false},
      // Auto itself is sized for the whole surface (it may show the cat) and
      // draws the reduced part whenever another mode is up.
      {"Auto / 自動切り替え", false, true},
      {"Neon Festival / 光のフェス", false, false},
      {"Rhythm Fall / 音ゲー風", false, false},
  }};
  return table;
}

int VisualCanvas::advanceVisualMode(int mode, bool reduced, double dt, const VisualFrame& frame,
                                    double analysedMS) {
  // A frame time that is not a number counts as no time at all.
  dt = std::isfinite(dt) ? visClamp(dt, 0, 0.1) : 0;
  const double energy = visClamp(4.0 * frame.RMS, 0, 1);
  if (frame.RMS > static_cast<float>(kVisualSilenceRMS)) {
    phase += (0.3 + 1.6 * energy) * dt * (reduced ? 0.3 : 1.0);
  } else {
    beatLevel = 0;
    bandHistory = {};
  }
  beatLevel = std::max(static_cast<double>(frame.Beat), std::exp(-5 * dt) * beatLevel);
  // != is true when either side is NaN, as it must be.
  if (analysedMS != bandHistoryMS) {
    for (int row = kVisualHistoryRows - 1; row > 0; --row)
      bandHistory[row] = bandHistory[row - 1];
    bandHistory[0] = frame.Bands;
    bandHistoryMS = analysedMS;
  }
  if (mode == kVisualModeAuto) {
    // fmod keeps a phase grown over days within an int.
    mode = static_cast<int>(
        std::fmod(std::floor(phase / kVisualAutoPhasePerMode), double{kVisualAutoModes}));
  }
  if (mode < 0 || mode >= kVisualModeCount) mode = 0;
  return mode;
}

void VisualCanvas::renderVisualMode(int mode, bool reduced, double dt, double gain,
                                    const VisualFrame& frame) {
  if (mode != kVisualModeDance && mode != kVisualModeRhythmFall) background();
  const double g = visClamp(gain, 0.25, 1.75);
  VisualFrame f = frame;
  for (float& level : f.Bands)
    level = static_cast<float>(visClamp(g * level, 0, 1));
  const visualScene s = visualSceneOf(*this, f, g);
  switch (mode) {
    case 0:
      spectrumScene(s, false);
      break;
    case 1:
      spectrumScene(s, true);
      break;
    case 2:
      waveScene(s);
      break;
    case 3:
      horizonScene(s);
      break;
    case 4:
      radial(*this, s.cx, s.cy, 0.24 * s.m, 1, f);
      break;
    case 5:
      veltonScene(s);
      break;
    case 6:
      classicScene(s);
      break;
    case 7:
      tunnel(*this, 1, f);
      break;
    case 8:
      particles(*this, 180, true, f);
      break;
    case 9:
      cityScene(s);
      break;
    case 10:
      recordScene(s);
      break;
    case kVisualModeDance:
      danceCat(*this, reduced, dt, f);
      break;
    case 12:
      hyperdriveScene(s);
      break;
    case 14:
      festival(*this, f);
      break;
    case kVisualModeRhythmFall:
      rhythmFall(*this, reduced, f);
      break;
    default:  // Auto is resolved before drawing; anything else draws nothing
      break;
  }
}

}  // namespace velton
