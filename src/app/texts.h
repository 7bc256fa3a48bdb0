// The user-facing texts of the application shell, in one place so the
// messages a user can meet at start-up read consistently.
#pragma once

#include <string>
#include <string_view>

namespace velton::texts {

inline constexpr const char* kNoExecutablePath = "VELTON.exe の保存場所を取得できません。";
// %s: the executable's file name, then the name of its folder ("VELTON.exe"
// and "VELTON-Player" as shipped for Windows); see NoDataFolder.
inline constexpr const char* kNoDataFolder =
    "%s と同じフォルダ内に data フォルダを作成できません。\n\n"
    "%s を書き込み可能なフォルダへ移動してから、もう一度起動してください。";
std::string NoDataFolder(std::string_view exePath);
inline constexpr const char* kAlreadyRunning =
    "VELTONはすでに起動中です。起動が完了してから、もう一度ファイルを開いてください。";
// %s: what was wrong with the folder (the system's own words).
inline constexpr const char* kInstanceFolderUnsafe =
    "起動中のプレーヤーを確かめるためのフォルダを安全に使えません。\n\n%s\n\n"
    "このフォルダはあなた専用で、ほかのユーザーが書き込めない必要があります。"
    "フォルダを削除するか、XDG_RUNTIME_DIR を正しく設定してから、もう一度起動してください。";
// %s: the channel's path.
inline constexpr const char* kInstanceHeldByStranger =
    "別のユーザーのプロセスが、起動中のプレーヤーの受け口（%s）を使っています。\n\n"
    "ファイルは渡していません。このプロセスを終了してから、もう一度起動してください。";
inline constexpr const char* kNoWindowSystem = "ウインドウを初期化できません";
inline constexpr const char* kFatalFault =
    "アプリを継続できないエラーが発生しました。\n%s\n\n詳細はローカルの velton.log "
    "を確認してください。";
inline constexpr const char* kSettingsNotSaved =
    "設定を保存できません。保存先のアクセス権を確認してください。";
inline constexpr const char* kDropToPlay = "ファイル・フォルダをドロップして再生";

// Engine preparation.
inline constexpr const char* kPreparing = "再生エンジンを準備しています…";
inline constexpr const char* kDownloadConsent =
    "音楽・動画の再生に、VLCの再生エンジンが必要です。\n\n"
    "VideoLAN公式配布元から約80MBをダウンロードして、ユーザー専用フォルダに展開します。\n"
    "管理者権限は不要です。ファイルの関連付けは変更しません。\n\n"
    "ダウンロードして準備しますか？";
inline constexpr const char* kPrepareLater = "準備はあとから開始できます";
inline constexpr const char* kPrepareFailed = "準備に失敗しました。もう一度お試しください。";
inline constexpr const char* kPrepareFailedBox =
    "再生エンジンを準備できませんでした。\n\n%s\n\nネット接続を確認して再試行するか、"
    "64bit版のVLCをインストールしてVELTONを再起動してください。";
// Linux takes the engine from the distribution instead of downloading it.
inline constexpr const char* kEngineMissing =
    "再生エンジン（VLC）が見つかりませんでした。\n\n"
    "次のパッケージをインストールしてから、もう一度ファイルを開いてください。\n"
    "sudo apt install libvlc5 vlc-plugin-base vlc-plugin-video-output libvlc-bin";
inline constexpr const char* kEngineMissingLog =
    "no engine found (libvlc5 and its plugins are not installed)";

// Opening.
inline constexpr const char* kReadingFiles = "ファイルを読み込んでいます…";
inline constexpr const char* kFilesAdded = "%d ファイルを追加しました · リストは終了時に消去";
inline constexpr const char* kMusicOpened =
    "音楽を開きました · プレイリストへの自動追加は設定から変更できます";
inline constexpr const char* kLimitReached = "最大10,000件まで読み込みました";
inline constexpr const char* kSomeUnreadable = " · 一部の項目は読み取れませんでした";
// An open that found nothing to play says what it met. The sub-folder advice
// only when sub-folders were left unread.
inline constexpr const char* kNothingPlayable =
    "再生できる拡張子のファイルが見つかりませんでした。\nフォルダ内のさらに下の階層も読み込む場合は"
    "、"
    "設定で「サブフォルダも読み込む」をオンにしてください。";
inline constexpr const char* kNoPlayableFiles =
    "再生できる拡張子のファイルが見つかりませんでした。";
inline constexpr const char* kOnlyLinks =
    "リンクしか見つかりませんでした。\n"
    "リンクは読み込まないため、リンク先のファイルやフォルダを直接開いてください。";
inline constexpr const char* kNotFound =
    "ファイル・フォルダが見つかりませんでした。\n移動または削除されていないか確認してください。";
inline constexpr const char* kCannotRead =
    "ファイル・フォルダを読み取れませんでした。\nアクセス権を確認してください。";
// Appended when some of what was given could not be read beside the reason.
inline constexpr const char* kSomeNotRead = "\n\n一部の項目は読み取れませんでした。";

// Playback.
inline constexpr const char* kLoading = "読み込み中…";
inline constexpr const char* kPlayingPrefix = "再生中 · ";
inline constexpr const char* kPlayingSuffix = " で一時停止";
inline constexpr const char* kPaused = "一時停止";
inline constexpr const char* kStopped = "停止";
inline constexpr const char* kEnded = "再生が終了しました · 再生ボタンで先頭から";

}  // namespace velton::texts
