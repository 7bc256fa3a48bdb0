/*
 * Carries the arguments of a later start to the process already serving the data folder. The
 * channel's name comes from a hash of dataDir, so both sides must spell the folder identically to
 * meet. ForwardToPrimary encodes and sends, retrying while unanswered; on the other side the
 * listener checks the header, decodes on a worker and posts the list to ReceiveForwarded on the UI
 * thread.
 */
#include "app/forwarding.h"

#include <thread>

#include "app/application.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "platform/path_rules.h"
#include "platform/sha256.h"

namespace velton {

std::string InstanceKey(const std::string& dataDir) {
  const auto digest = platform::Sha256(dataDir);
  static const char* hex = "0123456789abcdef";
  std::string key;
  for (int i = 0; i < 8; ++i) {
    // High half first: the byte 0xA7 adds "a7".
    key += hex[digest[i] >> 4];
    key += hex[digest[i] & 15];
  }
  return key;
}

std::string InstanceName(const std::string& dataDir) {
  return "VELTONPlayer-" + InstanceKey(dataDir);
}

Result<std::string> InstanceChannelPath(const std::string& dataDir) {
  auto folder = platform::InstanceFolder();
  if (!folder.ok()) return folder;
  return {JoinPath(folder.value, InstanceName(dataDir)), NoError()};
}

std::vector<std::string> ForwardedArguments(const std::vector<std::string>& args) {
  std::vector<std::string> out;
  out.reserve(args.size());
  for (const auto& a : args) {
    // Not cleaned: "a/../b" through a linked folder must keep its meaning.
    auto full = a.empty() ? Result<std::string>{a, NoError()} : platform::FullPath(a);
    // An argument that cannot be made absolute goes as given, so the list keeps its count and
    // order.
    out.push_back(full.ok() ? std::move(full.value) : a);
  }
  return out;
}

bool AdmitForward(const platform::ForwardHeader& header) {
  return header.Tag == kForwardTag && header.Size >= 1 && header.Size <= kForwardLimit;
}

platform::SendOutcome ForwardToPrimary(const std::string& path,
                                       const std::vector<std::string>& args,
                                       const ForwardPolicy& policy) {
  const std::string payload = EncodeForwardPayload(args);
  const platform::ForwardHeader header{kForwardTag, static_cast<uint32_t>(payload.size())};
  // The pause falls only between attempts: the default 40 attempts have 39 pauses of 75 ms, about
  // 2.9 s besides the sending itself.
  for (int attempt = 1; attempt <= policy.Attempts; ++attempt) {
    const auto sent = platform::SendToInstance(path, header, payload, policy.Timeout);
    // A stranger will not go away by asking again.
    if (sent != platform::SendOutcome::Unanswered) return sent;
    if (attempt < policy.Attempts) std::this_thread::sleep_for(policy.Pause);
  }
  return platform::SendOutcome::Unanswered;
}

void ReceiveForwarded(Application& app, std::vector<std::string> paths) {
  Diag("forwarded %zu paths", paths.size());
  if (!paths.empty()) {
    OpenPaths(app, std::move(paths), 0, true);
    return;
  }
  // A start without arguments just brings forward the first window that is neither Settings nor
  // closing.
  for (auto& [h, w] : app.Windows) {
    if (w->Kind != MediaKind::Settings && !w->Closing) {
      Activate(*w);
      return;
    }
  }
}

void StartForwardingListener(Application& app, const platform::InstanceChannel& channel) {
  app.Workers.Go([&app, open = channel] {
    // The captured copy is const inside this lambda, so serving works on a local one.
    platform::InstanceChannel served = open;
    platform::ServeInstanceChannel(
        served, app.Ctx, AdmitForward,
        [&app](std::string_view payload) -> platform::Delivery {
          auto paths = DecodeForwardPayload(payload);
          // A payload that does not decode yields an empty Delivery. Otherwise nothing is posted
          // until the returned closure is run.
          if (!paths) return {};
          return [&app, list = std::move(*paths)]() mutable {
            postUI([&app, list = std::move(list)]() mutable {
              ReceiveForwarded(app, std::move(list));
            });
          };
        },
        kForwardTimeout);
  });
}

}  // namespace velton
