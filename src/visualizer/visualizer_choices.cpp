#include "visualizer/visualizer_choices.h"

namespace velton {

const std::vector<std::string>& VisualModeLabels() {
  static const std::vector<std::string> labels = {"Spectrum / スペクトラム",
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
  return labels;
}

const std::string& VisualModeLabel(int mode) {
  const auto& labels = VisualModeLabels();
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

int CatCharacterIndex(const std::string& letter) {
  if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'D') return letter[0] - 'A';
  return 0;
}

}  // namespace velton
