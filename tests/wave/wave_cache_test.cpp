/*
 * These tests cover a cache that stores each waveform as a JSON file. WaveKey turns a media file's
 * path and current state into a name, WaveCachePath places that name in the cache folder, and
 * WriteWaveCache and ReadWaveCache store and load the entry. An entry that breaks a rule is a miss
 * and leaves the caller's data alone. A hit renews the entry's modification time, and because
 * PruneWaveCache deletes the oldest files first, the entries used least recently go first.
 */
#include "wave/wave_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "media/path_key.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// A valid entry: version 1, a positive duration and exactly kWaveBins peaks between 0 and 1. The
// peaks are chosen to be hard to carry through decimal text without loss.
WaveData SampleWave() {
  WaveData d;
  d.Version = 1;
  d.DurationMS = 183250;
  d.Peaks.resize(kWaveBins);
  for (size_t i = 0; i < d.Peaks.size(); ++i)
    d.Peaks[i] = static_cast<float>(i % 97) / 96;  // many values without a short binary form
  d.Peaks[0] = 0.1f;
  d.Peaks[1] = 1.0f;
  d.Peaks[2] = 1.0f / 32768;
  d.Peaks[3] = 7.038531e-26f;  // its text read as a double rounds to a neighbouring float
  return d;
}

// The text of a cache file written by hand, for entries the writer would
// never produce.
std::string EntryText(const std::string& version, const std::vector<std::string>& peaks,
                      const std::string& duration) {
  // The fields arrive as text, so a case can put a string or a fraction where a whole number
  // belongs. The spacing differs from the writer's, so a hit on such an entry shows that the
  // reader does not depend on the layout.
  std::string s = "{\"version\": " + version + ", \"peaks\": [";
  for (size_t i = 0; i < peaks.size(); ++i)
    s += (i ? "," : "") + peaks[i];
  return s + "], \"duration_ms\": " + duration + "}";
}

std::vector<std::string> Peaks(size_t n, const std::string& value = "0.5") {
  return std::vector<std::string>(n, value);
}

// The finest step of a modification time the file system keeps.
#ifdef _WIN32
constexpr int64_t kFinestTimeNS = 100;
#else
constexpr int64_t kFinestTimeNS = 1;
#endif

void SetMTime(const std::string& path, int64_t secondsSinceEpoch, int64_t nanos = 0) {
  // A failed ASSERT leaves only this helper; the calling test goes on with the old time but is
  // still marked as failed.
  ASSERT_TRUE(testing::SetModifiedTime(path, secondsSinceEpoch, nanos)) << path;
}

int64_t MTimeSeconds(const std::string& path) {
  const auto facts = platform::LookAt(path, true);
  // A file that cannot be looked at gives -1, which matches none of the times the tests expect.
  if (!facts.ok()) return -1;
  return facts.value.ModifiedNS / 1000000000;
}

TEST(WaveCache, RoundTrip) {
  TempDir dir;
  // Any 64 characters will do as a key here, since no media file is involved.
  const std::string file = WaveCachePath(WaveCacheFolder(dir / "data"), std::string(64, 'a'));
  EXPECT_EQ(CleanPath(file), CleanPath(dir / "data/cache/waves/" + std::string(64, 'a') + ".json"));
  const WaveData in = SampleWave();
  // The result is an error, so false means success. The test has not created the data folder; the
  // entry must be written all the same.
  ASSERT_FALSE(WriteWaveCache(file, in));

  WaveData out;
  ASSERT_TRUE(ReadWaveCache(file, out));
  EXPECT_EQ(out.Version, 1);
  EXPECT_EQ(out.DurationMS, 183250);
  ASSERT_EQ(out.Peaks.size(), in.Peaks.size());
  for (size_t i = 0; i < in.Peaks.size(); ++i)
    ASSERT_EQ(out.Peaks[i], in.Peaks[i]) << i;

  const std::string text = ReadFile(file);
  // The text itself is pinned down: peaks are written with just enough digits to read back as the
  // same float and without an exponent, so 1/32768 becomes 0.000030517578.
  EXPECT_EQ(text.rfind(
                "{\n  \"version\": 1,\n  \"peaks\": [\n    0.1,\n    1,\n    0.000030517578,\n", 0),
            0u)
      << text.substr(0, 120);
  EXPECT_NE(text.find("\n  ],\n  \"duration_ms\": 183250\n}"), std::string::npos);
  // One line per peak, three lines before them and two line ends after them. The closing brace
  // ends the file without a line break.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2048 + 5);
}

