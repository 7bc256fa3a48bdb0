// The system facilities standing where Linux uses libraries: SHA-256 from
// BCrypt, case folding from LCMapStringEx, HTTPS from WinHTTP, and the
// process and file facts the rest of the player leans on.
#include <gtest/gtest.h>

#include <string>

#include "base/context.h"
#include "platform/files.h"
#include "platform/https.h"
#include "platform/path_rules.h"
#include "platform/process.h"
#include "platform/sha256.h"
#include "platform/text_case.h"
#include "support/test_support.h"

namespace velton {
namespace {

// Each byte becomes two lowercase digits, high half first, so 0xBA gives "ba" and a digest always
// gives 64 characters.
std::string hex(const std::array<uint8_t, 32>& d) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (const uint8_t b : d) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

// The standard's own examples, whole and in blocks.
TEST(WindowsFacilities, Sha256) {
  EXPECT_EQ(hex(platform::Sha256("")),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex(platform::Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The million bytes go in as pieces of 1, 65536 and 934463. SHA-256 works on 64-byte blocks, so
  // the single byte up front puts the later pieces off the block boundary, and the hasher has to
  // carry a partial block from one Add to the next.
  platform::Sha256Hasher h;
  const std::string million(1000000, 'a');
  h.Add(million.substr(0, 1));
  h.Add(million.substr(1, 65536));
  h.Add(million.substr(65537));
  EXPECT_EQ(hex(h.Sum()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(WindowsFacilities, LowerText) {
  // Inputs and results are UTF-8 bytes. Lowering can change the length: the Kelvin sign's three
  // bytes become the single byte "k". The broken-bytes literals are split after \xFF because a hex
  // escape would otherwise take the following B as one more digit.
  const std::pair<std::string, std::string> cases[] = {
      {"ABC xyz", "abc xyz"},
      {"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC"},  // ÄÖÜ
      {"\xCE\xA9\xD0\x96", "\xCF\x89\xD0\xB6"},                  // Ω Ж
      {"x.M\xE2\x84\xAAV", "x.mkv"},                             // KELVIN SIGN
      {"\xEF\xBC\xA1", "\xEF\xBD\x81"},                          // full-width A
      {"\xF0\x9F\x8E\xB5 Tune", "\xF0\x9F\x8E\xB5 tune"},        // outside the BMP
      {"A\xFF"
       "B\xC3",
       "a\xFF"
       "b\xC3"},  // broken bytes stay
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},  // 日本語
  };
  for (const auto& [in, want] : cases)
    EXPECT_EQ(platform::LowerText(in), want) << in;
}

TEST(WindowsFacilities, ProcessFacts) {
  const auto exe = platform::ExecutablePath();
  ASSERT_TRUE(exe.ok()) << exe.err.text;
  EXPECT_TRUE(platform::IsAbsolutePath(exe.value)) << exe.value;
  // This ties the test to the program's file name, so renaming the test binary means changing it
  // here too.
  EXPECT_TRUE(exe.value.ends_with("velton_win32_tests.exe")) << exe.value;
  EXPECT_TRUE(platform::IsRegularFile(exe.value));
  const std::string data = platform::UserDataFolder("velton-player");
  EXPECT_TRUE(platform::IsAbsolutePath(data)) << data;
  EXPECT_TRUE(data.ends_with("\\velton-player")) << data;

  // The last character takes four UTF-8 bytes and a surrogate pair in UTF-16, so a conversion that
  // handles one unit at a time would damage it.
  const std::string value = "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB5";
  platform::SetEnvValue("VELTON_TEST_VALUE", value);
  EXPECT_EQ(platform::EnvValue("VELTON_TEST_VALUE"), value);
  EXPECT_EQ(platform::EnvValue("VELTON_TEST_UNSET_VALUE"), "");
}

TEST(WindowsFacilities, FolderListingAndTimes) {
  testing::TempDir dir;
  testing::WriteFile(dir.path + "\\a.json", "12345");
  testing::WriteFile(dir.path + "\\sub\\b.json", "1");
  // The time is seconds plus nanoseconds. Windows file times count in steps of 100 ns, so 700 is
  // seven whole steps and can be read back exactly below.
  ASSERT_TRUE(testing::SetModifiedTime(dir.path + "\\a.json", 1500000000, 700));
  const auto listed = platform::ListFolder(dir.path);
  ASSERT_TRUE(listed.ok()) << listed.err.text;
  // Only "a.json" and "sub" count; "b.json" lies a level deeper and is not listed.
  ASSERT_EQ(listed.value.size(), 2u);
  for (const auto& e : listed.value)
    EXPECT_EQ(e.Folder, e.Name == "sub") << e.Name;
  const auto facts = platform::LookAt(dir.path + "\\a.json", false);
  ASSERT_TRUE(facts.ok());
  EXPECT_EQ(facts.value.Size, 5);
  EXPECT_EQ(facts.value.ModifiedNS, 1500000000LL * 1000000000 + 700);
  // The result is an error, so false means the touch worked.
  EXPECT_FALSE(platform::TouchFile(dir.path + "\\a.json"));
  // The touched time depends on the clock, so the check is only that it moved over a second past
  // the old stamp.
  EXPECT_GT(platform::LookAt(dir.path + "\\a.json", true).value.ModifiedNS,
            1500000001LL * 1000000000);
  EXPECT_FALSE(platform::ListFolder(dir.path + "\\missing").ok());
}

// What can be checked without a server of ours that Windows would trust:
// the refusals before any connection, a closed port and a cancellation.
TEST(WindowsFacilities, HttpsRefusalsAndFailures) {
  platform::HttpsOptions options;
  options.UserAgent = "VELTON-Player/1.0.0";
  options.ConnectTimeout = std::chrono::milliseconds(3000);
  const platform::HttpsHandlers none;

  auto plain = platform::HttpsGet(NewContext(), "http://127.0.0.1:1/x", options, none);
  EXPECT_TRUE(plain.Err);
  // The address itself was plain http, so the failure is not reported as a redirect.
  EXPECT_FALSE(plain.InsecureRedirect);

  auto closed = platform::HttpsGet(NewContext(), "https://127.0.0.1:1/x", options, none);
  EXPECT_TRUE(closed.Err);
  // No response arrived, so there is no status to report.
  EXPECT_EQ(closed.Status, 0);
  EXPECT_FALSE(closed.Cancelled);

  Context cancelled = NewContext();
  // Cancelling before the call keeps the outcome independent of timing.
  cancelled.Cancel();
  auto c = platform::HttpsGet(cancelled, "https://127.0.0.1:1/x", options, none);
  EXPECT_TRUE(c.Cancelled);

  platform::HttpsOptions ca = options;
  ca.CAFile = "C:\\ca.pem";
  EXPECT_TRUE(platform::HttpsGet(NewContext(), "https://127.0.0.1:1/x", ca, none).Err);
}

}  // namespace
}  // namespace velton
