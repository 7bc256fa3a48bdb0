// What the settings window's controls and keys do: switching tabs, the
// choices and toggles of every page (each saved at once and shown in every
// window), the cache-limit field typed in place, and capturing a new key
// for a shortcut.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velton {

struct Application;
struct Window;

// The action of a hit of the settings screen; the window is repainted
// afterwards, if it is still open (a menu or a question may have run).
void SettingsAction(Application& app, Window& w, const std::string& id);

// Ends the cache-limit edit: stores a valid number (at most 102400) or
// says why it did not. Nothing while no edit runs.
void CommitCacheLimitEdit(Application& app, Window& w);
// The keys of the cache-limit field while it is edited; false when it is not.
bool CacheLimitKeyDown(Application& app, Window& w, uint32_t key, uint32_t mods);
// The key for the shortcut being captured; false when none is.
bool CaptureShortcut(Application& app, Window& w, uint32_t key, uint32_t mods);

// Counts the waveform cache in the background for the cache page.
void CountWaveCache(Application& app, Window& w);

// The default rates the settings offer, slowest first.
const std::vector<double>& DefaultRateChoices();

namespace settings_action_texts {
inline constexpr const char* kLimitPrompt = "数値を入力して Enter で確定、Esc で中止します。";
inline constexpr const char* kLimitInvalid =
    "1以上の数値を入力してください。変更は保存しませんでした。";
inline constexpr const char* kLimitChanged = "キャッシュ上限を %d MB に変更しました。";
inline constexpr const char* kLimitCancelled = "キャッシュ上限の変更を中止しました。";
inline constexpr const char* kCleanAsk =
    "波形キャッシュを消去します。音楽ファイルや再生リストは削除しません。続けますか？";
inline constexpr const char* kCleaned = "波形キャッシュを消去しました。";
inline constexpr const char* kResetAsk = "6つのショートカットを初期設定に戻しますか？";
inline constexpr const char* kResetDone = "初期設定に戻しました。";
inline constexpr const char* kCaptureCancelled = "変更を中止しました。";
inline constexpr const char* kPressAnother = " 別のキーを押してください。";
inline constexpr const char* kKeyChanged = "「%s」を %s に変更しました。";
inline constexpr const char* kNoManual = "説明書（README-JA.html）が見つかりません。";
}  // namespace settings_action_texts

}  // namespace velton
