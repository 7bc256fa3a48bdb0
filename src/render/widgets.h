// The drawn widgets every screen is made of: icons, buttons, pills,
// toggles, sliders, the title bar, the volume bar and the status footer.
// Interactive widgets register their hit (id, box, tooltip) as they paint;
// hover and focus come from the window's fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "render/painter.h"

namespace velton {

struct Window;

// The accent colours of the theme and accent now chosen.
uint32_t accent();
uint32_t accentDim();
uint32_t accentBorder();

// The folder of the optional icon images beside the executable; empty
// without an application.
std::string IconFolder();

// A vector icon drawn from fractions of the box; an unknown name draws nothing.
void Icon(Painter& p, std::string_view name, uint32_t colour, Box b);

void Button(Painter& p, Window& w, const std::string& id, std::string_view icon,
            const std::string& tip, bool active, Box b);
void Pill(Painter& p, Window& w, const std::string& id, const std::string& label, Box b);
void Toggle(Painter& p, Window& w, const std::string& id, bool on, Box b);
void Slider(Painter& p, Window& w, const std::string& id, Box b, double value);
// The 54-unit title bar across the window's width.
void Title(Painter& p, Window& w, double width);
void VolumeBar(Painter& p, Window& w, Box b);
void Footer(Painter& p, Window& w, Box b);

// The cover placeholder: gradient, disc, rings, the music note and the name.
void ArtPlaceholder(Painter& p, Box b);

namespace widget_texts {
inline constexpr const char* kToggleTip = "切り替え";
inline constexpr const char* kSliderTip = "クリック・ドラッグで調整";
inline constexpr const char* kOpenTip = "ファイルを開く  Ctrl+O";
inline constexpr const char* kSettingsTip = "設定  Ctrl+,";
inline constexpr const char* kMinTip = "最小化";
inline constexpr const char* kMaxTip = "最大化 / 元の大きさ";
inline constexpr const char* kCloseTip = "閉じる";
inline constexpr const char* kMuteTip = "ミュート";
inline constexpr const char* kSettingsName = "設定";
inline constexpr const char* kReady = "LOCAL MEDIA · 1.0.0";
inline constexpr const char* kFirstSetup = "初回セットアップ";
}  // namespace widget_texts

}  // namespace velton
