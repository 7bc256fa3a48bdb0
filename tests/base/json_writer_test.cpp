#include "base/json_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/test_support.h"

namespace velton {
namespace {

using testing::FileMode;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(JsonWriterTest, NumbersTakeTheirShortestExactForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1.0, "1"},
      {0.25, "0.25"},
      {1.5, "1.5"},
      {3.0, "3"},
      {-2.0, "-2"},
      {0.1, "0.1"},
      {1.1, "1.1"},
      {-0.0, "0"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1e-6, "0.000001"},
      {1e-7, "1e-7"},
      {1.5e-10, "1.5e-10"},
      {123456.789, "123456.789"},
      {0.30000000000000004, "0.30000000000000004"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeJSON(Json(c.value)).value, c.text) << c.value;
  }
  EXPECT_TRUE(EncodeJSON(Json(std::nan(""))).err);
  EXPECT_TRUE(EncodeJSON(Json::array({1, std::numeric_limits<double>::infinity()})).err);
}

TEST(JsonWriterTest, LayoutIsTwoSpacesOneKeyPerLineInInsertionOrder) {
  Json v = Json::object();
  v["zeta"] = 1;
  v["alpha"] = Json::object({{"on", true}, {"none", nullptr}});
  v["list"] = Json::array({Json::object({{"k", "v"}}), 2});
  v["empty"] = Json::array();
  v["blank"] = Json::object();
  v["text"] = "quote\" back\\ tab\t nl\n bell\x07 日本語";
  const std::string expected =
      "{\n"
      "  \"zeta\": 1,\n"
      "  \"alpha\": {\n"
      "    \"on\": true,\n"
      "    \"none\": null\n"
      "  },\n"
      "  \"list\": [\n"
      "    {\n"
      "      \"k\": \"v\"\n"
      "    },\n"
      "    2\n"
      "  ],\n"
      "  \"empty\": [],\n"
      "  \"blank\": {},\n"
      "  \"text\": \"quote\\\" back\\\\ tab\\t nl\\n bell\\u0007 日本語\"\n"
      "}";
  EXPECT_EQ(EncodeJSON(v).value, expected);
  // Invalid UTF-8 cannot be JSON text; it is replaced rather than written raw.
  EXPECT_EQ(EncodeJSON(Json("a\xff"
                            "b"))
                .value,
            "\"a\xEF\xBF\xBD"
            "b\"");
}

TEST(JsonWriterTest, WritesAtomicallyIntoNewOwnerOnlyFolders) {
  TempDir dir;
  const std::string path = dir / "a/b/file.json";
  ASSERT_FALSE(WriteJSON(path, Json::object({{"n", 1}})));
  EXPECT_EQ(ReadFile(path), "{\n  \"n\": 1\n}");
  if (testing::kPermissionBits) {
    EXPECT_EQ(FileMode(path), 0600);
    EXPECT_EQ(FileMode(dir / "a"), 0700);
    EXPECT_EQ(FileMode(dir / "a/b"), 0700);
  }
  EXPECT_EQ(Names(dir / "a/b"), std::vector<std::string>{"file.json"});

  ASSERT_FALSE(WriteJSON(path, Json::object({{"n", 2}})));
  EXPECT_EQ(ReadFile(path), "{\n  \"n\": 2\n}");
}

TEST(JsonWriterTest, FailuresLeaveThePreviousFileAndNoTemporaryFile) {
  TempDir dir;
  // The rename fails: the target is a folder that is not empty.
  const std::string target = dir / "settings.json";
  WriteFile(target + "/keep", "previous");
  Error err = WriteJSON(target, Json::object({{"n", 1}}));
  EXPECT_TRUE(err);
  EXPECT_EQ(ReadFile(target + "/keep"), "previous");
  EXPECT_EQ(Names(dir.path), std::vector<std::string>{"settings.json"});

  // The folder cannot be made: a file stands where it should be.
  WriteFile(dir / "blocker", "x");
  err = WriteJSON(dir / "blocker/settings.json", Json::object());
  EXPECT_TRUE(err);
  EXPECT_EQ(ReadFile(dir / "blocker"), "x");

  // Encoding fails: nothing is written at all.
  const std::string good = dir / "good.json";
  ASSERT_FALSE(WriteJSON(good, Json(1)));
  EXPECT_TRUE(WriteJSON(good, Json(std::nan(""))));
  EXPECT_EQ(ReadFile(good), "1");
  EXPECT_EQ(Names(dir.path), (std::vector<std::string>{"blocker", "good.json", "settings.json"}));
}

// Writers of one file (two tasks of one process, or two processes sharing a
// cache) each get a temporary file of their own: every write succeeds, a
// reader only ever sees one whole file or another, and nothing is left over.
TEST(JsonWriterTest, ConcurrentWritersOfOneFileNeverMeet) {
  // Wine refuses to replace a file that a reader holds open, where Windows
  // replaces it and the reader keeps the old content.
  if (testing::RunningUnderWine()) GTEST_SKIP() << "replacing an open file needs Windows itself";
  TempDir dir;
  const std::string path = dir / "shared.json";
  // Large enough that a write takes a while, so the writers overlap.
  const std::string pad(64 * 1024, 'x');
  constexpr int kWriters = 3;
  constexpr int kWrites = 60;
  std::atomic<int> failed{0};
  std::atomic<bool> writing{true};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    bool written = false;
    while (writing) {
      // Read as the player reads its files.
      const std::string text = platform::ReadFileLimited(path, 1 << 20).value;
      if (text.empty() && !written) continue;  // not written yet
      written = true;
      const Json v = Json::parse(text, nullptr, /*allow_exceptions=*/false);
      if (!v.is_object() || v.value("pad", "") != pad) ++torn;
    }
  });
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      for (int i = 0; i < kWrites; ++i) {
        if (Error e = WriteJSON(path, Json::object({{"writer", w}, {"n", i}, {"pad", pad}}))) {
          ++failed;
          ADD_FAILURE() << e.text;
        }
      }
    });
  }
  for (auto& t : writers)
    t.join();
  writing = false;
  reader.join();
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(torn, 0);
  const Json last = Json::parse(ReadFile(path));
  EXPECT_EQ(last["n"], kWrites - 1);
  EXPECT_EQ(Names(dir.path), std::vector<std::string>{"shared.json"});
}

}  // namespace
}  // namespace velton
