#include "wave/wave_cache.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "base/json.h"
#include "base/json_writer.h"
#include "base/strings.h"
#include "media/path_key.h"
#include "platform/files.h"
#include "platform/sha256.h"

namespace velton {

namespace {

// Bumped whenever the reduction changes, so old entries stop matching.
constexpr const char* kKeyFormat = "v1|%s|%lld|%lld";
constexpr int kCacheVersion = 1;

// The folder's entries in name order, or nothing when it cannot be listed
// completely: a half-read folder would make the totals and the pruning
// order lie.
std::optional<std::vector<platform::FolderEntry>> listFolder(const std::string& folder) {
  auto listed = platform::ListFolder(folder);
  if (!listed.ok()) return std::nullopt;
  std::sort(listed.value.begin(), listed.value.end(),
            [](const platform::FolderEntry& a, const platform::FolderEntry& b) {
              return a.Name < b.Name;
            });
  return std::move(listed.value);
}

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Cache files are recognised whatever case a copying tool gave the suffix.
bool isCacheName(std::string_view name) {
  if (name.size() < 5) return false;
  std::string tail(name.substr(name.size() - 5));
  for (char& c : tail)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return tail == ".json";
}

// The shortest decimal of the float, as the double it reads as: the encoder
// prints doubles in their shortest form, so the file shows 0.1 and not the
// float's exact binary value 0.100000001490116.
double shortestFloat(float f) {
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  std::from_chars(buf, written.ptr, d);
  return d;
}

// The float a number read as double stands for. Rounding the double again
// can miss the float the text named when the double lies on a midpoint
// between two floats, so the double's shortest text is read as a float.
float toFloat(double d) {
  const auto f = static_cast<float>(d);
  if (static_cast<double>(f) == d || !std::isfinite(d)) return f;
  char buf[32];
  const auto written = std::to_chars(buf, buf + sizeof buf, d);
  float out = f;
  const auto read = std::from_chars(buf, written.ptr, out);
  return read.ec == std::errc{} ? out : f;
}

bool readInt64(const Json& v, int64_t& out) {
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    out = v.get<int64_t>();
    return true;
  }
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return false;
    out = static_cast<int64_t>(u);
    return true;
  }
  return v.is_null();  // null leaves the field as it was
}

// The record as stored: absent fields keep their zero values, a field of
// the wrong kind fails the whole entry.
bool decodeWaveData(const Json& doc, WaveData& out) {
  if (doc.is_null()) return true;
  if (!doc.is_object()) return false;
  for (const auto& [key, value] : doc.items()) {
    if (key == "version") {
      int64_t v = out.Version;
      if (!readInt64(value, v) || v < INT32_MIN || v > INT32_MAX) return false;
      out.Version = static_cast<int>(v);
    } else if (key == "duration_ms") {
      if (!readInt64(value, out.DurationMS)) return false;
    } else if (key == "peaks") {
      out.Peaks.clear();
      if (value.is_null()) continue;
      if (!value.is_array()) return false;
      out.Peaks.reserve(value.size());
      for (const auto& p : value) {
        if (!p.is_number()) return false;
        const double d = p.get<double>();
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        out.Peaks.push_back(toFloat(d));
      }
    }
  }
  return true;
}

bool validEntry(const WaveData& d) {
  if (d.Version != kCacheVersion) return false;
  if (d.Peaks.size() != static_cast<size_t>(kWaveBins)) return false;
  if (d.DurationMS <= 0) return false;
  return std::all_of(d.Peaks.begin(), d.Peaks.end(), [](float p) { return p >= 0 && p <= 1; });
}

}  // namespace

std::string WaveKey(const std::string& path) {
  const auto facts = platform::LookAt(path, true);
  if (!facts.ok()) return "";
  const std::string text =
      Sprintf(kKeyFormat, pathKey(path).c_str(), static_cast<long long>(facts.value.Size),
              static_cast<long long>(facts.value.ModifiedNS));
  const auto digest = platform::Sha256(text);
  static const char* hex = "0123456789abcdef";
  std::string key;
  key.reserve(digest.size() * 2);
  for (const uint8_t b : digest) {
    key += hex[b >> 4];
    key += hex[b & 15];
  }
  return key;
}

