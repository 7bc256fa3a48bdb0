#include "prefs/preferences.h"

#include <algorithm>

#include "base/strings.h"

namespace velton {

namespace {

constexpr size_t kShortcutCount = 6;
constexpr int kVisualModes = 16;

// Keys that the key handler consumes before it looks at the shortcuts, or
// that belong to the system: a binding on them could never fire. Ctrl with L,
// O, Q and comma are fixed commands; with Shift added those letters are free.
bool reservedKey(const Shortcut& s) {
  switch (s.Key) {
    case 0:
    case 9:   // Tab walks the focus
    case 27:  // Esc leaves full screen
    case 91:
    case 92:  // the Windows keys
      return true;
    default:
      break;
  }
  if (s.Key > 255 || s.Mods > 7) return true;
  if (s.Key == 115 && (s.Mods & kModAlt) != 0) return true;  // Alt + F4 closes the window
  if (s.Mods == kModCtrl) {
    switch (s.Key) {
      case 76:
      case 79:
      case 81:
      case 188:
        return true;
      default:
        break;
    }
  }
  return false;
}

}  // namespace

Preferences Defaults() {
  Preferences p;
  p.Keys = DefaultShortcuts();
  return p;
}

std::vector<Shortcut> DefaultShortcuts() {
  return {
      {"toggle", 32, 0},      // Space
      {"slower", 65, 0},      // A
      {"faster", 83, 0},      // S
      {"fullscreen", 13, 0},  // Enter
      {"forward", 39, 0},     // Right arrow
      {"back", 37, 0},        // Left arrow
  };
}

const std::vector<std::pair<std::string, std::string>>& ActionLabels() {
  static const std::vector<std::pair<std::string, std::string>> labels = {
      {"toggle", "再生 / 一時停止"},  {"slower", "再生速度を下げる"},
      {"faster", "再生速度を上げる"}, {"fullscreen", "全画面 切り替え"},
      {"forward", "5秒進む"},         {"back", "5秒戻る"},
  };
  return labels;
}

const std::string* ActionLabel(std::string_view action) {
  for (const auto& [name, label] : ActionLabels()) {
    if (name == action) return &label;
  }
  return nullptr;
}

Error ValidateKeys(const std::vector<Shortcut>& keys) {
  if (keys.size() != kShortcutCount) return MakeError("ショートカットは6項目必要です");
  for (size_t i = 0; i < keys.size(); ++i) {
    const Shortcut& s = keys[i];
    const auto earlier = keys.begin() + static_cast<std::ptrdiff_t>(i);
    const bool seen =
        std::any_of(keys.begin(), earlier, [&](const Shortcut& e) { return e.Action == s.Action; });
    if (ActionLabel(s.Action) == nullptr || seen) return MakeError("操作名が重複・不正です");
    if (reservedKey(s)) return MakeError("予約済みのキーは使えません");
    const bool taken = std::any_of(keys.begin(), earlier, [&](const Shortcut& e) {
      return e.Key == s.Key && e.Mods == s.Mods;
    });
    if (taken) return MakeError("同じキーが別の操作に設定されています");
  }
  return NoError();
}

void Normalize(VisualPreferences& v) {
  if (v.Mode < 0 || v.Mode >= kVisualModes) v.Mode = 0;
  if (v.FPS != 30 && v.FPS != 60) v.FPS = 60;
  if (v.Gain < 25 || v.Gain > 175) v.Gain = 100;
  const std::string cat = ToUpperASCII(TrimSpace(v.CatCharacter));
  v.CatCharacter = (cat == "B" || cat == "C" || cat == "D") ? cat : "A";
}

void ClampPrefs(Preferences& p) {
  p.MusicVolume = std::clamp(p.MusicVolume, 0, 100);
  p.VideoVolume = std::clamp(p.VideoVolume, 0, 100);
  // Written so that NaN lands on the lower bound: a NaN rate could never be
  // saved again.
  if (!(p.DefaultRate >= 0.25)) p.DefaultRate = 0.25;
  if (p.DefaultRate > 3.0) p.DefaultRate = 3.0;
  p.Theme = std::clamp(p.Theme, 0, 2);
  p.Accent = std::clamp(p.Accent, 0, 2);
  // A limit of nothing would empty the cache at every prune; read it as unset.
  if (p.WaveCacheLimitMB <= 0) p.WaveCacheLimitMB = 250;
  p.WaveCacheLimitMB = std::clamp(p.WaveCacheLimitMB, 1, 102400);
  Normalize(p.Visualizer);
}

}  // namespace velton
