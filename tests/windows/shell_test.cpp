// The Windows desktop services where they need no user: the dialog's filter
// and answer, menu texts, modifier bits, and the paths of a drop. The
// dialogs and menus themselves wait for a person (README's Windows checks).
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/shell.h"
#include "platform/win32/shell_win32.h"
#include "platform/win32/wide.h"

namespace velton {
namespace {

using platform::Wide;

// The zeros are joined on as single characters, because a wide literal turned into a std::wstring
// without a length would stop at its first zero.
TEST(WindowsShellTest, TheFilterIsNamePatternPairsEndingInTwoZeros) {
  const std::wstring subs = platform::OpenFilterText(true);
  const std::wstring want = Wide("字幕ファイル") + L'\0' + L"*.srt;*.ass;*.ssa;*.vtt;*.sub" +
                            L'\0' + Wide("すべてのファイル") + L'\0' + L"*.*" + L'\0' + L'\0';
  EXPECT_EQ(subs, want);
  const std::wstring media = platform::OpenFilterText(false);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(media.rfind(Wide("メディア ファイル") + L'\0' + L"*.mp3;*.flac;", 0), 0u);
  // The count 13 takes in the zero after the twelve visible characters, so *.asf must be the last
  // pattern of its list.
  EXPECT_NE(media.find(L";*.m2v;*.asf\0", 0, 13), std::wstring::npos);
  EXPECT_EQ(media.substr(media.size() - 2), std::wstring(2, L'\0'));
}

TEST(WindowsShellTest, TheDialogsAnswerBecomesFullPathsInItsOrder) {
  using L = std::vector<std::string>;
  // One chosen file arrives as a full path; several arrive as the folder and then the bare names,
  // each ended by a zero. The explicit lengths keep the embedded zeros. An answer of zeros alone
  // gives no paths.
  struct Case {
    std::wstring answer;
    L paths;
  } cases[] = {
      {std::wstring(L"D:\\Music\\a.mp3\0\0", 16), L{"D:\\Music\\a.mp3"}},
      {std::wstring(L"D:\\Music\0b.mp3\0a.mp3\0\0", 23), L{"D:\\Music\\b.mp3", "D:\\Music\\a.mp3"}},
      {std::wstring(L"D:\\\0a.mp3\0\0", 11), L{"D:\\a.mp3"}},  // a drive root ends in "\"
      {Wide("C:\\音楽") + L'\0' + Wide("😀.flac") + L'\0' + L'\0', L{"C:\\音楽\\😀.flac"}},
      {std::wstring(8, L'\0'), L{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::SelectedPaths(c.answer), c.paths);
  }
}

// A single "&" in a menu text marks the next letter as its shortcut, so a literal one has to be
// doubled.
TEST(WindowsShellTest, MenuTextsKeepTheirAmpersandsAndModifiersReadBit15) {
  EXPECT_EQ(platform::MenuText("Rock & Roll"), L"Rock && Roll");
  EXPECT_EQ(platform::MenuText("再生"), Wide("再生"));
  // The top bit of a key state says the key is down and the lowest that it is toggled. Only the
  // first counts: 0x8001 for Ctrl gives 1, a bare 1 gives 0, and Ctrl with Shift gives 1 + 4 = 5.
  const SHORT down = static_cast<SHORT>(0x8000), toggled = 1;
  struct Case {
    SHORT ctrl, alt, shift;
    uint32_t bits;
  } cases[] = {
      {0, 0, 0, 0},       {down, 0, down, 5},    {0, down, 0, 2},
      {toggled, 0, 0, 0}, {down, down, down, 7}, {static_cast<SHORT>(0x8001), 0, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ModifierBits(c.ctrl, c.alt, c.shift), c.bits);
  }
}

// A drop handle as the shell makes one: the DROPFILES header and the wide
// paths, each ending in a zero, the list in a second.
HDROP makeDrop(const std::vector<std::wstring>& paths) {
  // Starts at one to leave room for the zero that ends the whole list.
  size_t units = 1;
  for (const auto& p : paths)
    units += p.size() + 1;
  // GHND clears the memory, so that closing zero is there without being written.
  HGLOBAL mem = ::GlobalAlloc(GHND, sizeof(DROPFILES) + units * sizeof(wchar_t));
  auto* head = static_cast<DROPFILES*>(::GlobalLock(mem));
  // The offset counts from the start of the header, and the paths follow it directly.
  head->pFiles = sizeof(DROPFILES);
  head->fWide = TRUE;
  auto* at = reinterpret_cast<wchar_t*>(head + 1);
  for (const auto& p : paths) {
    // The extra unit copies the path's own zero, which separates it from the next path.
    std::memcpy(at, p.c_str(), (p.size() + 1) * sizeof(wchar_t));
    at += p.size() + 1;
  }
  ::GlobalUnlock(mem);
  return static_cast<HDROP>(mem);
}

TEST(WindowsShellTest, ADropKeepsItsOrderAndTheFirstTenThousandPaths) {
  std::vector<std::wstring> many;
  // Each name carries its index, so the last path kept, 9999, shows that the cut falls at the end
  // of the list and not at its front.
  for (int i = 0; i < 12000; ++i)
    many.push_back(L"C:\\m\\" + std::to_wstring(i) + L".mp3");
  const auto kept = platform::DropFilePaths(makeDrop(many));
  ASSERT_EQ(kept.size(), platform::kMaxDroppedPaths);
  EXPECT_EQ(kept.front(), "C:\\m\\0.mp3");
  EXPECT_EQ(kept.back(), "C:\\m\\9999.mp3");

  // At 32773 characters this exceeds what a Windows path can hold. It must be left out without
  // losing the paths on either side of it.
  const std::wstring tooLong = L"C:\\" + std::wstring(32770, L'a');
  const auto some = platform::DropFilePaths(
      makeDrop({Wide("D:\\音楽\\😀.flac"), tooLong, L"\\\\server\\share\\b.mkv"}));
  EXPECT_EQ(some, (std::vector<std::string>{"D:\\音楽\\😀.flac", "\\\\server\\share\\b.mkv"}));
}

// Percent escapes are decoded (%23 becomes "#"), and the http address is dropped without
// disturbing the order of the rest.
TEST(WindowsShellTest, DroppedURIsOfThisMachineBecomePaths) {
  const auto paths = platform::DroppedPaths(
      {"file:///C:/My%20Music/a%23b.flac", "http://example.com/x.mp3", "file:///D:/%E9%9F%B3.mp3"});
  EXPECT_EQ(paths, (std::vector<std::string>{"C:\\My Music\\a#b.flac", "D:\\音.mp3"}));
  std::vector<std::string> many(12000, "file:///C:/a.mp3");
  EXPECT_EQ(platform::DroppedPaths(many).size(), platform::kMaxDroppedPaths);
}

}  // namespace
}  // namespace velton
