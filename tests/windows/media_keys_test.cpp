// The Windows remote control: the media keys and the commands they give.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/media_remote.h"
#include "platform/win32/media_keys.h"

namespace velton {
namespace {

using platform::RemoteKind;

// Keys without a command are listed with std::nullopt, so the table also proves that space and
// volume up stay unclaimed.
TEST(MediaKeysTest, EachMediaKeyGivesItsCommandAndNoOtherKeyDoes) {
  struct Case {
    UINT vk;
    std::optional<RemoteKind> kind;
  } cases[] = {
      {VK_MEDIA_PLAY_PAUSE, RemoteKind::PlayPause},
      {VK_MEDIA_STOP, RemoteKind::Stop},
      {VK_MEDIA_NEXT_TRACK, RemoteKind::Next},
      {VK_MEDIA_PREV_TRACK, RemoteKind::Previous},
      {VK_SPACE, std::nullopt},
      {VK_VOLUME_UP, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::MediaKeyCommand(c.vk), c.kind) << c.vk;
  }
}

// The handler is driven by messages sent to the remote's own window, so no real key press is
// needed.
TEST(MediaKeysTest, APressedKeyReachesTheHandlerUntilTheRemoteStops) {
  std::vector<RemoteKind> got;
  const Error err = platform::StartMediaRemote([&](const platform::RemoteCommand& c) {
    got.push_back(c.Kind);
    return NoError();
  });
  // A refused start skips the test, since without registered keys there is nothing to check.
  if (err) GTEST_SKIP() << "no hot keys here: " << err.text;
  // A message-only window is not found among the top-level windows; HWND_MESSAGE as the parent
  // makes the search reach it.
  HWND window = ::FindWindowExW(HWND_MESSAGE, nullptr, platform::kMediaKeysClass, nullptr);
  ASSERT_NE(window, nullptr);
  // As the system delivers a hot key: its id, which is the key's code.
  ::SendMessageW(window, WM_HOTKEY, VK_MEDIA_NEXT_TRACK, 0);
  ::SendMessageW(window, WM_HOTKEY, VK_MEDIA_PLAY_PAUSE, 0);
  ::SendMessageW(window, WM_HOTKEY, 12345, 0);
  // The id 12345 belongs to no media key, so it must leave no third entry.
  EXPECT_EQ(got, (std::vector<RemoteKind>{RemoteKind::Next, RemoteKind::PlayPause}));
  platform::PublishMediaRemote({});
  platform::StopMediaRemote();
  EXPECT_EQ(::FindWindowExW(HWND_MESSAGE, nullptr, platform::kMediaKeysClass, nullptr), nullptr);
}

}  // namespace
}  // namespace velton
