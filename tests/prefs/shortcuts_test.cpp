/*
 * Checks the list of default shortcuts, the labels of their actions, and the rules a list must
 * meet before it is accepted. The validation cases each start from the default list, make one
 * small edit and compare the error text, where an empty text means accepted. Since only the first
 * fault is reported, several cases break two rules at once to fix the order of the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prefs/preferences.h"

namespace velton {
namespace {

// These texts are compared with the messages of ValidateKeys character by character, so a change
// of wording there has to be made here too.
const char kCount[] = "ショートカットは6項目必要です";
const char kAction[] = "操作名が重複・不正です";
const char kReserved[] = "予約済みのキーは使えません";
const char kTaken[] = "同じキーが別の操作に設定されています";

TEST(ShortcutsTest, DefaultsAndLabels) {
  const std::vector<Shortcut> want = {{"toggle", 32, 0},     {"slower", 65, 0},  {"faster", 83, 0},
                                      {"fullscreen", 13, 0}, {"forward", 39, 0}, {"back", 37, 0}};
  EXPECT_EQ(DefaultShortcuts(), want);
  EXPECT_EQ(Defaults().Keys, want);

  const std::vector<std::pair<std::string, std::string>> labels = {
      {"toggle", "再生 / 一時停止"},  {"slower", "再生速度を下げる"},
      {"faster", "再生速度を上げる"}, {"fullscreen", "全画面 切り替え"},
      {"forward", "5秒進む"},         {"back", "5秒戻る"}};
  EXPECT_EQ(ActionLabels(), labels);
  for (const auto& [name, label] : labels) {
    // The label comes back as a pointer that is null for an unknown action, so the test must stop
    // here before the next line reads through it.
    ASSERT_NE(ActionLabel(name), nullptr) << name;
    EXPECT_EQ(*ActionLabel(name), label);
  }
  EXPECT_EQ(ActionLabel("play"), nullptr);
  // Action names are case-sensitive, unlike the keys of the settings file.
  EXPECT_EQ(ActionLabel("Toggle"), nullptr);
  EXPECT_EQ(ActionLabel(""), nullptr);
}

struct ValidateCase {
  const char* name;
  std::function<void(std::vector<Shortcut>&)> edit;  // applied to the defaults
  const char* want;                                  // empty when accepted
};

// Rebinds entry i of the default list.
std::function<void(std::vector<Shortcut>&)> Bind(size_t i, uint32_t key, uint32_t mods) {
  // The arguments are captured by value because the function returned is called long after Bind
  // has ended.
  return [=](std::vector<Shortcut>& k) { k[i].Key = key, k[i].Mods = mods; };
}

TEST(ShortcutsTest, ValidateKeys) {
  // The count is checked first, then the entries in list order: the action, then a reserved key,
  // then a clash with an earlier binding. So key 65 repeated in entry 2 is reported before the
  // reserved 27 in entry 4. Alt + F4 stays reserved when Ctrl is added, but the reserved Ctrl keys
  // are refused only with Ctrl alone: 79 fails with modifiers 1 and passes with 5.
  const ValidateCase cases[] = {
      {"defaults", [](auto&) {}, ""},
      {"order is free", [](auto& k) { std::swap(k[0], k[3]); }, ""},
      {"five", [](auto& k) { k.pop_back(); }, kCount},
      {"seven",
       [](auto& k) {
         k.push_back({"toggle", 70, 0});
       },
       kCount},
      {"none", [](auto& k) { k.clear(); }, kCount},
      {"count before actions", [](auto& k) { k[0].Action = "play", k.pop_back(); }, kCount},
      {"unknown action", [](auto& k) { k[5].Action = "play"; }, kAction},
      {"action in other case", [](auto& k) { k[5].Action = "Back"; }, kAction},
      {"empty action", [](auto& k) { k[2].Action = ""; }, kAction},
      {"action twice", [](auto& k) { k[5].Action = "toggle"; }, kAction},
      {"action before key in one entry",
       [](auto& k) {
         k[1] = {"play", 27, 0};
       },
       kAction},
      {"earlier entry fails first", [](auto& k) { k[1].Key = 27, k[4].Action = "play"; },
       kReserved},
      {"key 0", Bind(1, 0, 0), kReserved},
      {"Tab", Bind(1, 9, 0), kReserved},
      {"Esc", Bind(1, 27, 0), kReserved},
      {"Esc with Shift", Bind(1, 27, 4), kReserved},
      {"Esc with all modifiers", Bind(1, 27, 7), kReserved},
      {"left Windows key", Bind(1, 91, 0), kReserved},
      {"right Windows key", Bind(1, 92, 2), kReserved},
      {"code above 255", Bind(1, 256, 0), kReserved},
      {"code 255", Bind(1, 255, 0), ""},
      {"Alt + F4", Bind(1, 115, 2), kReserved},
      {"Ctrl + Alt + F4", Bind(1, 115, 3), kReserved},
      {"F4 alone", Bind(1, 115, 0), ""},
      {"Ctrl + F4", Bind(1, 115, 1), ""},
      {"Ctrl + L", Bind(1, 76, 1), kReserved},
      {"Ctrl + O", Bind(1, 79, 1), kReserved},
      {"Ctrl + Q", Bind(1, 81, 1), kReserved},
      {"Ctrl + comma", Bind(1, 188, 1), kReserved},
      {"Ctrl + Shift + O", Bind(1, 79, 5), ""},
      {"Ctrl + Alt + Q", Bind(1, 81, 3), ""},
      {"O alone", Bind(1, 79, 0), ""},
      {"modifiers 8", Bind(1, 70, 8), kReserved},
      {"modifiers 7", Bind(1, 70, 7), ""},
      {"same key and modifiers", Bind(2, 65, 0), kTaken},
      {"same key, other modifiers", Bind(2, 65, 4), ""},
      {"same modifiers, other key", Bind(2, 66, 0), ""},
      {"duplicate before a later reserved key", [](auto& k) { k[2].Key = 65, k[4].Key = 27; },
       kTaken},
  };
  for (const ValidateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Shortcut> keys = DefaultShortcuts();
    c.edit(keys);
    const Error err = ValidateKeys(keys);
    // The error must test true exactly when a message is expected, so its state and its text
    // cannot disagree.
    EXPECT_EQ(static_cast<bool>(err), *c.want != '\0');
    EXPECT_EQ(err.text, c.want);
  }
}

}  // namespace
}  // namespace velton
