#include "base/strings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "support/test_support.h"

namespace velton {
namespace {

// Blank is blank in every script: tags written with an ideographic space or a
// no-break space must not pass for text.
TEST(StringsTest, TrimSpaceTrimsAllUnicodeWhiteSpace) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {" \t\n\v\f\r", ""},
      {"\u3000\u3000", ""},  // IDEOGRAPHIC SPACE
      {"\u00A0", ""},        // NO-BREAK SPACE
      {"\u0085\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
       "\u2028\u2029\u202F\u205F",
       ""},
      {"\u3000 Song \u00A0", "Song"},
      {"\u3000\u66F2\u3000\u540D\u3000", "\u66F2\u3000\u540D"},  // inner spaces stay
      // Not white space: a zero-width space and the byte-order mark are text.
      {"\u200B", "\u200B"},
      {"\uFEFFx", "\uFEFFx"},
      // Bytes that are not UTF-8 are text too, and a cut-off ideographic space
      // is not a space.
      {" \xff ", "\xff"},
      {"\xe3\x80", "\xe3\x80"},
      {"\x80\x80 ", "\x80\x80"},
  };
  for (const auto& [in, want] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(TrimSpace(in), want);
  }
}

TEST(StringsTest, JoinAndFolderFollowThePlatformSeparators) {
  struct Case {
    std::string path, folder;
  };
  const Case folders[] = {
      {"/m/a.mp3", "/m"},
      {"/a.mp3", "/"},
      {"a.mp3", ""},
#ifdef _WIN32
      {"C:\\m\\a.mp3", "C:\\m"},
#else
      // An ordinary character of a Linux file name.
      {"/m/AC\\DC.mp3", "/m"},
      {"/m/AC\\DC/cover.jpg", "/m/AC\\DC"},
#endif
  };
  for (const Case& c : folders) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(DirName(c.path), c.folder);
  }
  EXPECT_EQ(JoinPath("/m", "a.mp3"), "/m/a.mp3");
  EXPECT_EQ(JoinPath("/m/", "a.mp3"), "/m/a.mp3");
  EXPECT_EQ(JoinPath("", "a.mp3"), "a.mp3");
#ifndef _WIN32
  EXPECT_EQ(JoinPath("/m/AC\\", "cover.jpg"), "/m/AC\\/cover.jpg");
#endif
}

// Numbers go to engine options, files, logs and labels in the C conventions,
// on every thread, whatever locale GTK took from the environment.
TEST(StringsTest, NumbersAreFormattedInTheCConventionsWhateverTheLocale) {
  const testing::ScopedLocale german(testing::kCommaLocale);
  ASSERT_TRUE(german.ok) << testing::kCommaLocale << " is missing";
  char native[32];
  std::snprintf(native, sizeof native, "%.3f", 19.5);
  ASSERT_STREQ(native, "19,500") << "the locale does not use a decimal comma";

  EXPECT_EQ(Sprintf(":start-time=%.3f", 19.5), ":start-time=19.500");
  EXPECT_EQ(Sprintf("%.1f MB %g %d", 1.5, 0.25, 1234567), "1.5 MB 0.25 1234567");
  std::string fromThread;
  std::thread([&] { fromThread = Sprintf("%.2f", 0.75); }).join();
  EXPECT_EQ(fromThread, "0.75");
  // The thread's own locale is given back.
  std::snprintf(native, sizeof native, "%.1f", 1.5);
  EXPECT_STREQ(native, "1,5");
}

}  // namespace
}  // namespace velton
