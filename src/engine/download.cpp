#include "engine/download.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "base/strings.h"
#include "engine/vlc.h"
#include "platform/files.h"
#include "platform/sha256.h"
#include "platform/zip_reader.h"

namespace velton {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kWorkPrefix = "velton-download-";
// One element of a path (NAME_MAX, and NTFS's 255 units), and a whole entry
// name: the engine's own run to about 120 bytes, and with the data folder
// in front a longer one could pass the system's path limit.
constexpr size_t kMaxEntrySegmentBytes = 255;
constexpr size_t kMaxEntryPathBytes = 1024;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

char lowerASCII(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string hexDigest(const std::array<uint8_t, 32>& d) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : d) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// A failure to write into the data folder: the user learns where to look,
// the system's words say why.
Error storageError(const Error& err) {
  return MakeError("データフォルダに書き込めません（" + err.text + "）");
}

Error fsError(std::string_view op, const fs::path& p, const std::error_code& ec) {
  return storageError(MakeError(std::string(op) + " " + p.string() + ": " + ec.message()));
}

// The work folder and everything in it go on every exit.
struct WorkFolder {
  std::string path;
  ~WorkFolder() {
    if (path.empty()) return;
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Work folders of attempts that never reached their exit steps (the process
// was killed mid-download) would keep up to an archive's size each for ever.
// One attempt runs at a time for a data folder, so any found now is stale.
void removeStaleWorkFolders(const std::string& runtimeDir) {
  std::error_code ec;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(runtimeDir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().rfind(kWorkPrefix, 0) == 0) stale.push_back(it->path());
  }
  for (const auto& p : stale) {
    std::error_code ignored;
    fs::remove_all(p, ignored);
  }
}

Result<std::string> makeWorkFolder(const std::string& runtimeDir) {
  if (Error err = platform::MakeDirs(runtimeDir)) return {{}, storageError(err)};
  removeStaleWorkFolders(runtimeDir);
  std::random_device rd;
  std::mt19937_64 rng((static_cast<uint64_t>(rd()) << 32) ^ rd());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string p = JoinPath(runtimeDir, kWorkPrefix + std::to_string(rng() % 1'000'000'000));
    std::error_code ec;
    if (fs::create_directory(p, ec)) {
      fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
      return {p, NoError()};
    }
    if (ec) return {{}, fsError("mkdir", p, ec)};
  }
  return {{}, storageError(MakeError("mkdir: no free work folder name in " + runtimeDir))};
}

Error httpsError(const platform::HttpsOutcome& out) {
  if (out.Cancelled) return out.Err;
  if (out.TooManyRedirects) return MakeError("転送回数が多すぎます");
  if (out.InsecureRedirect) return MakeError("HTTPS以外への転送を拒否しました");
  if (out.Status != 0 && out.Status != 200)
    return MakeError(Sprintf("配布サーバーの応答: HTTP %d", out.Status));
  return out.Err;
}

// Receives the archive: each block to the file, then into the digest, with
// a progress text at most every 200 ms (the first block always).
struct progressWriter {
  platform::File out;
  platform::Sha256Hasher* sum = nullptr;
  int64_t n = 0;
  int64_t total = 0;
  std::optional<Clock::time_point> last;
  const ProgressFn* notify = nullptr;

  Error Write(std::string_view block) {
    if (Error err = platform::WriteAll(out, block)) return storageError(err);
    sum->Add(block);
    n += static_cast<int64_t>(block.size());
    const auto now = Clock::now();
    if (!last || now - *last > std::chrono::milliseconds(200)) {
      last = now;
      if (*notify)
        (*notify)(Sprintf("再生エンジンを取得中  %.1f / %.1f MB", static_cast<double>(n) / 1e6,
                          static_cast<double>(total) / 1e6));
    }
    return NoError();
  }
};

Error copyEntry(const Context& ctx, platform::ZipArchive& za, int64_t index,
                const std::string& target, uint64_t cap) {
  auto reader = platform::OpenZipEntry(za, index);
  if (!reader.ok()) return reader.err;
  auto file = platform::CreateNew(target);
  if (!file.ok()) {
    platform::CloseZipEntry(reader.value);
    return storageError(file.err);
  }
  std::string buf(1 << 16, '\0');
  uint64_t copied = 0;
  Error copyErr;
  for (;;) {
    if (ctx.Cancelled()) {
      copyErr = MakeError("context canceled");
      break;
    }
    auto n = platform::ReadZipEntry(reader.value, buf.data(), buf.size());
    if (!n.ok()) {
      copyErr = n.err;
      break;
    }
    if (n.value == 0) break;
    copied += n.value;
    if (copied > cap) {
      copyErr = MakeError("展開上限を超えました");
      break;
    }
    if (Error err = platform::WriteAll(file.value, std::string_view(buf.data(), n.value))) {
      copyErr = storageError(err);
      break;
    }
  }
  platform::CloseFile(file.value);
  Error closeErr = platform::CloseZipEntry(reader.value);
  if (copyErr) return copyErr;
  return closeErr;
}

std::string foldKey(const std::string& rel) {
  std::string k = rel;
  for (char& c : k)
    c = lowerASCII(c);
  return k;
}

}  // namespace

platform::HttpsOptions RuntimeHttpsOptions() {
  platform::HttpsOptions o;
  o.UserAgent = "VELTON-Player/1.0.0";
  o.MaxRedirects = 8;
  o.ConnectTimeout = std::chrono::seconds(30);
  o.TotalTimeout = std::chrono::minutes(20);
  o.LowSpeedBytes = 1;
  o.LowSpeedTime = std::chrono::seconds(60);
  return o;
}

Result<std::string> ParseChecksum(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isSpace(text[i]))
    ++i;
  size_t j = i;
  while (j < text.size() && !isSpace(text[j]))
    ++j;
  if (i == j) return {{}, MakeError("チェックサムを取得できません")};
  std::string token;
  for (char c : text.substr(i, j - i))
    token += lowerASCII(c);
  if (token.size() != 64) return {{}, MakeError("チェックサム形式が不正です")};
  for (size_t k = 0; k < token.size(); ++k) {
    const char c = token[k];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
      return {{},
              MakeError(Sprintf("invalid hexadecimal byte 0x%02x at %zu in checksum",
                                static_cast<unsigned char>(c), k))};
  }
  return {token, NoError()};
}

Result<std::string> SafeEntryPath(std::string_view name) {
  const Error bad = MakeError("ZIP内に不正なパスがあります");
  std::string n(name);
  for (char& c : n) {
    if (c == '\\') c = '/';
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {{}, bad};
  }
  // Absolute paths, drive letters ("C:x" too) and stream names all need a
  // root or a colon.
  if (n.empty() || n.front() == '/' || n.find(':') != std::string::npos) return {{}, bad};
  std::string out;
  size_t start = 0;
  while (start <= n.size()) {
    size_t end = n.find('/', start);
    if (end == std::string::npos) end = n.size();
    const std::string_view seg(n.data() + start, end - start);
    if (seg == "..") return {{}, bad};
    // No file system takes a longer name; refused here, it is the archive's
    // fault and not the data folder's.
    if (seg.size() > kMaxEntrySegmentBytes) return {{}, bad};
    if (!seg.empty() && seg != ".") {
      if (!out.empty()) out += '/';
      out += seg;
    }
    start = end + 1;
  }
  if (out.size() > kMaxEntryPathBytes) return {{}, bad};
  return {out, NoError()};
}

Error ExtractZIP(const Context& ctx, const std::string& archive, const std::string& dest,
                 const ExtractLimits& limits) {
  auto opened = platform::OpenZip(archive);
  if (!opened.ok()) return opened.err;
  platform::ZipArchive za = opened.value;
  struct Closer {
    platform::ZipArchive& za;
    ~Closer() { platform::CloseZip(za); }
  } closer{za};

  const int64_t count = platform::ZipEntryCount(za);
  if (count < 0) return MakeError("zip: cannot count the entries");
  if (count > limits.MaxEntries) return MakeError("ZIP内のファイル数が多すぎます");
  if (Error err = platform::MakeDirs(dest)) return storageError(err);

  // Every name is checked before anything is written, so a refused archive
  // leaves nothing but the empty destination.
  struct Planned {
    int64_t index;
    std::string rel;
    bool dir;
    uint64_t size;
  };
  std::vector<Planned> plan;
  std::set<std::string> files, dirs;
  uint64_t total = 0;
  for (int64_t i = 0; i < count; ++i) {
    if (ctx.Cancelled()) return MakeError("context canceled");
    auto info = platform::ZipEntry(za, i);
    if (!info.ok()) return info.err;
    const auto& e = info.value;
    if (e.Link || e.Special) return MakeError("ZIP内に不正なパスがあります");
    auto rel = SafeEntryPath(e.Name);
    if (!rel.ok()) return rel.err;
    const bool dir = e.Directory || (!e.Name.empty() && e.Name.back() == '\\');
    if (rel.value.empty()) {
      if (dir) continue;  // "./" names the destination itself
      return MakeError("ZIP内に不正なパスがあります");
    }
    // Names that differ only in letter case are one file where the engine
    // is used, so they may not both be unpacked anywhere.
    const std::string key = foldKey(rel.value);
    if (files.count(key) != 0 || (!dir && dirs.count(key) != 0))
      return MakeError("ZIP内に不正なパスがあります");
    if (dir) {
      dirs.insert(key);
    } else {
      files.insert(key);
      if (e.Size > limits.MaxEntryBytes) return MakeError("ZIPの展開サイズが上限を超えています");
      total += e.Size;
      if (total > limits.MaxTotalBytes) return MakeError("ZIPの展開サイズが上限を超えています");
      if (e.Size > limits.RatioFloorBytes &&
          e.Size / std::max<uint64_t>(e.CompressedSize, 1) > limits.MaxRatio)
        return MakeError("ZIPの圧縮率が異常です");
    }
    plan.push_back({i, rel.value, dir, e.Size});
  }
  // A file's parent folder named by another file collides as well.
  for (const auto& p : plan) {
    const std::string k = foldKey(p.rel);
    for (size_t s = k.find('/'); s != std::string::npos; s = k.find('/', s + 1)) {
      if (files.count(k.substr(0, s)) != 0) return MakeError("ZIP内に不正なパスがあります");
    }
  }

  const std::string base = dest + "/";
  for (const auto& p : plan) {
    if (ctx.Cancelled()) return MakeError("context canceled");
    const std::string target = JoinPath(dest, p.rel);
    if (target.compare(0, base.size(), base) != 0)
      return MakeError("ZIPパスが展開先の外部を指しています");
    if (p.dir) {
      if (Error err = platform::MakeDirs(target)) return storageError(err);
      continue;
    }
    if (Error err = platform::MakeDirs(DirName(target))) return storageError(err);
    // The data may not outgrow what the entry declared, nor the limit.
    if (Error err = copyEntry(ctx, za, p.index, target, std::min(p.size, limits.MaxEntryBytes)))
      return err;
  }
  return NoError();
}

namespace {

Result<std::string> installUnpacked(const Context& ctx, const std::string& archive,
                                    const std::string& work, const std::string& runtimeDir,
                                    const ProgressFn& progress, const ExtractLimits& limits) {
  const std::string unpacked = JoinPath(work, "unpacked");
  if (Error err = ExtractZIP(ctx, archive, unpacked, limits)) return {{}, err};
  // An engine is what the engine search would take: the library a regular
  // file of the right machine beside the rest, not merely something so
  // named. A folder called like the library would install, report ready
  // and never load.
  const std::string from = JoinPath(unpacked, kRuntimeFolderName);
  if (!validRuntime(from)) return {{}, MakeError("再生エンジンがZIP内に見つかりません")};
  const std::string to = JoinPath(runtimeDir, kRuntimeFolderName);
  if (validRuntime(to)) return {to, NoError()};
  // A folder that is no usable engine is not kept: whatever left it there,
  // it would only block the move and never be replaced.
  std::error_code ec;
  if (fs::exists(to, ec)) {
    fs::remove_all(to, ec);
    if (ec) return {{}, fsError("remove", to, ec)};
  }
  fs::rename(from, to, ec);
  if (ec) return {{}, fsError("rename", from, ec)};
  if (progress) progress("再生エンジンの準備ができました");
  return {to, NoError()};
}

}  // namespace

Result<std::string> InstallRuntimeArchive(const Context& ctx, const std::string& archive,
                                          const std::string& runtimeDir, const ProgressFn& progress,
                                          const ExtractLimits& limits) {
  auto work = makeWorkFolder(runtimeDir);
  if (!work.ok()) return work;
  WorkFolder guard{work.value};
  return installUnpacked(ctx, archive, work.value, runtimeDir, progress, limits);
}

Result<std::string> DownloadRuntime(const Context& ctx, const std::string& runtimeDir,
                                    const ProgressFn& progress, const RuntimeSource& source) {
  if (progress) progress("公式配布ファイルのチェックサムを確認中…");
  std::string checksumText;
  platform::HttpsOptions checksumOptions = source.Https;
  checksumOptions.MaxBytes = kMaxChecksumBytes;
  platform::HttpsHandlers checksumHandlers;
  checksumHandlers.Data = [&](std::string_view block) {
    if (checksumText.size() < 4096)
      checksumText.append(block.substr(0, 4096 - checksumText.size()));
    return NoError();
  };
  auto got = platform::HttpsGet(ctx, source.ChecksumURL, checksumOptions, checksumHandlers);
  if (got.Err) return {{}, httpsError(got)};
  auto expected = ParseChecksum(checksumText);
  if (!expected.ok()) return {{}, expected.err};

  auto work = makeWorkFolder(runtimeDir);
  if (!work.ok()) return work;
  WorkFolder guard{work.value};

  const std::string archive = JoinPath(work.value, "vlc.zip");
  auto file = platform::CreateNew(archive);
  if (!file.ok()) return {{}, storageError(file.err)};
  platform::Sha256Hasher sum;
  progressWriter w;
  w.out = file.value;
  w.sum = &sum;
  w.total = kExpectedArchiveBytes;
  w.notify = &progress;
  platform::HttpsOptions archiveOptions = source.Https;
  archiveOptions.MaxBytes = kMaxArchiveBytes;
  platform::HttpsHandlers handlers;
  handlers.Start = [&](int64_t announced) {
    if (announced > kMaxArchiveBytes) return MakeError("配布ファイルのサイズが想定を超えています");
    if (announced >= 0) w.total = announced;
    return NoError();
  };
  handlers.Data = [&](std::string_view block) { return w.Write(block); };
  got = platform::HttpsGet(ctx, source.ArchiveURL, archiveOptions, handlers);
  platform::CloseFile(file.value);
  if (got.OverLimit) return {{}, MakeError("ダウンロード上限を超えました")};
  if (got.Err) return {{}, httpsError(got)};
  if (hexDigest(sum.Sum()) != expected.value)
    return {{}, MakeError("SHA-256が一致しません。安全のため導入を中止しました")};

  if (progress) progress("検証完了。再生エンジンを展開中…");
  return installUnpacked(ctx, archive, work.value, runtimeDir, progress, source.Limits);
}

}  // namespace velton