std::string WaveCacheFolder(const std::string& dataDir) {
  return JoinPath(JoinPath(dataDir, "cache"), "waves");
}

std::string WaveCachePath(const std::string& folder, const std::string& key) {
  return JoinPath(folder, key + ".json");
}

bool ReadWaveCache(const std::string& file, WaveData& out) {
  try {
    auto read = platform::ReadFileLimited(file, static_cast<size_t>(kWaveCacheFileLimit - 1));
    if (!read.ok()) return false;
    const Json doc = Json::parse(read.value.begin(), read.value.end(), nullptr, false);
    if (doc.is_discarded()) return false;
    WaveData data;
    if (!decodeWaveData(doc, data) || !validEntry(data)) return false;
    // The modification time is the pruning order: a file just used is the
    // last to go. Failing to touch it costs only its place in that order.
    (void)platform::TouchFile(file);
    out = std::move(data);
    return true;
  } catch (...) {
    // Whatever a broken or hostile file does, a cache can only miss.
    return false;
  }
}

Error WriteWaveCache(const std::string& file, const WaveData& data) {
  Json peaks = Json::array();
  for (const float p : data.Peaks)
    peaks.push_back(shortestFloat(p));
  Json doc = Json::object();
  doc["version"] = data.Version;
  doc["peaks"] = std::move(peaks);
  doc["duration_ms"] = data.DurationMS;
  const std::string dir = DirName(file);
  if (!dir.empty()) {
    if (Error err = platform::MakeDirs(dir)) return Wrap("wave cache", err);
  }
  return Wrap("wave cache", WriteJSON(file, doc));
}

WaveCacheTotals WaveCacheStats(const std::string& folder) {
  const auto entries = listFolder(folder);
  if (!entries) return {};
  WaveCacheTotals totals;
  for (const auto& e : *entries) {
    if (e.Folder || !isCacheName(e.Name)) continue;
    const auto facts = platform::LookAt(JoinPath(folder, e.Name), false);
    if (!facts.ok()) continue;
    totals.Bytes += facts.value.Size;
    ++totals.Files;
  }
  return totals;
}

void PruneWaveCache(const std::string& folder, int64_t limit) {
  if (limit < 1) return;
  const auto entries = listFolder(folder);
  if (!entries) return;
  struct cacheFile {
    std::string path;
    int64_t mtime = 0;
    int64_t size = 0;
  };
  std::vector<cacheFile> files;
  int64_t sum = 0;
  for (const auto& e : *entries) {
    if (e.Folder || !isCacheName(e.Name)) continue;
    cacheFile f{JoinPath(folder, e.Name)};
    const auto facts = platform::LookAt(f.path, false);
    if (!facts.ok()) continue;
    f.mtime = facts.value.ModifiedNS;
    f.size = facts.value.Size;
    sum += f.size;
    files.push_back(std::move(f));
  }
  if (sum <= limit) return;
  std::stable_sort(files.begin(), files.end(),
                   [](const cacheFile& a, const cacheFile& b) { return a.mtime < b.mtime; });
  // Pruning down to 80 % leaves room, so the next few waveforms do not each
  // trigger another round of deletions.
  const int64_t target = static_cast<int64_t>(static_cast<__int128>(limit) * 80 / 100);
  for (const auto& f : files) {
    if (sum <= target) break;
    if (!platform::RemoveFile(f.path)) sum -= f.size;
  }
}

void clearWaveFiles(const std::string& folder) {
  const auto entries = listFolder(folder);
  if (!entries) return;
  for (const auto& e : *entries) {
    if (e.Folder || !endsWith(e.Name, ".json")) continue;
    (void)platform::RemoveFile(JoinPath(folder, e.Name));
  }
}

std::string FormatCacheSize(int64_t bytes) {
  if (bytes < 1024) return Sprintf("%lld B", static_cast<long long>(bytes));
  if (bytes >= 1048576) return Sprintf("%.1f MB", static_cast<double>(bytes) / 1048576);
  return Sprintf("%.1f KB", static_cast<double>(bytes) / 1024);
}

}  // namespace velton
