/*
 * Turns playback times, rates and key bindings into short display text and computes the rate after
 * a step; the functions share no state and do not call one another, so call order does not matter.
 */
#include "prefs/display_formats.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"

namespace velton {

std::string FormatTime(int64_t ms) {
  const long long t = ms < 0 ? 0 : ms;
  // Division drops the fraction: 59,999 ms reads 00:59, and 3,725,000 ms takes the hour form,
  // 1:02:05.
  const long long s = t / 1000;
  if (s < 3600) return Sprintf("%02lld:%02lld", t / 60000, s % 60);
  return Sprintf("%lld:%02lld:%02lld", t / 3600000, (t / 60000) % 60, s % 60);
}

double RateStep(int steps, double rate) {
  // Rounding to hundredths absorbs the binary error of adding tenths, so
  // repeated steps land on 1.1, 1.2 and not on 1.2000000000000002.
  const double stepped = std::round((rate + 0.1 * steps) * 100) / 100;
  // The clamp can cut a step short, so steps do not always undo: 0.3 down one gives 0.25, and up
  // one from there 0.35.
  return std::clamp(stepped, 0.25, 3.0);
}

std::string RateLabel(double rate) {
  std::string text = Sprintf("%.2f", rate);
  // The decimal point stops the loop, so whole digits survive: 1.00 shrinks to "1." and regains
  // one zero below.
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.') text += '0';
  return text + "x";
}

std::string KeyLabel(const Shortcut& s) {
  std::string prefix;
  if ((s.Mods & kModCtrl) != 0) prefix += "Ctrl + ";
  if ((s.Mods & kModAlt) != 0) prefix += "Alt + ";
  if ((s.Mods & kModShift) != 0) prefix += "Shift + ";

  const char* name = nullptr;
  switch (s.Key) {
    case 32:
      name = "Space";
      break;
    case 13:
      name = "Enter";
      break;
    case 37:
      name = "←";
      break;
    case 39:
      name = "→";
      break;
    case 38:
      name = "↑";
      break;
    case 40:
      name = "↓";
      break;
    case 8:
      name = "Backspace";
      break;
    case 46:
      name = "Delete";
      break;
    case 36:
      name = "Home";
      break;
    case 35:
      name = "End";
      break;
    case 33:
      name = "Page Up";
      break;
    case 34:
      name = "Page Down";
      break;
    case 188:
      name = ",";
      break;
    case 190:
      name = ".";
      break;
    case 189:
      name = "-";
      break;
    case 187:
      name = "+";
      break;
    default:
      break;
  }
  if (name != nullptr) return prefix + name;
  // Codes 112 to 135 are F1 to F24, hence the offset of 111.
  if (s.Key >= 112 && s.Key <= 135) return Sprintf("%sF%u", prefix.c_str(), s.Key - 111);
  // Virtual-key codes of letters and digits are their ASCII codes.
  if ((s.Key >= 'A' && s.Key <= 'Z') || (s.Key >= '0' && s.Key <= '9')) {
    return prefix + static_cast<char>(s.Key);
  }
  // Any other code shows as its number, so a label is never blank.
  return Sprintf("%sKey %u", prefix.c_str(), s.Key);
}

}  // namespace velton
