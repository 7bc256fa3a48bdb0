// The music window's screen: the main card with the cover, the track texts,
// the waveform, the transport and the volume, rate and fullscreen controls,
// beside the playlist card. Drawn by the full paint, which also publishes
// the cover, waveform and list boxes the region repaint and the pointer use.
#pragma once

#include <cstdint>

#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

// The visualizer's dark ground where it has no picture.
inline constexpr uint32_t kVisualDark = 0xFF070C17;

// The whole screen in a client area of width x height window units, without
// the title bar and the footer, which the full paint draws around it.
void Music(Painter& p, Application& app, Window& w, double width, double height);
// The play/pause disc with previous and next, plus shuffle and repeat when
// not compact.
void Transport(Painter& p, Window& w, bool compact, Box b);
// The visualizer's panel while it has nothing to show.
void EmptyVisualizer(Painter& p, Box b);
// The playlist card's content; the card's background is the screen's.
void Playlist(Painter& p, Window& w, Box card);

namespace music_texts {
inline constexpr const char* kWaveRefining = "波形を高速解析中…";
inline constexpr const char* kWaveAnalysing = "波形を解析しています…";
inline constexpr const char* kWaveUnavailable = "波形を表示できません · シークは利用できます";
inline constexpr const char* kSeekTip = "波形をクリック・ドラッグして再生位置を変更";
inline constexpr const char* kToggleTip = "再生 / 一時停止";
inline constexpr const char* kPreviousTip = "前の曲 / 動画";
inline constexpr const char* kNextTip = "次の曲 / 動画";
inline constexpr const char* kShuffleTip = "シャッフル";
inline constexpr const char* kRepeatTips[] = {"リピート: オフ", "リピート: すべて",
                                              "リピート: 1曲"};
inline constexpr const char* kFullscreenTip = "ビジュアライザーを全画面表示  ";
inline constexpr const char* kVisualWaitsForEngine =
    "再生エンジンの準備後に表示します。Escで通常画面へ戻れます。";
}  // namespace music_texts

}  // namespace velton
