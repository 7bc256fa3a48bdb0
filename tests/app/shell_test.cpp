/*
 * Checks the translations between what the desktop delivers and what the player works with:
 * dropped URIs into paths, key values into virtual-key codes, keyboard state into modifier bits,
 * and the open dialog's filters and globs. Most tests pass literal input to a function and compare
 * its result, so they need no setup and no order. Key naming is covered in three layers: a single
 * key value, the unshifted and shifted pair of one key, and several layout groups of such pairs.
 * The popup test is the one that uses shared state, the headless shell's script and call record,
 * and it resets that state before and after.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_shell.h"
#include "platform/keys.h"
#include "platform/shell.h"

namespace velton::platform {
namespace {

TEST(ShellDroppedPaths, KeepsTheFirstTenThousandInDropOrder) {
  std::vector<std::string> uris;
  // 12000 URIs go in, 2000 over the limit. Checking the last path as well as the count shows that
  // the surplus is cut from the end: index 9999 stays and 10000 onwards is dropped.
  for (int i = 0; i < 12000; ++i)
    uris.push_back("file:///music/" + std::to_string(i) + ".mp3");
  const auto paths = DroppedPaths(uris);
  ASSERT_EQ(paths.size(), 10000u);
  EXPECT_EQ(paths.front(), "/music/0.mp3");
  EXPECT_EQ(paths.back(), "/music/9999.mp3");
}

TEST(ShellDroppedPaths, DecodesPercentEscapesAndNonAscii) {
  // The escaped %23 must come back as a literal # inside the file name, and the %E9... runs are
  // UTF-8 bytes that have to be joined into whole characters again.
  const auto paths = DroppedPaths({"file:///home/u/My%20Music/a%23b.flac",
                                   "file:///home/u/%E9%9F%B3%E6%A5%BD/%E6%9B%B2.mp3",
                                   "file:///home/u/音楽/歌.ogg"});
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0], "/home/u/My Music/a#b.flac");
  EXPECT_EQ(paths[1], "/home/u/音楽/曲.mp3");
  // Some senders leave UTF-8 unescaped; the path is still the user's file.
  EXPECT_EQ(paths[2], "/home/u/音楽/歌.ogg");
}

TEST(ShellDroppedPaths, SkipsUrisWithNoLocalFile) {
  // Web, trash, malformed and empty entries vanish without leaving an empty path behind, so five
  // inputs give one result.
  const auto paths = DroppedPaths(
      {"http://example.com/a.mp3", "file:///x/a.mp3", "trash:///b.mp3", "not a uri", ""});
  EXPECT_EQ(paths, std::vector<std::string>{"/x/a.mp3"});
}

TEST(ShellDroppedPaths, SkippedUrisDoNotCountTowardsTheLimit) {
  // The limit applies to accepted paths, not to input entries: of these 10050 entries, stopping
  // after the first 10000 would return only 9950 paths.
  std::vector<std::string> uris(50, "http://example.com/x");
  for (int i = 0; i < 10000; ++i)
    uris.push_back("file:///m/" + std::to_string(i));
  EXPECT_EQ(DroppedPaths(uris).size(), 10000u);
}

TEST(ShellKeys, VirtualKeyTable) {
  struct Row {
    unsigned Keyval;
    uint32_t VK;
  };
  // Both cases of a letter share one code, and 0 means that the value names no key. Ranges are
  // checked at their ends: 0xffbe to 0xffd5 maps to 112 to 135 (23 steps each), and 0xffd6, one
  // past the end, gives 0. '!' gives 0 here because a shifted sign alone does not tell which key
  // it sits on.
  const Row rows[] = {
      {'a', 65},     {'z', 90},     {'A', 65},     {'Z', 90},    {'0', 48},    {'9', 57},
      {' ', 32},     {0xff0d, 13},  {0xff8d, 13},  {0xff51, 37}, {0xff52, 38}, {0xff53, 39},
      {0xff54, 40},  {0xff08, 8},   {0xffff, 46},  {0xff50, 36}, {0xff57, 35}, {0xff55, 33},
      {0xff56, 34},  {',', 188},    {'.', 190},    {'-', 189},   {'+', 187},   {'=', 187},
      {0xffbe, 112}, {0xffc9, 123}, {0xffd5, 135}, {0xff09, 9},  {0xfe20, 9},  {0xff1b, 27},
      {0xffb0, 96},  {0xffb9, 105}, {0xffeb, 91},  {0xffec, 92}, {'!', 0},     {0xffe1, 0},
      {0xffe3, 0},   {0x4a4, 0},    {0, 0},        {0xffd6, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(VirtualKeyFromKeyval(r.Keyval), r.VK) << std::hex << "keyval 0x" << r.Keyval;
}

// Every key of a US and a Japanese keyboard that a shortcut can use, by what
// it types without and with Shift, gets the code Windows gives it there.
TEST(ShellKeys, PunctuationKeypadAndJapaneseKeysOfBothLayouts) {
  struct Row {
    const char* key;
    unsigned Base, Shifted;
    uint32_t VK;
  };
  // Neither half of a pair is enough alone: ';' is 186 with ':' but 187 with '+', and '\\' is 220
  // with '|' but 226 with '_'. The halves are not interchangeable either: the same two keypad
  // values give 103 in one order and 36 in the other.
  const Row rows[] = {
      // US
      {"; :", ';', ':', 186},
      {"= +", '=', '+', 187},
      {", <", ',', '<', 188},
      {"- _", '-', '_', 189},
      {". >", '.', '>', 190},
      {"/ ?", '/', '?', 191},
      {"` ~", '`', '~', 192},
      {"[ {", '[', '{', 219},
      {"\\ |", '\\', '|', 220},
      {"] }", ']', '}', 221},
      {"' \"", '\'', '"', 222},
      // Japanese
      {"- =", '-', '=', 189},
      {"^ ~", '^', '~', 222},
      {"yen |", 0xa5, '|', 220},
      {"\\ | (jp)", '\\', '|', 220},
      {"@ `", '@', '`', 192},
      {"[ {", '[', '{', 219},
      {"; +", ';', '+', 187},
      {": *", ':', '*', 186},
      {"] }", ']', '}', 221},
      {"\\ _ (ro)", '\\', '_', 226},
      {"henkan", 0xff23, 0xff23, 28},
      {"muhenkan", 0xff22, 0xff22, 29},
      {"hiragana", 0xff27, 0xff27, 242},
      {"zenkaku", 0xff2a, 0xff2a, 243},
      // Keypad and the rest
      {"kp *", 0xffaa, 0xffaa, 106},
      {"kp +", 0xffab, 0xffab, 107},
      {"kp -", 0xffad, 0xffad, 109},
      {"kp .", 0xffae, 0xffae, 110},
      {"kp /", 0xffaf, 0xffaf, 111},
      {"kp 7", 0xffb7, 0xff95, 103},
      {"kp home", 0xff95, 0xffb7, 36},
      {"kp end", 0xff9c, 0xffb1, 35},
      {"kp del", 0xff9f, 0xffae, 46},
      {"insert", 0xff63, 0xff63, 45},
      {"pause", 0xff13, 0xff13, 19},
      {"menu", 0xff67, 0xff67, 93},
      {"f12", 0xffc9, 0xffc9, 123},
      {"1 !", '1', '!', 49},
      {"play", 0x1008ff14, 0x1008ff14, 179},
      {"pause", 0x1008ff31, 0x1008ff31, 179},
      {"next", 0x1008ff17, 0x1008ff17, 176},
      {"previous", 0x1008ff16, 0x1008ff16, 177},
      {"stop", 0x1008ff15, 0x1008ff15, 178},
  };
  for (const Row& r : rows)
    EXPECT_EQ(VirtualKeyFromKeyPair(r.Base, r.Shifted), r.VK) << r.key;
}

// A key is named by the first group (layout) that types something known,
// the active group first: a Russian or Greek layout falls back to the Latin
// letter of the same key, as Windows names it; what the active group names
// stays as it is.
TEST(ShellKeys, KeysOfANonLatinLayoutAreNamedByTheirLatinLetter) {
  constexpr unsigned cyrillicO = 0x6cf,
                     cyrillicCapitalO = 0x6ef;  // the key of O on a Russian layout
  constexpr unsigned cyrillicDe = 0x6c4, cyrillicCapitalDe = 0x6e4;  // the key of L
  constexpr unsigned greekAlpha = 0x7e1, greekCapitalAlpha = 0x7c1;  // the key of A
  constexpr unsigned kanaTi = 0x4c1;                                 // the key of A in kana
  struct Row {
    const char* key;
    std::vector<GroupKeys> groups;
    uint32_t vk;
  } rows[] = {
      {"russian o", {{cyrillicO, cyrillicCapitalO}, {'o', 'O'}}, 'O'},
      {"russian l, latin second", {{cyrillicDe, cyrillicCapitalDe}, {'l', 'L'}}, 'L'},
      {"latin active, russian beside", {{'o', 'O'}, {cyrillicO, cyrillicCapitalO}}, 'O'},
      {"greek a", {{greekAlpha, greekCapitalAlpha}, {'a', 'A'}}, 'A'},
      {"kana a", {{kanaTi, kanaTi}, {'a', 'A'}}, 'A'},
      {"space in every layout", {{' ', ' '}, {' ', ' '}}, 32},
      {"digits stay digits", {{'1', '!'}, {'1', '!'}}, '1'},
      {"a russian layout alone", {{cyrillicO, cyrillicCapitalO}}, 0},
      {"japanese ; + key", {{';', '+'}, {cyrillicDe, cyrillicCapitalDe}}, 187},
  };
  // The function takes a pointer and a count, so each row can have its own number of groups. A row
  // whose groups name nothing expects 0.
  for (const Row& r : rows) {
    EXPECT_EQ(VirtualKeyFromGroups(r.groups.data(), static_cast<unsigned>(r.groups.size())), r.vk)
        << r.key;
  }
}

TEST(ShellKeys, ModifierBitsFromKeyboardState) {
  EXPECT_EQ(ModifiersFromState(0), 0u);
  EXPECT_EQ(ModifiersFromState(1u << 2), 1u);                // Control
  EXPECT_EQ(ModifiersFromState(1u << 3), 2u);                // Alt
  // The result uses its own bit order, not that of the state: bit 2 becomes 1 and bit 0 becomes 4,
  // which together make 5.
  EXPECT_EQ(ModifiersFromState((1u << 2) | (1u << 0)), 5u);  // Ctrl+Shift
  // Caps Lock, Num Lock and the buttons are not modifiers of a shortcut.
  EXPECT_EQ(ModifiersFromState((1u << 1) | (1u << 4) | (1u << 8)), 0u);
}

TEST(ShellFilters, MediaThenEverything) {
  // The argument picks the first filter, media for false and subtitles for true; the catch-all
  // entry follows in both lists.
  const auto media = OpenFileFilters(false);
  ASSERT_EQ(media.size(), 2u);
  EXPECT_EQ(media[0].Name, "メディア ファイル");
  // A change to the list of media extensions has to be matched here, as the total and both ends
  // are fixed.
  EXPECT_EQ(media[0].Patterns.size(), 35u);
  EXPECT_EQ(media[0].Patterns.front(), "*.mp3");
  EXPECT_EQ(media[0].Patterns.back(), "*.asf");
  EXPECT_EQ(media[1].Name, "すべてのファイル");
  EXPECT_EQ(media[1].Patterns, std::vector<std::string>{"*.*"});
  const auto subs = OpenFileFilters(true);
  EXPECT_EQ(subs[0].Name, "字幕ファイル");
  EXPECT_EQ(subs[0].Patterns,
            (std::vector<std::string>{"*.srt", "*.ass", "*.ssa", "*.vtt", "*.sub"}));
  EXPECT_EQ(subs[1].Name, "すべてのファイル");
}

TEST(ShellFilters, GlobsIgnoreLetterCase) {
  // Each letter becomes a class of both cases, lower case first whichever way it was written,
  // while digits and dots are copied unchanged.
  EXPECT_EQ(CaseFoldedGlob("*.mp3"), "*.[mM][pP]3");
  EXPECT_EQ(CaseFoldedGlob("*.M4A"), "*.[mM]4[aA]");
  // As a glob, "*.*" would miss names without a dot, so it is widened to "*".
  EXPECT_EQ(CaseFoldedGlob("*.*"), "*");
}

TEST(ShellHeadless, PopupAnswersCountSeparators) {
  headless::ResetShell();
  // The reset has to come before the script, and the call count below relies on starting from an
  // empty record.
  headless::ScriptPopup(2);
  // The separator takes index 1, so the scripted 2 means "B". This call uses up the answer, which
  // leaves none for the next one.
  EXPECT_EQ(Popup(1, {"A", "-", "B"}, -1), 2);
  EXPECT_EQ(Popup(1, {"A", "-", "B"}, 0), -1);  // nothing scripted: dismissed
  ASSERT_EQ(headless::PopupCalls().size(), 2u);
  // The dismissed call is recorded too, with the last argument it was given.
  EXPECT_EQ(headless::PopupCalls()[1].Checked, 0);
  headless::ResetShell();
}

}  // namespace
}  // namespace velton::platform
