// The exchange every platform's instance channel carries, whatever moves
// the bytes: the sender writes the 12-byte header and the payload; the
// receiver answers one byte; after a 1 the sender confirms with one byte of
// its own, and only that confirmation lets the message take effect. A
// sender that timed out has closed its end instead, so what it sent is
// dropped and its next attempt is the only one that counts.
#pragma once

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "platform/instance_channel.h"

namespace velton::platform {

inline constexpr size_t kForwardHeaderBytes = 12;
inline constexpr char kForwardRefused = 0;
inline constexpr char kForwardAccepted = 1;
inline constexpr char kForwardConfirmed = 1;
// After a refusal the connection stays open this long for the sender to
// read the answer before it is closed, which could otherwise make the
// sender's writes fail (or the answer vanish) before it is read.
inline constexpr auto kForwardLinger = std::chrono::milliseconds(200);

// The header (tag, then size, in the machine's byte order: both ends are
// the same program) followed by the payload.
inline std::string EncodeForwardMessage(const ForwardHeader& header, std::string_view payload) {
  std::string message(kForwardHeaderBytes, '\0');
  std::memcpy(message.data(), &header.Tag, 8);
  std::memcpy(message.data() + 8, &header.Size, 4);
  message.append(payload);
  return message;
}

inline ForwardHeader DecodeForwardHeader(const char* head) {
  ForwardHeader h;
  std::memcpy(&h.Tag, head, 8);
  std::memcpy(&h.Size, head + 8, 4);
  return h;
}

// One sender's message as the receiver reads it, whatever moves the bytes:
// the reader fills Want() and reports the count to Received, which says
// what to do next.
struct ForwardReceipt {
  enum class Step { Header, Payload, Confirm, Linger };
  enum class Next {
    More,    // read on
    Refuse,  // answer 0; what the sender still writes is read and dropped
    Answer,  // answer 1 and wait for the confirmation
    Done,    // finished with: a confirmed message has been delivered
  };

  Step step = Step::Header;
  char head[kForwardHeaderBytes] = {};
  size_t have = 0;
  std::string payload;
  Delivery delivery;
  char sink[256] = {};

  // Where the present step's next bytes go, and at most how many.
  char* Want(size_t& room);
  Next Received(size_t n, const std::function<bool(const ForwardHeader&)>& admit,
                const std::function<Delivery(std::string_view)>& accept);
};

}  // namespace velton::platform
