// Short texts derived from settings and playback state, shared by the
// painters, the status line and the settings screen.
#pragma once

#include <cstdint>
#include <string>

#include "prefs/preferences.h"

namespace velton {

// "mm:ss" below an hour, "h:mm:ss" from an hour on; negative times show as
// 00:00.
std::string FormatTime(int64_t ms);

// The rate after moving steps tenths up or down, rounded to hundredths and
// kept within 0.25..3.0.
double RateStep(int steps, double rate);

// "1.0x", "1.25x", "0.5x": at most two decimals, at least one.
std::string RateLabel(double rate);

// "Ctrl + Alt + Shift + F1", "Space", "Key 96": the binding as the user reads
// it. Only the key code and modifiers are used.
std::string KeyLabel(const Shortcut& s);

}  // namespace velton
