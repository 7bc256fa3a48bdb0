// The bit-mask protocol options stand in where the named ones are missing;
// libcurl marks them deprecated from the version that brought the others.
#define CURL_DISABLE_DEPRECATION 1
#include <curl/curl.h>

#include <mutex>
#include <string>
#include <string_view>

#include "base/strings.h"
#include "platform/https.h"

namespace velton::platform {

namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  CURL* easy = nullptr;
  const Context* ctx = nullptr;
  const HttpsOptions* options = nullptr;
  const HttpsHandlers* handlers = nullptr;
  HttpsOutcome out;
  bool started = false;
  bool statusAbort = false;
  Error handlerErr;
  // Where the response being received redirects to, as its header says.
  std::string location;
};

// The scheme of an absolute address; empty for a relative one, which keeps
// the scheme of the address it came from.
std::string_view schemeOf(std::string_view url) {
  for (size_t i = 0; i < url.size(); ++i) {
    const char c = url[i];
    if (c == ':') return url.substr(0, i);
    if (c == '/' || c == '?' || c == '#') return {};
  }
  return {};
}

bool isHttps(std::string_view url) {
  return EqualFoldASCII(schemeOf(url), "https");
}

// Limits the transfer and its redirects to https where the library can:
// libcurl before 7.85 has only the bit-mask options, and each setting is
// checked before falling back. The client refuses other schemes itself as
// well (onHeader), so a library with neither still follows no other.
void restrictToHttps(CURL* e, bool skip) {
  if (skip) return;
#if LIBCURL_VERSION_NUM >= 0x075500
  if (curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
      curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK)
    return;
#endif
  if (curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTPS)) == CURLE_OK)
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTPS));
}

// Called once the response's final status is known: a 200 starts the body,
// anything else stops here.
bool begin(Transfer& t) {
  if (t.started) return !t.statusAbort && !t.handlerErr;
  t.started = true;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  t.out.Status = static_cast<int>(status);
  if (status != 200) {
    t.statusAbort = true;
    return false;
  }
  curl_off_t announced = -1;
  curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  if (t.handlers->Start) t.handlerErr = t.handlers->Start(announced < 0 ? -1 : announced);
  return !t.handlerErr;
}

size_t onWrite(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t.ctx->Cancelled()) return 0;
  if (!begin(t)) return 0;
  const int64_t limit = t.options->MaxBytes;
  if (limit >= 0 && t.out.Received + static_cast<int64_t>(n) > limit) {
    t.out.OverLimit = true;
    t.out.Received = limit + 1;
    return 0;
  }
  t.out.Received += static_cast<int64_t>(n);
  if (t.handlers->Data) {
    t.handlerErr = t.handlers->Data(std::string_view(data, n));
    if (t.handlerErr) return 0;
  }
  return n;
}

// The blank line after a response's headers: the final response starts its
// body here, so an announced length is judged before any byte is stored.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  const std::string_view line(data, n);
  if (line.size() > 9 && EqualFoldASCII(line.substr(0, 9), "location:"))
    t.location = TrimSpace(line.substr(9));
  if (line != "\r\n" && line != "\n") return n;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  const bool followed = status >= 300 && status < 400 && status != 304;
  std::string location;
  location.swap(t.location);
  if (followed) {
    // Refused here, before anything goes to the new address, whatever the
    // library itself enforces.
    if (!schemeOf(location).empty() && !isHttps(location)) {
      t.out.InsecureRedirect = true;
      return 0;
    }
    return n;
  }
  if (status < 200) return n;
  return begin(t) ? n : 0;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->ctx->Cancelled() ? 1 : 0;
}

}  // namespace

HttpsOutcome HttpsGet(const Context& ctx, const std::string& url, const HttpsOptions& options,
                      const HttpsHandlers& handlers) {
  globalInit();
  Transfer t;
  t.ctx = &ctx;
  t.options = &options;
  t.handlers = &handlers;
  if (ctx.Cancelled()) {
    t.out.Cancelled = true;
    t.out.Err = MakeError("context canceled");
    return t.out;
  }
  if (!isHttps(url)) {
    t.out.Err = MakeError("https: not an https address");
    return t.out;
  }
  CURLM* multi = curl_multi_init();
  t.easy = curl_easy_init();
  if (multi == nullptr || t.easy == nullptr) {
    if (t.easy != nullptr) curl_easy_cleanup(t.easy);
    if (multi != nullptr) curl_multi_cleanup(multi);
    t.out.Err = MakeError("https: cannot start a transfer");
    return t.out;
  }
  char errbuf[CURL_ERROR_SIZE] = {};
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  restrictToHttps(e, options.WithoutSchemeOption);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(options.MaxRedirects));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.CAFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.CAFile.c_str());
  if (!options.UserAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, options.UserAgent.c_str());
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.ConnectTimeout.count()));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.TotalTimeout.count()));
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(options.LowSpeedBytes));
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.LowSpeedTime.count()));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onWrite);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  curl_multi_add_handle(multi, e);

  CURLcode code = CURLE_OK;
  {
    // A cancel wakes the wait at once instead of at the next progress tick.
    CancelHook wake(ctx, [multi] { curl_multi_wakeup(multi); });
    for (;;) {
      int running = 0;
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
        break;
      }
      if (running == 0) {
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
          if (m->msg == CURLMSG_DONE) code = m->data.result;
        }
        break;
      }
      if (ctx.Cancelled()) {
        code = CURLE_ABORTED_BY_CALLBACK;
        break;
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }

  if (code == CURLE_OK) begin(t);  // an empty body never reached the writer
  long redirects = 0;
  curl_easy_getinfo(e, CURLINFO_REDIRECT_COUNT, &redirects);
  if (ctx.Cancelled()) {
    t.out.Cancelled = true;
    t.out.Err = MakeError("context canceled");
  } else if (t.out.InsecureRedirect) {
    t.out.Err = MakeError("https: redirect to a scheme other than https");
  } else if (t.handlerErr) {
    t.out.Err = t.handlerErr;
  } else if (t.out.OverLimit) {
    t.out.Err = MakeError(
        Sprintf("https: body larger than %lld bytes", static_cast<long long>(options.MaxBytes)));
  } else if (t.statusAbort || (code == CURLE_OK && t.out.Status != 200)) {
    t.out.Err = MakeError(Sprintf("https: HTTP status %d", t.out.Status));
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    t.out.TooManyRedirects = true;
    t.out.Err = MakeError("https: too many redirects");
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL &&
             (redirects > 0 || url.compare(0, 8, "https://") == 0)) {
    t.out.InsecureRedirect = true;
    t.out.Err = MakeError("https: redirect to a scheme other than https");
  } else if (code != CURLE_OK) {
    t.out.Err = MakeError(
        Sprintf("https: %s%s%s", curl_easy_strerror(code), errbuf[0] != '\0' ? ": " : "", errbuf));
  }
  curl_multi_remove_handle(multi, e);
  curl_easy_cleanup(e);
  curl_multi_cleanup(multi);
  return t.out;
}

}  // namespace velton::platform
