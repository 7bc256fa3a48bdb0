// Engine provisioning: the official engine archive fetched over HTTPS,
// checked against the SHA-256 value published beside it, unpacked under
// strict limits into a work folder and moved into the data folder, where the
// engine search finds it. Used where the platform installs its own engine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/context.h"
#include "base/error.h"
#include "platform/https.h"

namespace velton {

inline constexpr const char* kRuntimeChecksumURL =
    "https://download.videolan.org/pub/videolan/vlc/3.0.23/win64/vlc-3.0.23-win64.zip.sha256";
inline constexpr const char* kRuntimeArchiveURL =
    "https://download.videolan.org/pub/videolan/vlc/3.0.23/win64/vlc-3.0.23-win64.zip";
inline constexpr const char* kRuntimeFolderName = "vlc-3.0.23";

inline constexpr int64_t kMaxArchiveBytes = 167'772'160;  // 160 MiB
inline constexpr int64_t kExpectedArchiveBytes = 79'893'405;
inline constexpr int64_t kMaxChecksumBytes = 1 << 20;

struct ExtractLimits {
  int64_t MaxEntries = 20'000;
  uint64_t MaxEntryBytes = 268'435'456;    // 256 MiB, declared and actual
  uint64_t MaxTotalBytes = 1'073'741'824;  // 1 GiB of declared sizes
  // An entry that unpacks to more than RatioFloorBytes may not be more than
  // MaxRatio times its stored size: nothing in the engine packs that well,
  // and a bomb does.
  uint64_t MaxRatio = 100;
  uint64_t RatioFloorBytes = 1 << 20;
};

// One client's settings for the engine download: certificates checked, at
// most 8 redirects, 20 minutes per request, a stall of a minute given up.
platform::HttpsOptions RuntimeHttpsOptions();

// Where the files come from and how they are fetched; tests point it at a
// loopback server with their own certificate and short time-outs.
struct RuntimeSource {
  std::string ChecksumURL = kRuntimeChecksumURL;
  std::string ArchiveURL = kRuntimeArchiveURL;
  platform::HttpsOptions Https = RuntimeHttpsOptions();
  ExtractLimits Limits;
};

using ProgressFn = std::function<void(const std::string&)>;

// The digest from a published checksum file, as 64 lower-case hexadecimal
// digits. Only the first token counts; anything that does not parse fails.
Result<std::string> ParseChecksum(std::string_view text);

// The safe relative form of an archive entry's name ("a/b"), or an error for
// names that could land outside the destination on any platform.
Result<std::string> SafeEntryPath(std::string_view name);

// Unpacks the archive into dest, which it creates. Refuses unsafe names,
// links and devices, colliding names and anything over the limits.
Error ExtractZIP(const Context& ctx, const std::string& archive, const std::string& dest,
                 const ExtractLimits& limits = {});

// Unpacks an already verified archive through a work folder in runtimeDir and
// moves its engine folder into place; the installed folder.
Result<std::string> InstallRuntimeArchive(const Context& ctx, const std::string& archive,
                                          const std::string& runtimeDir, const ProgressFn& progress,
                                          const ExtractLimits& limits = {});

// The whole provisioning: checksum, archive, verification, unpacking and the
// move into runtimeDir; the installed engine folder.
Result<std::string> DownloadRuntime(const Context& ctx, const std::string& runtimeDir,
                                    const ProgressFn& progress, const RuntimeSource& source = {});

}  // namespace velton