TEST(WaveCache, Misses) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Each list breaks one rule at one place, at the start, the middle or the last index, so a
  // reader that checked only part of the peaks would be caught.
  std::vector<std::string> high = Peaks(2048);
  high[100] = "1.5";
  std::vector<std::string> negative = Peaks(2048);
  negative[2047] = "-0.1";
  std::vector<std::string> wordy = Peaks(2048);
  wordy[5] = "\"0.5\"";
  const std::string valid = EntryText("1", Peaks(2048), "1000");
  std::string huge = valid;
  // Spaces before the closing brace keep the JSON valid and bring the file to exactly 100,000
  // bytes, so its size is the only reason for the miss.
  huge.insert(huge.size() - 1, std::string(100000 - huge.size(), ' '));
  const Case cases[] = {
      {"too few peaks", EntryText("1", Peaks(2047), "1000")},
      {"too many peaks", EntryText("1", Peaks(2049), "1000")},
      {"version 2", EntryText("2", Peaks(2048), "1000")},
      {"version 0", EntryText("0", Peaks(2048), "1000")},
      {"version as text", EntryText("\"1\"", Peaks(2048), "1000")},
      {"version not whole", EntryText("1.5", Peaks(2048), "1000")},
      {"peak above 1", EntryText("1", high, "1000")},
      {"peak below 0", EntryText("1", negative, "1000")},
      {"peak as text", EntryText("1", wordy, "1000")},
      {"no duration", EntryText("1", Peaks(2048), "0")},
      {"negative duration", EntryText("1", Peaks(2048), "-5")},
      {"duration as text", EntryText("1", Peaks(2048), "\"1000\"")},
      {"malformed", valid.substr(0, valid.size() - 1)},
      {"not an object", "[1, 2, 3]"},
      {"empty", ""},
      {"100000 bytes", huge},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::string file = dir / "entry.json";
    WriteFile(file, c.text);
    WaveData out;
    // A marker: it must survive, because a miss may not leave a half-read entry in the caller's
    // data.
    out.Version = 7;
    EXPECT_FALSE(ReadWaveCache(file, out)) << c.name;
    EXPECT_EQ(out.Version, 7) << c.name;
  }
  WaveData out;
  EXPECT_FALSE(ReadWaveCache(dir / "missing.json", out));
  // A folder in place of a file is a miss too.
  EXPECT_FALSE(ReadWaveCache(dir.path, out));
#ifndef _WIN32
  // A FIFO named like an entry is a miss, not a wait for a writer.
  testing::MakeFifo(dir / "fifo.json");
  EXPECT_TRUE(testing::ReturnsWithoutWaiting(
      dir / "fifo.json", [&] { EXPECT_FALSE(ReadWaveCache(dir / "fifo.json", out)); }));
#endif

  // The same entry one byte under the limit is a hit.
  std::string fits = valid;
  // The same padding to 99,999 bytes, which puts the limit exactly between this entry and the
  // rejected one.
  fits.insert(fits.size() - 1, std::string(99999 - fits.size(), ' '));
  WriteFile(dir / "fits.json", fits);
  EXPECT_TRUE(ReadWaveCache(dir / "fits.json", out));
  EXPECT_EQ(out.Peaks, std::vector<float>(2048, 0.5f));
}

TEST(WaveCache, HitBecomesNewest) {
  TempDir dir;
  const std::string a = dir / "a.json";
  const std::string b = dir / "b.json";
  ASSERT_FALSE(WriteWaveCache(a, SampleWave()));
  ASSERT_FALSE(WriteWaveCache(b, SampleWave()));
  // Both times lie well in the past, with a older than b, so only the hit on a can reverse their
  // order.
  SetMTime(a, 1000000000);
  SetMTime(b, 1100000000);
  WaveData out;
  ASSERT_TRUE(ReadWaveCache(a, out));
  EXPECT_GT(MTimeSeconds(a), 1100000000);

  // b is now the oldest, so a limit just under both files removes b alone.
  PruneWaveCache(dir.path, static_cast<int64_t>(2 * fs::file_size(a)) - 1);
  EXPECT_TRUE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));

  // A miss leaves the order alone.
  WriteFile(b, "{}");
  SetMTime(b, 1000000000);
  EXPECT_FALSE(ReadWaveCache(b, out));
  EXPECT_EQ(MTimeSeconds(b), 1000000000);
}

TEST(WaveCache, Prune) {
  constexpr int64_t MiB = 1024 * 1024;
  TempDir dir;
  // Twelve files of 10 MiB (sparse), file k the k-th oldest.
  for (int k = 0; k < 12; ++k) {
    // One name ends in upper case, to show that counting and pruning ignore the case of the
    // extension.
    const std::string file = dir / ("f" + std::to_string(k) + (k == 5 ? ".JSON" : ".json"));
    WriteFile(file, "");
    fs::resize_file(file, 10 * MiB);
    SetMTime(file, 1000000000 + 1000 * k);
  }
  // Files that are not cache files are neither counted nor deleted.
  WriteFile(dir / "notes.txt", "");
  fs::resize_file(dir / "notes.txt", 50 * MiB);
  // The oldest time in the folder: if this file were a candidate for deletion, it would be the
  // first to go. The same holds for the folder below.
  SetMTime(dir / "notes.txt", 1);
  fs::create_directory(dir / "old.json");
  SetMTime(dir / "old.json", 1);

  EXPECT_EQ(WaveCacheStats(dir.path).Bytes, 120 * MiB);
  EXPECT_EQ(WaveCacheStats(dir.path).Files, 12);

  // Under the limit nothing happens.
  PruneWaveCache(dir.path, 120 * MiB);
  EXPECT_EQ(WaveCacheStats(dir.path).Files, 12);
  // A limit of zero or less switches pruning off; it does not empty the cache.
  for (const int64_t limit : {int64_t{0}, int64_t{-1}}) {
    PruneWaveCache(dir.path, limit);
    EXPECT_EQ(WaveCacheStats(dir.path).Files, 12);
  }

  // 100 MiB: down to at most 83,886,080 bytes, oldest first: 8 files remain.
  PruneWaveCache(dir.path, 100 * MiB);
  const WaveCacheTotals left = WaveCacheStats(dir.path);
  // Pruning goes down to 80 percent of the limit, not just below it, so the next few entries do
  // not trigger it again. From 120 MiB that takes the four oldest files, 0 to 3.
  EXPECT_EQ(left.Bytes, 80 * MiB);
  EXPECT_EQ(left.Files, 8);
  for (int k = 0; k < 12; ++k) {
    const std::string file = dir / ("f" + std::to_string(k) + (k == 5 ? ".JSON" : ".json"));
    EXPECT_EQ(fs::exists(file), k >= 4) << file;
  }
  EXPECT_TRUE(fs::exists(dir / "notes.txt"));
  EXPECT_TRUE(fs::is_directory(dir / "old.json"));
}

