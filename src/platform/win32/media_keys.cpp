// The desktop's remote control on Windows. The system's media transport
// controls (the overlay and lock-screen panel) are a WinRT interface that
// MinGW-w64 does not declare, so this build offers the keyboard's media
// keys instead: play/pause, stop, next and previous, registered as hot keys
// for the whole session on a message-only window of the UI thread, so they
// reach the player in the background too. A key another program holds
// already stays with that program. The published state is kept but has no
// one to read it: nothing outside lists the player's track.
#include "platform/win32/media_keys.h"

#include "platform/win32/wide.h"

namespace velton::platform {

namespace {

struct mediaKeys {
  HWND window = nullptr;
  RemoteHandler handler;
  RemoteState state;
};

mediaKeys& keys() {
  static mediaKeys k;  // the UI thread's alone
  return k;
}

constexpr UINT kKeys[] = {VK_MEDIA_PLAY_PAUSE, VK_MEDIA_STOP, VK_MEDIA_NEXT_TRACK,
                          VK_MEDIA_PREV_TRACK};

LRESULT CALLBACK keysProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_HOTKEY) {
    // The hot key's id is its virtual-key code.
    const auto kind = MediaKeyCommand(static_cast<UINT>(wp));
    if (kind && keys().handler) {
      RemoteCommand command;
      command.Kind = *kind;
      (void)keys().handler(command);  // a refusal changes nothing; nobody to tell
    }
    return 0;
  }
  return ::DefWindowProcW(window, msg, wp, lp);
}

}  // namespace

std::optional<RemoteKind> MediaKeyCommand(UINT virtualKey) {
  switch (virtualKey) {
    case VK_MEDIA_PLAY_PAUSE:
      return RemoteKind::PlayPause;
    case VK_MEDIA_STOP:
      return RemoteKind::Stop;
    case VK_MEDIA_NEXT_TRACK:
      return RemoteKind::Next;
    case VK_MEDIA_PREV_TRACK:
      return RemoteKind::Previous;
    default:
      return std::nullopt;
  }
}

Error StartMediaRemote(RemoteHandler handler) {
  mediaKeys& k = keys();
  if (k.window != nullptr) StopMediaRemote();
  HINSTANCE module = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = keysProc;
  wc.hInstance = module;
  wc.lpszClassName = kMediaKeysClass;
  if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return LastError("media keys: window class", "");
  }
  k.window = ::CreateWindowExW(0, kMediaKeysClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               module, nullptr);
  if (k.window == nullptr) return LastError("media keys: window", "");
  int registered = 0;
  for (const UINT vk : kKeys) {
    if (::RegisterHotKey(k.window, static_cast<int>(vk), MOD_NOREPEAT, vk)) ++registered;
  }
  if (registered == 0) {
    ::DestroyWindow(k.window);
    k.window = nullptr;
    return MakeError("media keys: every one is held by another program");
  }
  k.handler = std::move(handler);
  return NoError();
}

void PublishMediaRemote(const RemoteState& state) {
  keys().state = state;
}

void StopMediaRemote() {
  mediaKeys& k = keys();
  k.handler = nullptr;
  if (k.window == nullptr) return;
  for (const UINT vk : kKeys)
    ::UnregisterHotKey(k.window, static_cast<int>(vk));
  ::DestroyWindow(k.window);
  k.window = nullptr;
}

}  // namespace velton::platform
