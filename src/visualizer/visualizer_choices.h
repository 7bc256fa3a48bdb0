// What the visualizer's settings offer: the sixteen modes, the two frame
// rates, the seven strengths and the four cat characters, with the texts the
// menus and pills show for them.
#pragma once

#include <string>
#include <vector>

#include "visualizer/visual_modes.h"

namespace velton {

// The mode labels in the order of the Mode setting.
const std::vector<std::string>& VisualModeLabels();
// The label of a mode; an index out of range reads as mode 0.
const std::string& VisualModeLabel(int mode);

// "30 fps / 軽量", "60 fps / なめらか".
const std::vector<std::string>& VisualFPSLabels();
// "25%" ... "175%"; entry c stands for a gain of 25 (c + 1).
const std::vector<std::string>& VisualGainLabels();
// "A / Playful Beat" ... "D / Neon Future".
const std::vector<std::string>& CatCharacterLabels();
// The index of a character letter "A".."D"; anything else reads as "A".
int CatCharacterIndex(const std::string& letter);
// The letter of a character as the headers show it; anything unknown is "A".
std::string CatCharacterLetter(const std::string& letter);

}  // namespace velton
