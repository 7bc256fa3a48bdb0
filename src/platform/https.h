// HTTPS downloads, supplied by the platform's HTTP client. Certificates are
// always checked; a transfer is bound to a cancellable context and stops
// within about a second of its cancellation.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/context.h"
#include "base/error.h"

namespace velton::platform {

struct HttpsOptions {
  std::string UserAgent;
  // A file of extra trusted certificates in PEM form; empty trusts the
  // system's store alone.
  std::string CAFile;
  int MaxRedirects = 8;
  std::chrono::milliseconds ConnectTimeout{30'000};
  std::chrono::milliseconds TotalTimeout{20 * 60 * 1000};
  // A transfer slower than LowSpeedBytes per second for LowSpeedTime is
  // given up: a server that stalls mid-body must not hold the task for the
  // whole total time-out.
  int64_t LowSpeedBytes = 1;
  std::chrono::seconds LowSpeedTime{60};
  // The body is cut off after MaxBytes plus one byte; negative for no limit.
  int64_t MaxBytes = -1;
  // Tests: act as a client library that has no scheme restriction of its
  // own, so the client's own refusal of other schemes is what is seen.
  bool WithoutSchemeOption = false;
};

// What happened to one GET. Err is set for every outcome but a complete
// body with status 200.
struct HttpsOutcome {
  Error Err;
  int Status = 0;
  int64_t Received = 0;    // body bytes handed to the sink
  bool Cancelled = false;  // the context was cancelled
  bool OverLimit = false;  // more than MaxBytes arrived
  bool TooManyRedirects = false;
  bool InsecureRedirect = false;  // a redirect to anything but https
};

struct HttpsHandlers {
  // Once, before the first block of a 200 response, with the length the
  // server announced (-1 when none). An error stops the transfer.
  std::function<Error(int64_t announced)> Start;
  // Each block of the body in order. An error stops the transfer.
  std::function<Error(std::string_view block)> Data;
};

// GET url. Only a final status of 200 delivers a body; any other status
// ends the transfer with Status set and Err saying which.
HttpsOutcome HttpsGet(const Context& ctx, const std::string& url, const HttpsOptions& options,
                      const HttpsHandlers& handlers);

}  // namespace velton::platform
