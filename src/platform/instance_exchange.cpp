/*
 * Moves one incoming message forward by however many bytes each read brings. Want points at the
 * buffer for the current step, and Received adds the count to have, changes step when that part is
 * complete and tells the caller what to send. The two must alternate, because have is the only
 * record of where the next bytes go.
 */
#include "platform/instance_exchange.h"

namespace velton::platform {

char* ForwardReceipt::Want(size_t& room) {
  switch (step) {
    case Step::Header:
      room = kForwardHeaderBytes - have;
      return head + have;
    case Step::Payload:
      room = payload.size() - have;
      return payload.data() + have;
    case Step::Confirm:
      room = 1;
      return sink;
    case Step::Linger:
      break;
  }
  room = sizeof sink;
  return sink;
}

ForwardReceipt::Next ForwardReceipt::Received(
    size_t n, const std::function<bool(const ForwardHeader&)>& admit,
    const std::function<Delivery(std::string_view)>& accept) {
  switch (step) {
    case Step::Header: {
      have += n;
      if (have < kForwardHeaderBytes) return Next::More;
      const ForwardHeader h = DecodeForwardHeader(head);
      if (!admit(h)) break;
      // Only admit limits Size before this much memory is taken. The buffer gets its full length
      // now, so Want can hand out the unfilled rest.
      payload.assign(h.Size, '\0');
      have = 0;
      step = Step::Payload;
      if (h.Size > 0) return Next::More;
      n = 0;  // an empty payload is complete already
      [[fallthrough]];
    }
    case Step::Payload: {
      have += n;
      if (have < payload.size()) return Next::More;
      delivery = accept(payload);
      if (!delivery) break;
      payload = std::string();
      step = Step::Confirm;
      return Next::Answer;
    }
    case Step::Confirm:
      // A read count of 0 lands here too and finishes without running delivery.
      if (n == 1 && sink[0] == kForwardConfirmed) delivery();
      return Next::Done;
    case Step::Linger:
      return Next::More;
  }
  payload = std::string();
  step = Step::Linger;
  return Next::Refuse;
}

}  // namespace velton::platform
