// The action vocabulary: what a click, a key, a menu entry or a remote
// request asks a window to do, and the operations those actions share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/event.h"

namespace velton {

struct Application;
struct Window;

// Carries out the action with the identifier (the table of identifiers is
// the one the painters register hits with); unknown identifiers do nothing.
// The window is repainted afterwards.
void Action(Application& app, Window& w, const std::string& id);

// Pauses, resumes or starts again, by the window's state; with nothing to
// play it plays the selected row or asks for files.
void TogglePlayback(Application& app, Window& w);
// Seeks to ms, kept inside the track (25 ms short of its end).
void SeekTo(Application& app, Window& w, int64_t ms);
// Clamps to 0.25..3.0 and tells the player.
void SetRate(Application& app, Window& w, double rate);
// Clamps to 0..100, remembers the value as the default of the window's kind
// and tells the player; save also writes the settings.
void SetVolume(Application& app, Window& w, int volume, bool save);
// Takes the selected row off the list; the file stays where it is.
void RemoveSelected(Application& app, Window& w);
// Leaves the window without a track: stops the player and drops the
// waveform and the cover.
void StopAndForget(Window& w);

// The open dialogs for the window h: they open in the folder of its current
// track, else in the folder chosen last in this run, else in the home
// folder. The window may be gone when they return; callers look it up again.
std::vector<std::string> ChooseFiles(Application& app, WindowHandle h, bool subtitles);
std::string ChooseFolder(Application& app, WindowHandle h);
// Asks for files and opens them in the window h (playNew plays them at once);
// asks for a folder and adds it to the window's list. Nothing when the
// window is gone by the time the dialog returns.
void OpenFiles(Application& app, WindowHandle h, bool playNew);
void AddFolder(Application& app, WindowHandle h);

// The rates the rate menu offers, slowest first.
const std::vector<double>& RateChoices();
// The entry of choices within 0.001 of rate, or -1.
int CheckedRate(const std::vector<double>& choices, double rate);

namespace action_texts {
inline constexpr const char* kRatePrefix = "再生速度 ";
inline constexpr const char* kRemoved = "リストから削除しました（元のファイルは残っています）";
inline constexpr const char* kStoppedToStart = "停止 · 再生ボタンで先頭から";
inline constexpr const char* kSorted = "ファイル名の自然順で並べ替えました";
inline constexpr const char* kClearAsk = "再生リストを空にしますか？\n元のファイルは削除しません。";
inline constexpr const char* kCleared = "プレイリストを空にしました";
inline constexpr const char* kNoVideos = "動画はまだありません";
inline constexpr const char* kAddFiles = "ファイルを追加…";
inline constexpr const char* kAddFolder = "フォルダを追加…";
}  // namespace action_texts

}  // namespace velton
