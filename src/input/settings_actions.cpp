/*
 * Carries out the clicks and keys of the settings window. SettingsAction picks a branch by the
 * hit's ID and changes app.Prefs, which is saved after each change. The window itself holds two
 * modes that take over the keyboard: the cache-limit edit and the capture of a shortcut, where
 * Capturing is the row or -1. Cache work runs on app.Workers and returns through postUI. Windows
 * are passed to such jobs by handle and looked up again, since they may close in the meantime.
 */
#include "input/settings_actions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>

#include "app/application.h"
#include "base/diagnostics.h"
#include "base/strings.h"
#include "input/keys.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "prefs/display_formats.h"
#include "render/palette.h"
#include "render/settings_screen.h"
#include "wave/wave.h"
#include "wave/wave_cache.h"

namespace velton {

namespace {

namespace txt = settings_action_texts;

constexpr uint32_t kBackspace = 8;
constexpr int kLimitMaxMB = 102400;
// Just enough digits to type 102400; a larger entry such as 999999 is cut down on commit.
constexpr size_t kLimitDigits = 6;

// The number after the prefix, or nothing when the rest is not one.
std::optional<int> numberAfter(const std::string& id, std::string_view prefix) {
  if (!id.starts_with(prefix)) return std::nullopt;
  const char* first = id.data() + prefix.size();
  const char* last = id.data() + id.size();
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(first, last, n);
  if (ec == std::errc::result_out_of_range) {
    // Far beyond either end: still a side to clamp to.
    return *first == '-' ? -1 : std::numeric_limits<int>::max();
  }
  // Rejects "tab:" and "tab:2x" alike: the digits must reach the end of the ID.
  if (ec != std::errc{} || end != last) return std::nullopt;
  // Clamped before narrowing, so "bind:-5" becomes -1 and a value too large for int becomes its
  // maximum, which the callers' own range checks then handle.
  return static_cast<int>(std::clamp<int64_t>(n, -1, std::numeric_limits<int>::max()));
}

// Ends the edit without touching the saved limit. CommitCacheLimitEdit must read the text before
// calling this.
void dropCacheLimitEdit(Window& w) {
  w.CacheLimitEditing = false;
  w.CacheLimitReplaceOnType = false;
  w.CacheLimitText.clear();
}

// Prunes the cache to the limit in the background, then counts it again
// for the settings window that asked.
void pruneInBackground(Application& app, WindowHandle h, int limitMB) {
  const std::string folder = WaveCacheFolder(app.DataDir);
  // Counted in 64 bits: 102400 MB is 107374182400 bytes, more than an int holds.
  const int64_t limit = int64_t{limitMB} * 1048576;
  app.Workers.Go([&app, folder, limit, h] {
    PruneWaveCache(folder, limit);
    postUI([&app, h] {
      if (Window* s = FindWindow(app, h)) CountWaveCache(app, *s);
    });
  });
}

void chooseTheme(Application& app, WindowHandle h) {
  const int chosen = platform::PopupChoice(h, ThemeMenuLabels(), app.Prefs.Theme);
  if (chosen < 0) return;
  app.Prefs.Theme = chosen;
  // The palette changes before RefreshAll, so that the repaint already finds the new one.
  setPalette(chosen);
  for (auto& [handle, win] : app.Windows)
    applyWindowTheme(app, handle);
  SavePrefs(app);
  RefreshAll(app);
  Diag("theme %d", chosen);
}

void chooseAccent(Application& app, WindowHandle h) {
  const int chosen = platform::PopupChoice(h, AccentLabels(), app.Prefs.Accent);
  if (chosen < 0) return;
  app.Prefs.Accent = chosen;
  SavePrefs(app);
  RefreshAll(app);
}

// The labels are built in the order of the rates, so the chosen index fits both: 2 stands for
// 0.75.
void chooseDefaultRate(Application& app, WindowHandle h) {
  const std::vector<double>& rates = DefaultRateChoices();
  std::vector<std::string> labels;
  for (double r : rates)
    labels.push_back(RateLabel(r));
  // No entry is checked: the menu offers rates, it does not report one.
  const int chosen = platform::PopupChoice(h, labels, -1);
  if (chosen < 0) return;
  app.Prefs.DefaultRate = rates[static_cast<size_t>(chosen)];
  SavePrefs(app);
}

void flipWaveform(Application& app) {
  app.Prefs.Waveform = !app.Prefs.Waveform;
  SavePrefs(app);
  // With the setting off this only cancels a running job.
  if (Window* m = app.MusicWindow; m != nullptr && !m->Closing) {
    StartWave(app, *m);
    Refresh(app, *m);
  }
}

// Works in three stages: cancel the running waveform jobs here, clear the files on a worker, then
// restart the cancelled jobs on the UI side. The interrupted windows are kept as handles, because
// they may close before the last stage.
void cleanCache(Application& app, WindowHandle h) {
  const auto answer = platform::ShowMessageBox(h, txt::kCleanAsk, platform::MessageIcon::Question,
                                               platform::MessageButtons::YesNo);
  if (answer != platform::MessageAnswer::Yes) return;
  // The running jobs would write their files back into the emptied folder.
  std::vector<WindowHandle> interrupted;
  for (auto& [handle, win] : app.Windows) {
    if (!win->WaveCancel) continue;
    win->WaveCancel();
    win->WaveCancel = nullptr;
    win->WaveBusy = false;
    ++win->WaveGen;  // what the cancelled job still hands back is dropped
    interrupted.push_back(handle);
  }
  const std::string folder = WaveCacheFolder(app.DataDir);
  app.Workers.Go([&app, folder, h, interrupted] {
    if (!TakeWaveSlot(app.Ctx)) return;  // the player is closing
    clearWaveFiles(folder);
    // Released before posting back, so the slot is no longer held here when StartWave runs. Each
    // successful TakeWaveSlot needs this counterpart.
    ReleaseWaveSlot();
    postUI([&app, h, interrupted] {
      // The waveforms that were being made start again, from an empty cache.
      for (WindowHandle m : interrupted) {
        Window* win = FindWindow(app, m);
        // A new job may have begun in this window since the cancel; WaveBusy keeps it from being
        // started twice.
        if (win != nullptr && !win->Closing && !win->WaveBusy) StartWave(app, *win);
      }
      // Looked up only after the loop, so the waveforms restart even when the settings window has
      // closed.
      Window* s = FindWindow(app, h);
      if (s == nullptr || s->Closing) return;
      s->SettingsMessage = txt::kCleaned;
      s->Status = txt::kCleaned;
      Diag("wave cache cleared");
      CountWaveCache(app, *s);
      Refresh(app, *s);
    });
  });
}

// Also ends a capture in progress, so that the next key is not taken for a shortcut after the
// reset.
void resetKeys(Application& app, WindowHandle h) {
  const auto answer = platform::ShowMessageBox(h, txt::kResetAsk, platform::MessageIcon::Question,
                                               platform::MessageButtons::YesNo);
  if (answer != platform::MessageAnswer::Yes) return;
  app.Prefs.Keys = DefaultShortcuts();
  SavePrefs(app);
  if (Window* s = FindWindow(app, h)) {
    s->Capturing = -1;
    s->SettingsMessage = txt::kResetDone;
  }
}

void openManual(Application& app, Window& w) {
  const std::string path = JoinPath(app.ExeDir, "README-JA.html");
  std::error_code ec;
  // With the error code passed in, a failed look-up counts as a missing manual instead of
  // throwing.
  if (app.ExeDir.empty() || !std::filesystem::is_regular_file(path, ec)) {
    w.SettingsMessage = txt::kNoManual;
    return;
  }
  platform::OpenInExplorer(path);
}

// Codes 16 to 18 are Shift, Ctrl and Alt; 160 to 165 are their separate left and right keys.
bool modifierKey(uint32_t key) {
  return (key >= 16 && key <= 18) || (key >= 160 && key <= 165);
}

// Accepts the top row (48 to 57) and the numeric pad (96 to 105): key 99 gives '3'. On false,
// digit is left as it was.
bool digitKey(uint32_t key, char& digit) {
  if (key >= 48 && key <= 57) {
    digit = static_cast<char>('0' + (key - 48));
    return true;
  }
  if (key >= 96 && key <= 105) {
    digit = static_cast<char>('0' + (key - 96));
    return true;
  }
  return false;
}

}  // namespace

const std::vector<double>& DefaultRateChoices() {
  static const std::vector<double> rates = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
  return rates;
}

void CountWaveCache(Application& app, Window& w) {
  // When counts overlap, only the newest is shown: once count 5 has been requested, the result of
  // count 4 no longer matches and is dropped.
  const int serial = ++w.CacheCountSerial;
  const WindowHandle h = w.Hwnd;
  const std::string folder = WaveCacheFolder(app.DataDir);
  app.Workers.Go([&app, folder, h, serial] {
    const WaveCacheTotals totals = WaveCacheStats(folder);
    postUI([&app, h, serial, totals] {
      Window* s = FindWindow(app, h);
      if (s == nullptr || s->Closing || s->CacheCountSerial != serial) return;
      s->CacheBytes = totals.Bytes;
      s->CacheFiles = totals.Files;
      // On another page the totals are stored without a repaint.
      if (s->SettingsTab == 2) Refresh(app, *s);
    });
  });
}

void SettingsAction(Application& app, Window& w, const std::string& id) {
  // Copied first, because w may be destroyed while a menu or question is open.
  const WindowHandle h = w.Hwnd;
  if (const auto tab = numberAfter(id, "tab:")) {
    w.SettingsTab = std::clamp(*tab, 0, kSettingsTabs - 1);
    w.Capturing = -1;
    // Switching pages discards a half-typed limit, unlike the other controls below, which commit
    // it.
    dropCacheLimitEdit(w);
    // The feedback line answers the page it was given on.
    w.SettingsMessage.clear();
    if (w.SettingsTab == 2) CountWaveCache(app, w);
  } else if (const auto row = numberAfter(id, "bind:")) {
    // A row outside the shortcut list leaves Capturing unchanged.
    if (*row >= 0 && *row < static_cast<int>(app.Prefs.Keys.size())) w.Capturing = *row;
    w.SettingsMessage.clear();
  } else {
    // Committed before the clicked control acts, so typing 500 and then switching "cacheauto" on
    // prunes to 500, not to the old limit.
    if (w.CacheLimitEditing && id != "cachelimit") CommitCacheLimitEdit(app, w);
    if (id == "visualtheme") {
      chooseTheme(app, h);
    } else if (id == "theme") {
      chooseAccent(app, h);
    } else if (id == "defaultrate") {
      chooseDefaultRate(app, h);
    } else if (id == "waveform") {
      flipWaveform(app);
    } else if (id == "autoaddmusic") {
      app.Prefs.AutoAddPlayedMusic = !app.Prefs.AutoAddPlayedMusic;
      SavePrefs(app);
    } else if (id == "recursive") {
      app.Prefs.Recursive = !app.Prefs.Recursive;
      SavePrefs(app);
    } else if (id == "pauseother") {
      app.Prefs.PauseOther = !app.Prefs.PauseOther;
      SavePrefs(app);
    } else if (id == "hardware") {
      app.Prefs.Hardware = !app.Prefs.Hardware;
      SavePrefs(app);
    } else if (id == "cacheauto") {
      app.Prefs.WaveCacheAuto = !app.Prefs.WaveCacheAuto;
      SavePrefs(app);
      if (app.Prefs.WaveCacheAuto) pruneInBackground(app, h, app.Prefs.WaveCacheLimitMB);
    } else if (id == "cachelimit") {
      w.CacheLimitEditing = true;
      // The field opens with the saved limit, and the first digit typed replaces it whole.
      w.CacheLimitReplaceOnType = true;
      w.CacheLimitText = std::to_string(app.Prefs.WaveCacheLimitMB);
      w.SettingsMessage = txt::kLimitPrompt;
    } else if (id == "cleancache") {
      cleanCache(app, h);
    } else if (id == "resetkeys") {
      resetKeys(app, h);
    } else if (id == "datadir") {
      platform::OpenInExplorer(app.DataDir);
    } else if (id == "license") {
      openManual(app, w);
    } else if (id == "backsettings") {
      RequestClose(app, w);
      return;  // the window is gone
    }
  }
  // A menu or a question ran a loop of its own: the window may have closed meanwhile.
  if (Window* s = FindWindow(app, h)) Refresh(app, *s);
}

void CommitCacheLimitEdit(Application& app, Window& w) {
  if (!w.CacheLimitEditing) return;
  const std::string text = TrimSpace(w.CacheLimitText);
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The entire trimmed text must be a number; an empty field is refused too.
  const bool number = !text.empty() && ec == std::errc{} && end == text.data() + text.size();
  // The edit ends for refused input as well, and the saved limit then stays as it was.
  dropCacheLimitEdit(w);
  if (!number || n < 1) {
    w.SettingsMessage = txt::kLimitInvalid;
  } else {
    // An entry of 200000 is stored as 102400.
    const int limit = static_cast<int>(std::min<int64_t>(n, kLimitMaxMB));
    app.Prefs.WaveCacheLimitMB = limit;
    SavePrefs(app);
    w.SettingsMessage = Sprintf(txt::kLimitChanged, limit);
    if (app.Prefs.WaveCacheAuto) pruneInBackground(app, w.Hwnd, limit);
  }
  Refresh(app, w);
}

// While the edit runs, every key returns true, even one that changes nothing, so that the caller
// does not also treat it as a shortcut.
bool CacheLimitKeyDown(Application& app, Window& w, uint32_t key, uint32_t mods) {
  if (!w.CacheLimitEditing) return false;
  // Backspace removes one digit once typing has begun; before that, it clears the whole value, as
  // Delete does at any time.
  if (key == kBackspace && !w.CacheLimitReplaceOnType) {
    if (!w.CacheLimitText.empty()) w.CacheLimitText.pop_back();
  } else if (key == kBackspace || key == vk::Delete) {
    w.CacheLimitText.clear();
    w.CacheLimitReplaceOnType = false;
  } else if (key == vk::Enter) {
    CommitCacheLimitEdit(app, w);
    // CommitCacheLimitEdit has already repainted the window.
    return true;
  } else if (key == vk::Esc) {
    dropCacheLimitEdit(w);
    w.SettingsMessage = txt::kLimitCancelled;
  } else {
    char digit = 0;
    if (mods != 0 || !digitKey(key, digit)) return true;  // swallowed, nothing changes
    // With 1024 shown, typing 5 and then 0 gives "5" and then "50". A seventh digit is ignored.
    if (w.CacheLimitReplaceOnType) {
      w.CacheLimitText = std::string(1, digit);
      w.CacheLimitReplaceOnType = false;
    } else if (w.CacheLimitText.size() < kLimitDigits) {
      w.CacheLimitText.push_back(digit);
    }
  }
  Refresh(app, w);
  return true;
}

bool CaptureShortcut(Application& app, Window& w, uint32_t key, uint32_t mods) {
  if (w.Capturing < 0) return false;
  const size_t j = static_cast<size_t>(w.Capturing);
  // An index past the list ends the capture and hands the key back.
  if (j >= app.Prefs.Keys.size()) {
    w.Capturing = -1;
    return false;
  }
  // Esc is tested before anything is stored, so it cannot itself become a shortcut here.
  if (key == vk::Esc) {
    w.Capturing = -1;
    w.SettingsMessage = txt::kCaptureCancelled;
  } else if (modifierKey(key)) {
    return true;  // the combination is still being pressed
  } else {
    // The new key is tried on a copy, so a refused combination never reaches the preferences.
    // Capturing then stays set, and the next key is another attempt.
    std::vector<Shortcut> keys = app.Prefs.Keys;
    keys[j].Key = key;
    keys[j].Mods = mods;
    if (const Error err = ValidateKeys(keys)) {
      w.SettingsMessage = err.text + txt::kPressAnother;
    } else {
      app.Prefs.Keys = std::move(keys);
      SavePrefs(app);
      const Shortcut& s = app.Prefs.Keys[j];
      const std::string* label = ActionLabel(s.Action);
      w.SettingsMessage =
          Sprintf(txt::kKeyChanged, label != nullptr ? label->c_str() : "", KeyLabel(s).c_str());
      w.Capturing = -1;
      Diag("shortcut %s = %u %u", s.Action.c_str(), s.Key, s.Mods);
    }
  }
  Refresh(app, w);
  return true;
}

}  // namespace velton
