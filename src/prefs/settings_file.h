// The settings file: the preferences as one JSON object, keys in the order of
// the record's fields.
#pragma once

#include <string>

#include "base/error.h"
#include "base/json.h"
#include "prefs/preferences.h"

namespace velton {

Json PrefsToJSON(const Preferences& p);

// Never fails. A missing or unreadable file gives the defaults; a file that
// is not a well-formed settings object (wrong types, numbers out of range,
// trailing text, over 1 MiB) gives the defaults as a whole; an invalid
// shortcut list alone falls back to the default shortcuts; out-of-range
// values are clamped. Nothing is written back here: the next save repairs the
// file.
Preferences LoadPrefs(const std::string& path);

// Writes the whole record atomically, creating the folder when missing.
Error SavePrefsFile(const std::string& path, const Preferences& p);

}  // namespace velton
