// The engine download of the Windows build (WinHTTP, BCrypt, our ZIP
// reader) against the loopback HTTPS server of the Linux tests, which runs
// on the build machine beside Wine: the archive holds the stand-in engine,
// so the engine search and binding meet what was installed. The server's
// certificate is trusted by the test's requests alone, as on Linux.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/context.h"
#include "base/strings.h"
#include "engine/download.h"
#include "engine/vlc.h"
#include "platform/process.h"
#include "platform/sha256.h"
#include "support/test_support.h"
#include "windows/zip_writer.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using testing::Item;

fs::path u8(const std::string& s) {
  return fs::path(std::u8string(s.begin(), s.end()));
}

std::string exeDir() {
  return DirName(platform::ExecutablePath().value);
}

// Set up by the test's fixture (https_server.sh) beside this program.
std::string serverDir() {
  return JoinPath(exeDir(), "https");
}

std::string hex(const std::array<uint8_t, 32>& d) {
  std::string s;
  for (uint8_t b : d)
    s += Sprintf("%02x", b);
  return s;
}

// The stand-in engine as the archive holds the real one: the two libraries
// and a plug-in under "vlc-3.0.23".
std::vector<Item> engineItems() {
  const std::string dir = exeDir();
  return {{"vlc-3.0.23/", ""},
          {"vlc-3.0.23/libvlc.dll", testing::ReadFile(JoinPath(dir, "fake_libvlc.dll"))},
          {"vlc-3.0.23/libvlccore.dll", testing::ReadFile(JoinPath(dir, "fake_libvlccore.dll"))},
          {"vlc-3.0.23/plugins/", ""},
          {"vlc-3.0.23/plugins/access/libfilesystem_plugin.dll", std::string(20000, 'p')},
          {"vlc-3.0.23/README.txt", "VLC media player\n"}};
}

class WineDownloadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    port = std::atoi(testing::ReadFile(JoinPath(serverDir(), "port")).c_str());
  }
  void SetUp() override {
    ASSERT_GT(port, 0) << "no server: run through ctest, whose fixture starts it";
  }

  static std::string url(const std::string& path) {
    return Sprintf("https://127.0.0.1:%d%s", port, path.c_str());
  }

  // Serves the archive under name with its published checksum beside it.
  static void publish(const std::string& name, const std::string& archive) {
    const std::string root = JoinPath(serverDir(), "root");
    testing::WriteFile(JoinPath(root, name), archive);
    std::string digest = hex(platform::Sha256(archive));
    std::transform(digest.begin(), digest.end(), digest.begin(), ::toupper);
    testing::WriteFile(JoinPath(root, name + ".sha256"), digest + "  vlc-3.0.23-win64.zip\n");
  }

  RuntimeSource source(const std::string& checksum, const std::string& archive) const {
    RuntimeSource s;
    s.ChecksumURL = url(checksum);
    s.ArchiveURL = url(archive);
    s.Https.CAFile = JoinPath(serverDir(), "cert.pem");
    s.Https.ConnectTimeout = std::chrono::seconds(5);
    s.Https.LowSpeedTime = std::chrono::seconds(5);
    return s;
  }

  Result<std::string> run(const RuntimeSource& s) {
    texts.clear();
    return DownloadRuntime(
        NewContext(), runtime(), [&](const std::string& t) { texts.push_back(t); }, s);
  }

  std::string runtime() const { return JoinPath(data.path, "runtime"); }

  // After a failure: no work folder and no engine folder.
  void expectClean() {
    std::error_code ec;
    if (fs::exists(u8(runtime()), ec)) {
      EXPECT_TRUE(fs::is_empty(u8(runtime()), ec)) << "left behind";
    }
  }

  static inline int port = 0;
  testing::TempDir data;
  std::vector<std::string> texts;
};

TEST_F(WineDownloadTest, InstallsTheStandInEngineWhichTheSearchThenFindsAndBinds) {
  publish("engine.zip", testing::writeZip(engineItems()));
  const auto installed = run(source("/files/engine.zip.sha256", "/files/engine.zip"));
  ASSERT_TRUE(installed.ok()) << installed.err.text;
  const std::string folder = JoinPath(runtime(), "vlc-3.0.23");
  EXPECT_EQ(installed.value, folder);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts.front(), "公式配布ファイルのチェックサムを確認中…");
  EXPECT_TRUE(texts[1].starts_with("再生エンジンを取得中  ")) << texts[1];
  EXPECT_EQ(texts[texts.size() - 2], "検証完了。再生エンジンを展開中…");
  EXPECT_EQ(texts.back(), "再生エンジンの準備ができました");
  // Only the engine folder is left in the runtime folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(u8(runtime())))
    ++entries;
  EXPECT_EQ(entries, 1);

  // What the set-up card asks next: the search finds the folder, the
  // binding takes the engine in it.
  testing::TempDir elsewhere;
  EXPECT_EQ(FindRuntime(data.path, elsewhere.path), folder);
  const auto bound = NewVLC(folder);
  ASSERT_TRUE(bound.ok()) << bound.err.text;
  EXPECT_EQ(bound.value->Version.substr(0, 6), "3.0.23");

  // Once installed, another download leaves the folder as it is and says
  // nothing of being ready.
  const auto again = run(source("/files/engine.zip.sha256", "/files/engine.zip"));
  ASSERT_TRUE(again.ok()) << again.err.text;
  EXPECT_EQ(again.value, folder);
  EXPECT_NE(texts.back(), "再生エンジンの準備ができました");
}

