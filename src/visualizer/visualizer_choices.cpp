/*
 * Serves fixed label lists and maps settings to entries in them. Each list is a function-local
 * static built on first use, so the returned references stay valid while the program runs. An
 * unknown mode or letter falls back to the first entry instead of failing.
 */
#include "visualizer/visualizer_choices.h"

#include "visualizer/visual_modes.h"

namespace velton {

const std::vector<std::string>& VisualModeLabels() {
  // The mode table is the one place the labels are written.
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> out;
    for (const visualModeInfo& m : visualModeTable()) out.emplace_back(m.Label);
    return out;
  }();
  return labels;
}

const std::string& VisualModeLabel(int mode) {
  const auto& labels = VisualModeLabels();
  // The range check uses kVisualModeCount, not the list's size, so the mode table must hold at
  // least that many rows.
  return labels[mode >= 0 && mode < kVisualModeCount ? static_cast<size_t>(mode) : 0];
}

const std::vector<std::string>& VisualFPSLabels() {
  static const std::vector<std::string> labels = {"30 fps / 軽量", "60 fps / なめらか"};
  return labels;
}

const std::vector<std::string>& VisualGainLabels() {
  static const std::vector<std::string> labels = {"25%",  "50%",  "75%", "100%",
                                                  "125%", "150%", "175%"};
  return labels;
}

const std::vector<std::string>& CatCharacterLabels() {
  static const std::vector<std::string> labels = {"A / Playful Beat", "B / Street Groove",
                                                  "C / Fluffy Party", "D / Neon Future"};
  return labels;
}

std::string CatCharacterLetter(const std::string& letter) {
  // Going through the index normalises the input: "C" gives 2 and back "C", while "c", "AB" or an
  // empty string gives "A".
  return std::string(1, static_cast<char>('A' + CatCharacterIndex(letter)));
}

int CatCharacterIndex(const std::string& letter) {
  if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'D') return letter[0] - 'A';
  return 0;
}

}  // namespace velton
