// The settings window's screen: the side bar of five tabs, the heading and
// content of the chosen tab, and the foot with the way back to the player.
// Every control registers its hit as it is drawn; what the hits do is the
// settings actions'.
#pragma once

#include <string>
#include <vector>

#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

inline constexpr int kSettingsTabs = 5;

// The whole screen below the title bar in a client area of width x height
// window units.
void Settings(Painter& p, Application& app, Window& w, double width, double height);

// The pill and menu labels of the theme and accent choices.
const std::vector<std::string>& ThemePillLabels();
const std::vector<std::string>& ThemeMenuLabels();
const std::vector<std::string>& AccentLabels();

// Where the about and cache pages say the player keeps its files: beside
// the executable, or the folder it moved to.
std::string DataFolderNote(const std::string& dataDir, const std::string& exeDir);

namespace settings_texts {
inline constexpr const char* kTabLabels[kSettingsTabs] = {
    "一般 / 再生", "ショートカット", "キャッシュ", "このアプリについて", "ビジュアライザー"};
inline constexpr const char* kHeadings[kSettingsTabs] = {
    "シンプルに、心地よく。", "いつもの操作を、あなたのキーで。", "キャッシュを自動で整理。",
    "VELTON Player", "音楽を、目でも楽しむ。"};
inline constexpr const char* kAutoSaved = "設定は自動で保存されます。";
inline constexpr const char* kBack = "プレイヤーに戻る";
inline constexpr const char* kShortcutsLead =
    "項目をクリックしてから、割り当てたいキーを押してください。";
inline constexpr const char* kShortcutsHint =
    "Ctrl / Alt / Shift の組み合わせにも対応します。Escで変更を中止。";
inline constexpr const char* kPressAKey = "キーを押してください…";
inline constexpr const char* kBindTip = "クリックしてキーを変更";
inline constexpr const char* kResetKeys = "ショートカットを初期設定に戻す";
inline constexpr const char* kCacheTitle = "波形キャッシュ";
inline constexpr const char* kCacheAbout =
    "一度解析した曲の波形を保存して、次回すぐ表示するためのデータです。\n"
    "上限を超えた場合は、最近使っていない古いキャッシュから自動で削除します。";
inline constexpr const char* kCacheUsage = "現在の使用量";
inline constexpr const char* kCacheUsageValue = "%s · %dファイル";
inline constexpr const char* kCacheCounting = "計算中…";
inline constexpr const char* kAutoClean = "自動削除";
inline constexpr const char* kAutoCleanNote = "上限を超えたら古い波形から整理します。";
inline constexpr const char* kCacheLimit = "キャッシュ上限";
inline constexpr const char* kCacheLimitNote =
    "削除後は上限の約80%まで減らし、頻繁な削除を避けます。";
inline constexpr const char* kCacheLimitTip = "クリックして容量を数値入力";
inline constexpr const char* kCleanCache = "今すぐ波形キャッシュを消去";
inline constexpr const char* kOpenData = "dataフォルダを開く";
inline constexpr const char* kAutoOn = "自動整理: ON";
inline constexpr const char* kAutoOff = "自動整理: OFF（自動削除しません）";
inline constexpr const char* kDataBeside =
    "設定・キャッシュ・ログは実行ファイルと同じ場所の data/ に保存します。";
inline constexpr const char* kDataElsewhere = "設定・キャッシュ・ログは %s に保存します。";
inline constexpr const char* kAboutLine = "%s · version %s · RF-M2";
inline constexpr const char* kAboutText =
    "音楽と映像は、それぞれ専用のウインドウで。\n"
    "余計な機能を増やさず、ローカルのファイルを気軽に楽しむプレイヤーです。";
inline constexpr const char* kEngine = "再生エンジン";
inline constexpr const char* kEngineNotReady = "準備されていません";
inline constexpr const char* kKept = "保存される情報";
inline constexpr const char* kKeptText =
    "設定と、波形表示を速くするためのキャッシュのみ。\n"
    "再生リスト・再生履歴は保存しません。\n"
    "ジャケットのインターネット検索・広告・解析送信は行いません。";
inline constexpr const char* kLicense = "ライセンス / 説明書";
inline constexpr const char* kSpaceNote = " = 再生 / 一時停止。完全な停止は動画の■から。";
}  // namespace settings_texts

}  // namespace velton
