// A second start of the player hands its command-line arguments to the
// process that already serves the same data folder, and ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/forward_payload.h"
#include "platform/instance_channel.h"

namespace velton {

struct Application;

// Marks a message as one of ours; sender and receiver share it.
inline constexpr uint64_t kForwardTag = 0x56454C544F4E0001ULL;
inline constexpr uint32_t kForwardLimit = 2 * 1024 * 1024;
inline constexpr int kForwardAttempts = 40;
inline constexpr std::chrono::milliseconds kForwardPause{75};
inline constexpr std::chrono::milliseconds kForwardTimeout{3000};

// First 8 bytes of SHA-256 over the data folder, as 16 lower-case hex digits.
// Linux file names are case-sensitive, so the folder keeps its letter case.
std::string InstanceKey(const std::string& dataDir);
std::string InstanceName(const std::string& dataDir);
// The channel of the player serving dataDir, in the user's private folder
// for it; the folder's error when there is none to be had.
Result<std::string> InstanceChannelPath(const std::string& dataDir);

// What a second start hands over: its arguments made absolute against its
// own current folder (which the primary does not share), otherwise as given.
std::vector<std::string> ForwardedArguments(const std::vector<std::string>& args);
// The envelope is ours and its size within 1 byte to 2 MiB.
bool AdmitForward(const platform::ForwardHeader& header);

struct ForwardPolicy {
  int Attempts = kForwardAttempts;
  std::chrono::milliseconds Pause = kForwardPause;
  std::chrono::milliseconds Timeout = kForwardTimeout;
};

// Answered once the primary answered; Unanswered after the last failed
// attempt; Stranger at once, with nothing sent, when the process listening
// under the name belongs to another user.
platform::SendOutcome ForwardToPrimary(const std::string& path,
                                       const std::vector<std::string>& args,
                                       const ForwardPolicy& policy = {});

// On the UI thread: what an accepted forward does.
void ReceiveForwarded(Application& app, std::vector<std::string> paths);

// Serves forwarded arguments on the primary's open channel until the
// application context is cancelled; counted in Workers.
void StartForwardingListener(Application& app, const platform::InstanceChannel& channel);

}  // namespace velton
