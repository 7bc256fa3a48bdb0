// The user-facing texts of the application shell, in one place so the
// messages a user can meet at start-up read consistently.
#pragma once

namespace velton::texts {

inline constexpr const char* kNoExecutablePath = "VELTON.exe の保存場所を取得できません。";
inline constexpr const char* kNoDataFolder =
    "VELTON.exe と同じフォルダ内に data フォルダを作成できません。\n\n"
    "VELTON-Player を書き込み可能なフォルダへ移動してから、もう一度起動してください。";
inline constexpr const char* kAlreadyRunning =
    "VELTONはすでに起動中です。起動が完了してから、もう一度ファイルを開いてください。";
inline constexpr const char* kNoWindowSystem = "ウインドウを初期化できません";
inline constexpr const char* kFatalFault =
    "アプリを継続できないエラーが発生しました。\n%s\n\n詳細はローカルの velton.log "
    "を確認してください。";
inline constexpr const char* kSettingsNotSaved =
    "設定を保存できません。保存先のアクセス権を確認してください。";
inline constexpr const char* kDropToPlay = "ファイル・フォルダをドロップして再生";

}  // namespace velton::texts
