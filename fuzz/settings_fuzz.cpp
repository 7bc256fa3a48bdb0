// The settings file as any bytes: loading never fails or crashes, and what it
// gives is a valid record, which saved and loaded again comes back the same.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "prefs/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velton;
  const Preferences p = LoadPrefs(fuzz::WriteInput("settings.json", data, size));
  const std::string again = fuzz::WorkDir() + "/again.json";
  if (SavePrefsFile(again, p)) std::abort();
  if (!(LoadPrefs(again) == p)) std::abort();
  return 0;
}
