// The player as the desktop's remote control sees it (MPRIS on Linux): the
// window that speaks for the player, the state published for it, and the
// remote's requests turned into the operations clicks and keys use.
#pragma once

#include "base/error.h"
#include "platform/media_remote.h"

namespace velton {

struct Application;
struct Window;

// The video window while it plays, else the music window, else the video
// window; null when neither is open.
Window* RemoteWindow(Application& app);
platform::RemoteState RemoteStateOf(Application& app);
// The track id of the window's present track start; empty without a track.
std::string RemoteTrackID(const Window& w);

// Offers the remote; without a session bus logs one line and goes on.
void StartRemote(Application& app);
// After every change the remote may show; on the UI thread.
void PublishRemote(Application& app);
void StopRemote();

}  // namespace velton
