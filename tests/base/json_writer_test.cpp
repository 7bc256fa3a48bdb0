#include "base/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "support/test_support.h"

namespace velton {
namespace {

using testing::FileMode;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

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
  EXPECT_EQ(FileMode(path), 0600);
  EXPECT_EQ(FileMode(dir / "a"), 0700);
  EXPECT_EQ(FileMode(dir / "a/b"), 0700);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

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
  EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));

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
  EXPECT_FALSE(std::filesystem::exists(good + ".tmp"));
}

}  // namespace
}  // namespace velton
