// HTTPS downloads through WinHTTP, the system's client: its certificate
// checks and the user's proxy settings. Redirects are followed here, one by
// one, so that each target can be refused unless it is https.
#include <windows.h>
// after windows.h, which it needs
#include <winhttp.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "base/strings.h"
#include "platform/https.h"
#include "platform/win32/wide.h"

namespace velton::platform {

namespace {

using Clock = std::chrono::steady_clock;

struct handleCloser {
  void operator()(HINTERNET h) const {
    if (h != nullptr) ::WinHttpCloseHandle(h);
  }
};
using Handle = std::unique_ptr<void, handleCloser>;

bool startsWithFold(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualFoldASCII(s.substr(0, prefix.size()), prefix);
}

struct urlParts {
  std::wstring host, path;
  INTERNET_PORT port = 0;
};

bool crack(const std::string& url, urlParts& out) {
  const std::wstring wide = Wide(url);
  URL_COMPONENTS c{};
  c.dwStructSize = sizeof c;
  c.dwSchemeLength = c.dwHostNameLength = c.dwUrlPathLength = c.dwExtraInfoLength = ~0u;
  if (!::WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &c)) return false;
  out.host.assign(c.lpszHostName, c.dwHostNameLength);
  out.path.assign(c.lpszUrlPath, c.dwUrlPathLength);
  out.path.append(c.lpszExtraInfo, c.dwExtraInfoLength);
  if (out.path.empty()) out.path = L"/";
  out.port = c.nPort;
  return !out.host.empty();
}

// A Location header made absolute against the URL it answered.
std::string resolve(const std::string& base, const std::string& location) {
  if (location.find("://") != std::string::npos) return location;
  const size_t hostStart = base.find("://") + 3;
  const size_t pathStart = base.find('/', hostStart);
  const std::string origin = base.substr(0, pathStart);
  if (location.rfind("//", 0) == 0) return base.substr(0, hostStart - 2) + location;
  if (location.rfind('/', 0) == 0) return origin + location;
  std::string dir = pathStart == std::string::npos ? "/" : base.substr(pathStart);
  dir = dir.substr(0, dir.find_first_of("?#"));
  return origin + dir.substr(0, dir.rfind('/') + 1) + location;
}

std::string header(HINTERNET request, DWORD which) {
  DWORD bytes = 0;
  ::WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, nullptr, &bytes,
                        WINHTTP_NO_HEADER_INDEX);
  if (bytes == 0) return {};
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (!::WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &bytes,
                             WINHTTP_NO_HEADER_INDEX))
    return {};
  value.resize(bytes / sizeof(wchar_t));
  return Narrow(value);
}

Error systemError(const char* what) {
  return MakeError(Sprintf("https: %s: %s", what, SystemMessage(::GetLastError()).c_str()));
}

}  // namespace

