// The sixteen visual modes: their labels, which ones the Auto mode cycles
// through, and which draw on the whole surface rather than the reduced
// 640 x 360 part. The number is the Mode setting.
#pragma once

#include <array>

namespace velton {

inline constexpr int kVisualModeCount = 16;
inline constexpr int kVisualModeDance = 11;
inline constexpr int kVisualModeAuto = 13;
inline constexpr int kVisualModeRhythmFall = 15;
// Auto shows modes 0..11 in turn, each for this much phase.
inline constexpr int kVisualAutoModes = 12;
inline constexpr double kVisualAutoPhasePerMode = 16;

struct visualModeInfo {
  const char* Label;  // as the settings list it
  bool InAuto;        // one of the modes Auto cycles through
  bool FullSurface;   // drawn on the whole surface, not the reduced part
};

// Indexed by mode number.
const std::array<visualModeInfo, kVisualModeCount>& visualModeTable();

}  // namespace velton
