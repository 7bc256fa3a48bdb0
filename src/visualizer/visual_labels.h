// The names the interface shows for the sixteen visual modes and the four
// cat characters.
#pragma once

#include <string>

namespace velton {

inline constexpr int kVisualModes = 16;
inline constexpr const char* kVisualModeLabels[kVisualModes] = {"Spectrum / スペクトラム",
                                                                "Mirror / 上下対称",
                                                                "Wave / 音声波形",
                                                                "Horizon / 遠景の波",
                                                                "Radial / 円形",
                                                                "Velton / 光の粒子",
                                                                "Classic / 変形する光",
                                                                "Tunnel / 光のトンネル",
                                                                "Starfield / 星空",
                                                                "City / 音の街",
                                                                "Record / レコード・リング",
                                                                "Dance / ネコのダンス",
                                                                "Hyperdrive / 超ド派手",
                                                                "Auto / 自動切り替え",
                                                                "Neon Festival / 光のフェス",
                                                                "Rhythm Fall / 音ゲー風"};

inline constexpr const char* kCatCharacterLetters[] = {"A", "B", "C", "D"};
inline constexpr const char* kCatCharacterLabels[] = {"A / Playful Beat", "B / Street Groove",
                                                      "C / Fluffy Party", "D / Neon Future"};

// The mode's label; a mode out of range reads as the first.
inline const char* VisualModeLabel(int mode) {
  return kVisualModeLabels[mode >= 0 && mode < kVisualModes ? mode : 0];
}

// The character's letter as the header shows it; anything unknown is "A".
inline const char* CatCharacterLetter(const std::string& character) {
  for (const char* letter : kCatCharacterLetters) {
    if (character == letter) return letter;
  }
  return kCatCharacterLetters[0];
}

}  // namespace velton
