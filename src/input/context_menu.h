// The right-button menus of the player windows: the playlist row menu, the
// window menus, and the subtitle and audio track menus the player fills.
#pragma once

#include <vector>

#include "engine/native_player.h"

namespace velton {

struct Application;
struct Window;

// Right button released at (x, y) in window units.
void ContextMenu(Application& app, Window& w, double x, double y);
// The player's answer to a track list request from the window menu.
void ShowTrackMenu(Application& app, Window& w, bool subtitles,
                   const std::vector<TrackChoice>& choices);

namespace menu_texts {
inline constexpr const char* kPlayRow = "この曲を再生";
inline constexpr const char* kRemoveRow = "リストから削除（元ファイルは残す）";
inline constexpr const char* kOpenFolder = "ファイルのあるフォルダを開く";
inline constexpr const char* kOpenFile = "ファイルを開く…";
inline constexpr const char* kAddFolder = "フォルダを追加…";
inline constexpr const char* kOpenSubtitles = "字幕ファイルを開く…";
inline constexpr const char* kSubtitleTracks = "字幕トラックを選ぶ";
inline constexpr const char* kAudioTracks = "音声トラックを選ぶ";
inline constexpr const char* kTopmost = "常に最前面";
inline constexpr const char* kSettings = "設定";
inline constexpr const char* kTrackOff = "無効";
inline constexpr const char* kNoTracks = "選択できるトラックがありません";
}  // namespace menu_texts

}  // namespace velton
