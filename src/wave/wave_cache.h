// The on-disk waveform cache: one JSON file per analysed media file, named
// by a key that changes whenever the file does, pruned least recently used.
#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"
#include "wave/envelope.h"

namespace velton {

inline constexpr int64_t kWaveCacheFileLimit = 100000;  // bytes; larger files are misses

// 64 lower-case hex digits, or empty when the file cannot be queried.
std::string WaveKey(const std::string& path);
// The cache folder inside the data folder.
std::string WaveCacheFolder(const std::string& dataDir);
// The cache file of a key.
std::string WaveCachePath(const std::string& folder, const std::string& key);

// The entry when the file is a valid cache entry; a hit also makes the file
// the most recently used. Anything else is a miss (false).
bool ReadWaveCache(const std::string& file, WaveData& out);
// Writes the entry atomically, creating the folder.
Error WriteWaveCache(const std::string& file, const WaveData& data);

struct WaveCacheTotals {
  int64_t Bytes = 0;
  int64_t Files = 0;
};
WaveCacheTotals WaveCacheStats(const std::string& folder);
// Deletes the oldest cache files until at most 80 % of limit remain, once
// the files exceed limit. A limit below 1 does nothing.
void PruneWaveCache(const std::string& folder, int64_t limit);
// Deletes every cache file; other files stay.
void clearWaveFiles(const std::string& folder);
// "%d B", "%.1f KB" or "%.1f MB".
std::string FormatCacheSize(int64_t bytes);

}  // namespace velton
