// The user's settings: the only state that survives a restart. One record
// lives in the application and is read by whoever needs a setting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "platform/keys.h"

namespace velton {

// The visualizer block. Normalize keeps it inside what the painters support.
struct VisualPreferences {
  bool Enabled = true;
  int Mode = 0;    // index into the sixteen visual modes
  int FPS = 60;    // 30 or 60
  int Gain = 100;  // intensity in percent, 25..175
  bool Reduced = false;
  std::string CatCharacter = "A";  // "A".."D"

  bool operator==(const VisualPreferences&) const = default;
};

// One keyboard binding. Key is a Windows virtual-key code; Mods is a bit mask
// of 1 Ctrl, 2 Alt, 4 Shift.
struct Shortcut {
  std::string Action;
  uint32_t Key = 0;
  uint32_t Mods = 0;

  bool operator==(const Shortcut&) const = default;
};

// The modifier bits are the platform's key record's, stored as they are.
using platform::kModAlt;
using platform::kModCtrl;
using platform::kModShift;

// The order of the fields is the order of the keys in the settings file. The
// member initialisers are the defaults, except Keys, which Defaults() fills.
struct Preferences {
  VisualPreferences Visualizer;
  int64_t Version = 1;  // kept as read so a newer file is written back unchanged
  std::vector<Shortcut> Keys;
  int MusicVolume = 80;
  bool AutoAddPlayedMusic = false;
  int VideoVolume = 80;
  double DefaultRate = 1.0;
  bool Waveform = true;
  bool Hardware = true;
  bool PauseOther = true;
  bool Recursive = false;
  int Theme = 0;
  int Accent = 0;
  bool WaveCacheAuto = true;
  int WaveCacheLimitMB = 250;  // MiB; widen before multiplying into bytes

  bool operator==(const Preferences&) const = default;
};

// A fresh record with every default, including the six default shortcuts.
Preferences Defaults();
// The six bindings in the order of the rows on the settings screen.
std::vector<Shortcut> DefaultShortcuts();

// Action name to its label, in the default order. The names are the only
// valid actions.
const std::vector<std::pair<std::string, std::string>>& ActionLabels();
// The label of an action, or null when the name is not a known action.
const std::string* ActionLabel(std::string_view action);

// Checks a whole shortcut list: six entries, each action once, no reserved
// key, no binding used twice. The error text is shown to the user as is.
Error ValidateKeys(const std::vector<Shortcut>& keys);

// Brings the visualizer block into range in place.
void Normalize(VisualPreferences& v);
// Brings every bounded setting into range in place, the visualizer included.
void ClampPrefs(Preferences& p);

}  // namespace velton