TEST_F(WineDownloadTest, ServerAndChecksumFailuresNameTheirCauseAndLeaveNothing) {
  publish("good.zip", testing::writeZip(engineItems()));
  const std::string root = JoinPath(serverDir(), "root");
  testing::WriteFile(JoinPath(root, "wrong.sha256"), std::string(64, 'a') + "\n");
  testing::WriteFile(JoinPath(root, "empty.sha256"), "");
  const struct {
    const char* checksum;
    const char* archive;
    const char* want;
  } cases[] = {
      {"/files/wrong.sha256", "/files/good.zip",
       "SHA-256が一致しません。安全のため導入を中止しました"},
      {"/files/empty.sha256", "/files/good.zip", "チェックサムを取得できません"},
      {"/status/404", "/files/good.zip", "配布サーバーの応答: HTTP 404"},
      {"/files/good.zip.sha256", "/status/503", "配布サーバーの応答: HTTP 503"},
      {"/plain", "/files/good.zip", "HTTPS以外への転送を拒否しました"},
      {"/loop", "/files/good.zip", "転送回数が多すぎます"},
      {"/files/good.zip.sha256", "/hop/8/good.zip", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.checksum) + " " + c.archive);
    const auto r = run(source(c.checksum, c.archive));
    EXPECT_EQ(r.err.text, c.want);
    if (*c.want) expectClean();
    fs::remove_all(u8(runtime()));
  }
}

TEST_F(WineDownloadTest, HostileArchivesAreRefusedAfterTheirChecksumPasses) {
  // The checksum only says the server sent what it meant to: a hostile or
  // broken server publishes a matching one.
  auto withEngine = [](std::vector<Item> extra) {
    std::vector<Item> items = engineItems();
    items.insert(items.end(), extra.begin(), extra.end());
    return testing::writeZip(items);
  };
  auto declaring = [](uint32_t size) {
    testing::Layout l;
    std::string b = testing::writeZip({{"vlc-3.0.23/huge.dll", "x", false}}, &l);
    testing::set(b, l.local[0] + 22, size, 4);
    testing::set(b, l.central[0] + 24, size, 4);
    return b;
  };
  const struct {
    const char* name;
    std::string archive;
    const char* want;  // empty: any error of the platform's
  } cases[] = {
      {"climbs out", withEngine({{"vlc-3.0.23/../../evil.dll", "x"}}),
       "ZIP内に不正なパスがあります"},
      {"drive letter", withEngine({{"C:/evil.dll", "x"}}), "ZIP内に不正なパスがあります"},
      {"backslashes climb out", withEngine({{"a\\..\\..\\evil.dll", "x"}}),
       "ZIP内に不正なパスがあります"},
      {"rooted", withEngine({{"/evil.dll", "x"}}), "ZIP内に不正なパスがあります"},
      {"link", withEngine({{"vlc-3.0.23/link", "C:\\Windows", false, 0120777}}),
       "ZIP内に不正なパスがあります"},
      {"declares 300 MiB", declaring(300u << 20), "ZIPの展開サイズが上限を超えています"},
      {"no engine inside", testing::writeZip({{"other/", ""}, {"other/readme.txt", "hi"}}),
       "再生エンジンがZIP内に見つかりません"},
      {"the same name twice", withEngine({{"vlc-3.0.23/README.txt", "again"}}), ""},
      {"not an archive", std::string(5000, 'x'), ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = Sprintf("hostile%d.zip", n++);
    publish(name, c.archive);
    const auto r = run(source("/files/" + name + ".sha256", "/files/" + name));
    EXPECT_FALSE(r.ok());
    if (*c.want) {
      EXPECT_EQ(r.err.text, c.want);
    } else {
      EXPECT_FALSE(r.err.text.empty());
    }
    expectClean();
    EXPECT_FALSE(fs::exists(u8(JoinPath(data.path, "evil.dll"))));
    fs::remove_all(u8(runtime()));
  }
}

TEST_F(WineDownloadTest, OnlyTheServersOwnCertificateIsTrusted) {
  publish("trust.zip", testing::writeZip(engineItems()));
  const struct {
    const char* what;
    std::string caFile;
    const char* want;  // the start of the error; empty for the system's own
  } cases[] = {
      {"the system's store alone", "", ""},
      {"another certificate for the same address", JoinPath(serverDir(), "other.pem"),
       "https: the server's certificate is not trusted"},
      {"a file without certificates", JoinPath(serverDir(), "port"), "https: no certificate in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RuntimeSource s = source("/files/trust.zip.sha256", "/files/trust.zip");
    s.Https.CAFile = c.caFile;
    const auto r = run(s);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.err.text.empty());
    EXPECT_TRUE(r.err.text.starts_with(c.want)) << r.err.text;
    expectClean();
  }
}

}  // namespace
}  // namespace velton
