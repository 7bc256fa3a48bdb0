// The remote control without a desktop: the state the application
// publishes is kept for the test to read, and the test sends the commands
// a desktop client would.
#include "platform/headless/headless.h"
#include "platform/media_remote.h"

namespace velton::platform {

namespace {

struct HeadlessRemote {
  bool running = false;
  bool unavailable = false;
  RemoteHandler handler;
  RemoteState state;
  int publications = 0;
};

HeadlessRemote& remote() {
  static HeadlessRemote r;
  return r;
}

}  // namespace

Error StartMediaRemote(RemoteHandler handler) {
  HeadlessRemote& r = remote();
  if (r.unavailable) return MakeError("no session bus: none in the headless platform");
  r.running = true;
  r.handler = std::move(handler);
  return NoError();
}

void PublishMediaRemote(const RemoteState& state) {
  HeadlessRemote& r = remote();
  if (!r.running) return;
  r.state = state;
  ++r.publications;
}

void StopMediaRemote() {
  HeadlessRemote& r = remote();
  r.running = false;
  r.handler = nullptr;
}

}  // namespace velton::platform

namespace velton::headless {

bool RemoteRunning() {
  return platform::remote().running;
}

platform::RemoteState PublishedRemote() {
  return platform::remote().state;
}

int RemotePublications() {
  return platform::remote().publications;
}

Error SendRemote(const platform::RemoteCommand& command) {
  auto& r = platform::remote();
  if (!r.running || !r.handler) return MakeError("the remote is not running");
  return r.handler(command);
}

void MakeRemoteUnavailable() {
  platform::remote().unavailable = true;
}

void ResetRemote() {
  platform::remote() = {};
}

}  // namespace velton::headless
