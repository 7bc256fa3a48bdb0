// Engine preparation where the player installs its own engine: it asks
// before anything is downloaded, shows the download's texts, and a failed
// or declined attempt may be tried again.
#include <gtest/gtest.h>

#include <atomic>

#include "app/texts.h"
#include "base/strings.h"
#include "engine/vlc.h"
#include "player_fixture.h"

namespace velton {
namespace {

using platform::MessageAnswer;

struct EngineDownloadBootTest : PlayerFixture {
  std::atomic<int> downloads{0};
  std::string runtimeAsked;

  Window& music() { return *app().MusicWindow; }
};

TEST_F(EngineDownloadBootTest, AsksFirstAndRetriesAfterAFailure) {
  withoutEngine();
  ASSERT_TRUE(start());
  headless::RunPending();  // this platform's own start: the packages are named
  ASSERT_EQ(headless::Messages().size(), 1u);
  const WindowHandle h = music().Hwnd;

  app().ProvisionsEngine = true;
  bool succeed = false;
  app().DownloadEngine = [&](const Context&, const std::string& runtimeDir,
                             const std::function<void(const std::string&)>& progress) {
    ++downloads;
    runtimeAsked = runtimeDir;
    progress("再生エンジンを取得中  1.0 / 2.0 MB");
    if (!succeed)
      return Result<std::string>{{},
                                 MakeError("SHA-256が一致しません。安全のため導入を中止しました")};
    return Result<std::string>{"/usr/lib/x86_64-linux-gnu", NoError()};
  };

  // Declined: nothing is fetched and the status says it can be done later.
  headless::ScriptAnswers({MessageAnswer::No});
  Boot(app(), h);
  EXPECT_FALSE(app().Booting);
  EXPECT_EQ(app().BootStatus, texts::kPrepareLater);
  EXPECT_EQ(downloads, 0);
  auto messages = headless::Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].Text, texts::kDownloadConsent);
  EXPECT_EQ(messages[1].Icon, platform::MessageIcon::Question);
  EXPECT_EQ(messages[1].Buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(messages[1].Owner, h);

  // Agreed, and the download fails: the error is shown and logged.
  headless::ScriptAnswers({MessageAnswer::Yes});
  Boot(app(), h);
  EXPECT_TRUE(app().Booting);
  ASSERT_TRUE(runUntil([&] { return !app().Booting; }));
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(runtimeAsked, dataDir() + "/runtime");
  EXPECT_EQ(app().BootStatus, texts::kPrepareFailed);
  messages = headless::Messages();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[3].Text, Sprintf(texts::kPrepareFailedBox,
                                      "SHA-256が一致しません。安全のため導入を中止しました"));
  EXPECT_EQ(messages[3].Icon, platform::MessageIcon::Error);
  EXPECT_NE(
      testing::ReadFile(dataDir() + "/velton.log").find("runtime setup: SHA-256が一致しません"),
      std::string::npos);

  // Tried again: the engine comes up and the player is ready.
  succeed = true;
  headless::ScriptAnswers({MessageAnswer::Yes});
  Boot(app(), h);
  ASSERT_TRUE(runUntil([&] { return app().Ready; }));
  EXPECT_EQ(downloads, 2);
  EXPECT_TRUE(app().BootStatus.empty());
}

TEST_F(EngineDownloadBootTest, AFoundEngineIsNotDownloadedNorAskedFor) {
  ASSERT_TRUE(start());
  app().ProvisionsEngine = true;
  app().DownloadEngine = [&](const Context&, const std::string&,
                             const std::function<void(const std::string&)>&) {
    ++downloads;
    return Result<std::string>{{}, MakeError("unused")};
  };
  ASSERT_TRUE(runUntil([&] { return app().Ready; }));
  EXPECT_EQ(downloads, 0);
  EXPECT_TRUE(headless::Messages().empty());
}

}  // namespace
}  // namespace velton