HttpsOutcome HttpsGet(const Context& ctx, const std::string& url, const HttpsOptions& options,
                      const HttpsHandlers& handlers) {
  HttpsOutcome out;
  if (ctx.Cancelled()) {
    out.Cancelled = true;
    out.Err = MakeError("context canceled");
    return out;
  }
  if (!options.CAFile.empty()) {
    // WinHTTP trusts the system's store alone.
    out.Err = MakeError("https: extra trusted certificates are not supported on Windows");
    return out;
  }
  const Clock::time_point deadline = Clock::now() + options.TotalTimeout;
  Handle session(::WinHttpOpen(Wide(options.UserAgent).c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                               WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) {
    out.Err = systemError("cannot start");
    return out;
  }
  DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  ::WinHttpSetOption(session.get(), WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never);

  // A cancel closes the request in flight, which makes the blocking call
  // in progress return at once with an error.
  std::mutex mu;
  HINTERNET live = nullptr;
  CancelHook abort(ctx, [&] {
    std::lock_guard<std::mutex> lock(mu);
    if (live != nullptr) ::WinHttpCloseHandle(live);
    live = nullptr;
  });
  auto release = [&](HINTERNET h) {
    std::lock_guard<std::mutex> lock(mu);
    if (live == h && h != nullptr) ::WinHttpCloseHandle(h);
    live = nullptr;
  };
  auto fail = [&](Error err) {
    if (ctx.Cancelled()) {
      out.Cancelled = true;
      out.Err = MakeError("context canceled");
    } else if (Clock::now() >= deadline) {
      out.Err = MakeError("https: timed out");
    } else {
      out.Err = err;
    }
    return out;
  };

  std::string current = url;
  for (int redirects = 0;;) {
    if (!startsWithFold(current, "https://")) {
      if (redirects > 0) {
        out.InsecureRedirect = true;
        out.Err = MakeError("https: redirect to a scheme other than https");
      } else {
        out.Err = MakeError("https: only https URLs are fetched: " + current);
      }
      return out;
    }
    urlParts parts;
    if (!crack(current, parts)) {
      out.Err = MakeError("https: bad URL: " + current);
      return out;
    }
    Handle connection(::WinHttpConnect(session.get(), parts.host.c_str(), parts.port, 0));
    if (!connection) return fail(systemError("connect"));
    HINTERNET request =
        ::WinHttpOpenRequest(connection.get(), L"GET", parts.path.c_str(), nullptr,
                             WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE);
    if (request == nullptr) return fail(systemError("request"));
    {
      std::lock_guard<std::mutex> lock(mu);
      live = request;
    }
    if (ctx.Cancelled()) {
      release(request);
      return fail(NoError());
    }
    struct releaser {
      std::function<void()> fn;
      ~releaser() { fn(); }
    } closeRequest{[&] { release(request); }};
    const int connectMS = static_cast<int>(options.ConnectTimeout.count());
    // A body that stalls for the low-speed time is given up.
    const int stallMS = static_cast<int>(options.LowSpeedTime.count() * 1000);
    ::WinHttpSetTimeouts(request, connectMS, connectMS, connectMS, stallMS);
    if (!::WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                              0, 0) ||
        !::WinHttpReceiveResponse(request, nullptr))
      return fail(systemError("request"));

    DWORD status = 0, size = sizeof status;
    ::WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                          WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
    out.Status = static_cast<int>(status);
    const std::string location = header(request, WINHTTP_QUERY_LOCATION);
    if (status >= 300 && status < 400 && status != 304 && !location.empty()) {
      if (++redirects > options.MaxRedirects) {
        out.TooManyRedirects = true;
        out.Err = MakeError("https: too many redirects");
        return out;
      }
      current = resolve(current, location);
      continue;
    }
    if (status != 200) {
      out.Err = MakeError(Sprintf("https: HTTP status %d", out.Status));
      return out;
    }
    int64_t announced = -1;
    const std::string length = header(request, WINHTTP_QUERY_CONTENT_LENGTH);
    if (!length.empty() && length.find_first_not_of("0123456789") == std::string::npos &&
        length.size() < 19)
      announced = std::stoll(length);
    if (handlers.Start) {
      if (Error err = handlers.Start(announced)) {
        out.Err = err;
        return out;
      }
    }
    std::string buffer(64 * 1024, '\0');
    for (;;) {
      if (ctx.Cancelled() || Clock::now() >= deadline) return fail(NoError());
      DWORD n = 0;
      if (!::WinHttpReadData(request, buffer.data(), static_cast<DWORD>(buffer.size()), &n))
        return fail(systemError("read"));
      if (n == 0) return out;
      if (options.MaxBytes >= 0 && out.Received + static_cast<int64_t>(n) > options.MaxBytes) {
        out.OverLimit = true;
        out.Received = options.MaxBytes + 1;
        out.Err = MakeError(Sprintf("https: body larger than %lld bytes",
                                    static_cast<long long>(options.MaxBytes)));
        return out;
      }
      out.Received += n;
      if (handlers.Data) {
        if (Error err = handlers.Data(std::string_view(buffer.data(), n))) {
          out.Err = err;
          return out;
        }
      }
    }
  }
}

}  // namespace velton::platform
