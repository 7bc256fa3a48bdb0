// Errors travel as values beside results. The text is for the log and for
// developers; user-facing Japanese text is chosen at the UI boundary.
#pragma once

#include <string>
#include <utility>

namespace velton {

struct Error {
  std::string text;
  bool failed = false;

  explicit operator bool() const { return failed; }
};

inline Error NoError() {
  return {};
}
inline Error MakeError(std::string text) {
  return Error{std::move(text), true};
}

// Prefixes the text of an error with what was being done ("open x: ...").
inline Error Wrap(std::string_view what, const Error& err) {
  if (!err) return err;
  return MakeError(std::string(what) + ": " + err.text);
}

template <class T>
struct Result {
  T value{};
  Error err;

  bool ok() const { return !err; }
};

}  // namespace velton
