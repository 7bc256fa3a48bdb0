// HTTPS downloads through WinHTTP, the system's client: its certificate
// checks and the user's proxy settings. Redirects are followed here, one by
// one, so that each target can be refused unless it is https. Extra trusted
// certificates (a test's own server) are trusted by this client alone: the
// system's stores are never changed.
#include <windows.h>
// after windows.h, which it needs
#include <wincrypt.h>
#include <winhttp.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "base/strings.h"
#include "platform/files.h"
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

struct storeCloser {
  void operator()(HCERTSTORE s) const {
    if (s != nullptr) ::CertCloseStore(s, 0);
  }
};
using Store = std::unique_ptr<void, storeCloser>;

// The certificates of a PEM file in a store of this client's own.
Result<Store> loadCertificates(const std::string& path) {
  auto text = ReadFileLimited(path, 1 << 20);
  if (!text.ok()) return {nullptr, text.err};
  Store store(::CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr));
  if (!store) return {nullptr, systemError("certificate store")};
  constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
  constexpr std::string_view kEnd = "-----END CERTIFICATE-----";
  int added = 0;
  for (size_t at = text.value.find(kBegin); at != std::string::npos;
       at = text.value.find(kBegin, at + kBegin.size())) {
    const size_t end = text.value.find(kEnd, at);
    if (end == std::string::npos) break;
    const std::string pem = text.value.substr(at, end + kEnd.size() - at);
    DWORD size = 0;
    if (!::CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()),
                                CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr)) {
      continue;
    }
    std::string der(size, '\0');
    if (::CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()),
                               CRYPT_STRING_BASE64HEADER, reinterpret_cast<BYTE*>(der.data()),
                               &size, nullptr, nullptr) &&
        ::CertAddEncodedCertificateToStore(store.get(), X509_ASN_ENCODING,
                                           reinterpret_cast<const BYTE*>(der.data()), size,
                                           CERT_STORE_ADD_REPLACE_EXISTING, nullptr)) {
      ++added;
    }
  }
  if (added == 0) return {nullptr, MakeError("https: no certificate in " + path)};
  return {std::move(store), NoError()};
}

// With extra trusted certificates WinHTTP is told to let an unknown root
// pass, so the server's chain is checked here before anything it sent is
// used: complete and valid, for this host, and ending at a root the system
// trusts or at one of the extra certificates.
Error verifyServer(HINTERNET request, HCERTSTORE extra, const std::wstring& host) {
  PCCERT_CONTEXT cert = nullptr;
  DWORD size = sizeof cert;
  if (!::WinHttpQueryOption(request, WINHTTP_OPTION_SERVER_CERT_CONTEXT, &cert, &size) ||
      cert == nullptr) {
    return systemError("server certificate");
  }
  std::unique_ptr<const CERT_CONTEXT, decltype(&::CertFreeCertificateContext)> held(
      cert, ::CertFreeCertificateContext);
  // The server's own intermediates and the extra certificates.
  Store both(::CertOpenStore(CERT_STORE_PROV_COLLECTION, 0, 0, 0, nullptr));
  if (!both || !::CertAddStoreToCollection(both.get(), cert->hCertStore, 0, 0) ||
      !::CertAddStoreToCollection(both.get(), extra, 0, 0)) {
    return systemError("certificate store");
  }
  CERT_CHAIN_PARA para{};
  para.cbSize = sizeof para;
  PCCERT_CHAIN_CONTEXT chain = nullptr;
  if (!::CertGetCertificateChain(nullptr, cert, nullptr, both.get(), &para, 0, nullptr, &chain)) {
    return systemError("certificate chain");
  }
  std::unique_ptr<const CERT_CHAIN_CONTEXT, decltype(&::CertFreeCertificateChain)> heldChain(
      chain, ::CertFreeCertificateChain);
  const DWORD tolerated = CERT_TRUST_IS_UNTRUSTED_ROOT | CERT_TRUST_REVOCATION_STATUS_UNKNOWN |
                          CERT_TRUST_IS_OFFLINE_REVOCATION;
  const DWORD status = chain->TrustStatus.dwErrorStatus;
  if (chain->cChain == 0 || (status & ~tolerated) != 0) {
    return MakeError(Sprintf("https: the server's certificate chain is not valid (0x%lx)",
                             static_cast<unsigned long>(status)));
  }
  if ((status & CERT_TRUST_IS_UNTRUSTED_ROOT) != 0) {
    const CERT_SIMPLE_CHAIN* simple = chain->rgpChain[0];
    PCCERT_CONTEXT root = simple->rgpElement[simple->cElement - 1]->pCertContext;
    PCCERT_CONTEXT known = ::CertFindCertificateInStore(extra, X509_ASN_ENCODING, 0,
                                                        CERT_FIND_EXISTING, root, nullptr);
    if (known == nullptr) return MakeError("https: the server's certificate is not trusted");
    ::CertFreeCertificateContext(known);
  }
  SSL_EXTRA_CERT_CHAIN_POLICY_PARA ssl{};
  ssl.cbSize = sizeof ssl;
  ssl.dwAuthType = AUTHTYPE_SERVER;
  ssl.fdwChecks = SECURITY_FLAG_IGNORE_UNKNOWN_CA;  // the root was checked above
  ssl.pwszServerName = const_cast<wchar_t*>(host.c_str());
  CERT_CHAIN_POLICY_PARA policy{};
  policy.cbSize = sizeof policy;
  policy.pvExtraPolicyPara = &ssl;
  CERT_CHAIN_POLICY_STATUS result{};
  result.cbSize = sizeof result;
  if (!::CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, chain, &policy, &result) ||
      result.dwError != 0) {
    return MakeError("https: the server's certificate is not for " + Narrow(host));
  }
  return NoError();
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
  Store extra;
  if (!options.CAFile.empty()) {
    auto loaded = loadCertificates(options.CAFile);
    if (!loaded.ok()) {
      out.Err = loaded.err;
      return out;
    }
    extra = std::move(loaded.value);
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
    if (extra) {
      DWORD flags = SECURITY_FLAG_IGNORE_UNKNOWN_CA;
      ::WinHttpSetOption(request, WINHTTP_OPTION_SECURITY_FLAGS, &flags, sizeof flags);
    }
    if (!::WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                              0, 0) ||
        !::WinHttpReceiveResponse(request, nullptr))
      return fail(systemError("request"));
    if (extra) {
      if (Error err = verifyServer(request, extra.get(), parts.host)) {
        out.Err = err;
        return out;
      }
    }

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
