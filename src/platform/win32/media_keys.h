// The keyboard's media keys as the Windows build's remote control.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/media_remote.h"

namespace velton::platform {

// The command a media key stands for; none for any other key.
std::optional<RemoteKind> MediaKeyCommand(UINT virtualKey);

// The window class that receives the keys, for finding the window in tests.
inline constexpr const wchar_t* kMediaKeysClass = L"VeltonPlayer.MediaKeys.v1";

}  // namespace velton::platform
