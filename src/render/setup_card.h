// The card that stands over a player screen until the playback engine is
// ready: what the engine is, how to get it, and the button that prepares it.
#pragma once

#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

// Centred in b; registers the "setup" hit.
void Setup(Painter& p, const Application& app, Window& w, Box b);

namespace setup_texts {
inline constexpr const char* kTitle = "はじめに、再生エンジンを準備";
inline constexpr const char* kDownloadNote =
    "VLCの再生エンジンを使用します。\n初回のみ公式サーバーから約80MBを取得します。";
// Where the system's packages supply the engine there is nothing to fetch:
// the card names what to install, and the button looks for it again.
inline constexpr const char* kPackagesNote =
    "VLCの再生エンジンを使用します。次のパッケージをインストールしてください。\n"
    "libvlc5 vlc-plugin-base vlc-plugin-video-output";
inline constexpr const char* kPrepare = "再生エンジンを準備する";
inline constexpr const char* kPreparing = "準備しています…";
}  // namespace setup_texts

}  // namespace velton
