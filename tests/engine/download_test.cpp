// The engine download against a real HTTPS server on loopback, with a
// certificate made at set-up: no stand-in for the HTTP client.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/strings.h"
#include "engine/download.h"
#include "engine/https_fixture.h"
#include "engine/vlc.h"
#include "engine/zip_fixtures.h"
#include "platform/sha256.h"
#include "support/test_support.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::string hex(const std::array<uint8_t, 32>& d) {
  std::string s;
  for (uint8_t b : d)
    s += Sprintf("%02x", b);
  return s;
}

class DownloadRuntimeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server = new testing::HttpsFixture();
    ASSERT_GT(server->port, 0);
    const std::string zip = server->root + "/vlc.zip";
    ASSERT_TRUE(testing::WriteZip(zip, testing::EngineItems()));
    // A body of some size, so that a slow transfer can be caught midway.
    auto items = testing::EngineItems();
    std::string noise;
    for (int i = 0; i < 300'000; ++i)
      noise += Sprintf("%08x", i * 2654435761u);
    items.push_back({"vlc-3.0.23/noise.bin", noise, {}});
    ASSERT_TRUE(testing::WriteZip(server->root + "/big.zip", items, false));
    digest = hex(platform::Sha256(testing::ReadFile(zip)));
    std::string upper = digest;
    for (char& c : upper)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    testing::WriteFile(server->root + "/vlc.zip.sha256", upper + "  vlc-3.0.23-win64.zip\n");
    testing::WriteFile(server->root + "/big.zip.sha256",
                       hex(platform::Sha256(testing::ReadFile(server->root + "/big.zip"))));
    testing::WriteFile(server->root + "/wrong.sha256", std::string(64, 'a') + "\n");
    testing::WriteFile(server->root + "/empty.sha256", "");
    testing::WriteFile(server->root + "/short.sha256", digest.substr(2) + "\n");
    testing::WriteFile(server->root + "/nothex.sha256", "x" + digest.substr(1));
    testing::WriteFile(server->root + "/html.sha256", "<html><body>moved</body></html>\n");
  }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  RuntimeSource source(const std::string& checksum, const std::string& archive) const {
    RuntimeSource s;
    s.ChecksumURL = server->url(checksum);
    s.ArchiveURL = server->url(archive);
    s.Https.CAFile = server->certFile;
    s.Https.ConnectTimeout = std::chrono::seconds(5);
    s.Https.LowSpeedTime = std::chrono::seconds(1);
    return s;
  }

  Result<std::string> run(const RuntimeSource& s, const Context& ctx = NewContext()) {
    texts.clear();
    return DownloadRuntime(
        ctx, runtime(), [&](const std::string& t) { texts.push_back(t); }, s);
  }

  std::string runtime() const { return dir / "data/runtime"; }

  // After a failure: no work folder and no engine folder.
  void expectClean() {
    if (fs::exists(runtime())) {
      EXPECT_TRUE(fs::is_empty(runtime())) << "left behind";
    }
    EXPECT_FALSE(fs::exists(runtime() + "/vlc-3.0.23"));
  }

  static testing::HttpsFixture* server;
  static std::string digest;
  TempDir dir;
  std::vector<std::string> texts;
};

testing::HttpsFixture* DownloadRuntimeTest::server = nullptr;
std::string DownloadRuntimeTest::digest;

TEST_F(DownloadRuntimeTest, InstallsAVerifiedEngineAndTheSearchFindsIt) {
  auto r = run(source("/files/vlc.zip.sha256", "/files/vlc.zip"));
  ASSERT_TRUE(r.ok()) << r.err.text;
  EXPECT_EQ(r.value, runtime() + "/vlc-3.0.23");
  EXPECT_EQ(FindRuntime(dir / "data", dir / "exe"), r.value);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts.front(), "公式配布ファイルのチェックサムを確認中…");
  const double mb = static_cast<double>(fs::file_size(server->root + "/vlc.zip")) / 1e6;
  for (size_t i = 1; i + 2 < texts.size(); ++i) {
    EXPECT_EQ(texts[i].rfind("再生エンジンを取得中  ", 0), 0u) << texts[i];
    EXPECT_NE(texts[i].find(Sprintf(" / %.1f MB", mb)), std::string::npos) << texts[i];
  }
  EXPECT_EQ(texts[texts.size() - 2], "検証完了。再生エンジンを展開中…");
  EXPECT_EQ(texts.back(), "再生エンジンの準備ができました");
  // Only the engine folder is left in the runtime folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(runtime()), fs::directory_iterator()), 1);

  // Installed already: verified and unpacked again, kept, and no ready text.
  r = run(source("/files/vlc.zip.sha256", "/files/vlc.zip"));
  ASSERT_TRUE(r.ok()) << r.err.text;
  EXPECT_EQ(r.value, runtime() + "/vlc-3.0.23");
  EXPECT_EQ(texts.back(), "検証完了。再生エンジンを展開中…");
}

