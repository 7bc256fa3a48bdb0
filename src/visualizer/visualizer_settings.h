// The visualizer's page of the settings window: its rows, controls and
// closing paragraph. The "vis:" hits it registers are handled by
// VisualizerAction.
#pragma once

#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

// x and width: the content column; right: the window's width (controls are
// placed from the right edge). All in window units.
void VisualizerSettings(Painter& p, const Application& app, Window& w, double x, double width,
                        double right);

namespace visualizer_texts {
inline constexpr const char* kPageNote =
    "一時停止中は静止。OFF・最小化時は処理を停止。\n"
    "ローカル音声のみ解析し、追加データはメモリ内だけに保存します。";
}  // namespace visualizer_texts

}  // namespace velton