TEST(WaveCache, StatsAndClear) {
  TempDir dir;
  EXPECT_EQ(WaveCacheStats(dir / "missing").Files, 0);
  EXPECT_EQ(WaveCacheStats(dir / "missing").Bytes, 0);
  // Neither call may fail when the cache folder has not been created yet.
  PruneWaveCache(dir / "missing", 1);
  clearWaveFiles(dir / "missing");

  WriteFile(dir / "a.json", "12345");
  WriteFile(dir / "b.Json", "123");
  WriteFile(dir / "c.json.tmp", "1234567");
  WriteFile(dir / "json", "1");
  fs::create_directory(dir / "d.json");
  // Only a.json and b.Json count, 5 + 3 = 8 bytes. The name must end in .json with its dot, and
  // folders are left out.
  const WaveCacheTotals totals = WaveCacheStats(dir.path);
  EXPECT_EQ(totals.Bytes, 8);
  EXPECT_EQ(totals.Files, 2);

  // Clearing takes only the names the cache itself writes.
  clearWaveFiles(dir.path);
  EXPECT_FALSE(fs::exists(dir / "a.json"));
  // Clearing compares the exact lower-case ending, unlike the statistics above, so this file stays
  // although it was counted.
  EXPECT_TRUE(fs::exists(dir / "b.Json"));
  EXPECT_TRUE(fs::exists(dir / "c.json.tmp"));
  EXPECT_TRUE(fs::exists(dir / "json"));
  EXPECT_TRUE(fs::is_directory(dir / "d.json"));
}

TEST(WaveCache, Key) {
  TempDir dir;
  const std::string media = dir / "song.mp3";
  WriteFile(media, "abc");
  // A fixed time, so that each later change to the file can be tested on its own.
  SetMTime(media, 1500000000);
  const std::string key = WaveKey(media);
  ASSERT_EQ(key.size(), 64u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
  EXPECT_EQ(WaveKey(media), key);
  // The path is cleaned before it enters the key, so two spellings of one path share an entry.
  EXPECT_EQ(WaveKey(dir.path + "/./song.mp3"), key);

#ifndef _WIN32
  // Through a link the file itself is described, under the link's own path.
  fs::create_symlink(media, dir / "link.mp3");
  EXPECT_EQ(WaveKey(dir / "link.mp3").size(), 64u);
  EXPECT_NE(WaveKey(dir / "link.mp3"), key);
#endif

  WriteFile(media, "abcd");
  // The old time is restored after writing, so the new key cannot come from the clock.
  SetMTime(media, 1500000000);
  const std::string resized = WaveKey(media);
  EXPECT_NE(resized, key);
  // Even the smallest step that the file system can store must give a new key.
  SetMTime(media, 1500000000, kFinestTimeNS);
  EXPECT_NE(WaveKey(media), resized);

  // An empty key means that the file could not be examined.
  EXPECT_EQ(WaveKey(dir / "missing.mp3"), "");
#ifndef _WIN32
  // The link now points to nothing, which counts the same as a missing file.
  fs::remove(media);
  EXPECT_EQ(WaveKey(dir / "link.mp3"), "");
#endif
}

TEST(WaveCache, FormatSize) {
  struct Case {
    int64_t bytes;
    const char* want;
  };
  // Units are steps of 1024 and are chosen from the byte count before rounding. 1,048,575 bytes
  // are still below a megabyte, so they read 1024.0 KB and not 1.0 MB.
  const Case cases[] = {
      {0, "0 B"},
      {1023, "1023 B"},
      {1024, "1.0 KB"},
      {1536, "1.5 KB"},
      {1048575, "1024.0 KB"},
      {1048576, "1.0 MB"},
      {104857600, "100.0 MB"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatCacheSize(c.bytes), c.want) << c.bytes;
}

}  // namespace
}  // namespace velton