TEST_F(DownloadRuntimeTest, WithoutAnnouncedLengthTheExpectedSizeIsShown) {
  auto r = run(source("/files/vlc.zip.sha256", "/nolength/vlc.zip"));
  ASSERT_TRUE(r.ok()) << r.err.text;
  ASSERT_GE(texts.size(), 2u);
  EXPECT_NE(texts[1].find(" / 79.9 MB"), std::string::npos) << texts[1];
}

TEST_F(DownloadRuntimeTest, FailuresNameTheirCauseAndLeaveNothing) {
  struct Case {
    std::string checksum, archive, err;
  } cases[] = {
      {"/files/wrong.sha256", "/files/vlc.zip",
       "SHA-256が一致しません。安全のため導入を中止しました"},
      {"/files/empty.sha256", "/files/vlc.zip", "チェックサムを取得できません"},
      {"/files/short.sha256", "/files/vlc.zip", "チェックサム形式が不正です"},
      {"/files/html.sha256", "/files/vlc.zip", "チェックサム形式が不正です"},
      {"/files/nothex.sha256", "/files/vlc.zip", ""},
      {"/status/404", "/files/vlc.zip", "配布サーバーの応答: HTTP 404"},
      {"/files/vlc.zip.sha256", "/status/500", "配布サーバーの応答: HTTP 500"},
      {"/files/vlc.zip.sha256", "/status/404", "配布サーバーの応答: HTTP 404"},
      {"/loop", "/files/vlc.zip", "転送回数が多すぎます"},
      {"/files/vlc.zip.sha256", "/hop/9/vlc.zip", "転送回数が多すぎます"},
      {"/plain", "/files/vlc.zip", "HTTPS以外への転送を拒否しました"},
      {"/files/vlc.zip.sha256", "/announce/167772161", "配布ファイルのサイズが想定を超えています"},
      // The server goes quiet halfway: the low-speed time-out ends it.
      {"/files/big.zip.sha256", "/stall/big.zip", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.checksum + " " + c.archive);
    auto r = run(source(c.checksum, c.archive));
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.err.text.empty());
    if (!c.err.empty()) {
      EXPECT_EQ(r.err.text, c.err);
    }
    expectClean();
  }
}

// On a client library without a scheme restriction of its own (libcurl
// before 7.85 built without the older one) the client itself refuses.
TEST_F(DownloadRuntimeTest, OnlyHttpsIsFollowedWhateverTheLibraryEnforces) {
  for (const bool libraryRule : {true, false}) {
    SCOPED_TRACE(libraryRule ? "library's rule" : "without the library's rule");
    auto s = source("/plain", "/files/vlc.zip");
    s.Https.WithoutSchemeOption = !libraryRule;
    auto r = run(s);
    EXPECT_EQ(r.err.text, "HTTPS以外への転送を拒否しました");
    expectClean();
    // Relative and scheme-less redirects stay on https and are followed.
    s = source("/hop/2/vlc.zip.sha256", "/files/vlc.zip");
    s.Https.WithoutSchemeOption = !libraryRule;
    r = run(s);
    EXPECT_TRUE(r.ok()) << r.err.text;
    // An address that is not https is not even asked for.
    s.ChecksumURL = "http://127.0.0.1:9/vlc.zip.sha256";
    r = run(s);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(texts.size(), 1u);
    fs::remove_all(runtime());
  }
}

TEST_F(DownloadRuntimeTest, EightRedirectsAreFollowed) {
  auto r = run(source("/hop/8/vlc.zip.sha256", "/hop/1/vlc.zip"));
  EXPECT_TRUE(r.ok()) << r.err.text;
}

TEST_F(DownloadRuntimeTest, AnUntrustedCertificateIsRefused) {
  auto s = source("/files/vlc.zip.sha256", "/files/vlc.zip");
  s.Https.CAFile.clear();  // the system's store does not know the test's certificate
  auto r = run(s);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.err.text.find("certificate"), std::string::npos) << r.err.text;
  EXPECT_EQ(texts.size(), 1u);  // nothing was fetched
  expectClean();
}

TEST_F(DownloadRuntimeTest, CancellingStopsTheTransferAndCleansUp) {
  // The slow route sends 16 KiB every 50 ms, so the archive takes seconds;
  // the cancel comes from another task once the first block is in.
  Context ctx = NewContext();
  std::atomic<bool> receiving{false};
  RuntimeSource s = source("/files/big.zip.sha256", "/slow/big.zip");
  std::thread canceller([&] {
    testing::Eventually([&] { return receiving.load(); }, std::chrono::seconds(20));
    ctx.Cancel();
  });
  const auto start = std::chrono::steady_clock::now();
  auto r = DownloadRuntime(
      ctx, runtime(),
      [&](const std::string& t) {
        if (t.rfind("再生エンジンを取得中", 0) == 0) receiving = true;
      },
      s);
  canceller.join();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.err.text, "context canceled");
  expectClean();
  // Reported, not asserted: how long the whole call took.
  std::printf(
      "cancelled download returned after %lld ms\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

}  // namespace
}  // namespace velton
