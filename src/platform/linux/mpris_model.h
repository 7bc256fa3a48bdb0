// MPRIS 2 as values: the properties a published state shows on the bus, and
// the checks every incoming call and property write passes before it
// becomes a command. No bus here, so all of it runs in unit tests.
#pragma once

#include <glib.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/media_remote.h"

namespace velton::platform::mpris {

inline constexpr const char* kBusName = "org.mpris.MediaPlayer2.velton";
inline constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
inline constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
inline constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
inline constexpr const char* kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
inline constexpr const char* kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
inline constexpr const char* kUnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
inline constexpr const char* kUnknownProperty = "org.freedesktop.DBus.Error.UnknownProperty";
inline constexpr const char* kPropertyReadOnly = "org.freedesktop.DBus.Error.PropertyReadOnly";
inline constexpr const char* kFailed = "org.freedesktop.DBus.Error.Failed";

// Seeks further than this either way are refused: far beyond any track,
// and far from overflowing when added to a position.
inline constexpr int64_t kMaxSeekOffset = 1'000'000'000'000;  // about 11.6 days
// A file URI longer than this is not a path anyone has.
inline constexpr size_t kMaxUriLength = 16 * 1024;

// Both interfaces, for g_dbus_node_info_new_for_xml.
extern const char* const kIntrospection;

// A GVariant that this code holds one reference to.
struct Variant {
  GVariant* v = nullptr;
  Variant() = default;
  explicit Variant(GVariant* value) : v(value ? g_variant_ref_sink(value) : nullptr) {}
  Variant(const Variant& o) : v(o.v ? g_variant_ref(o.v) : nullptr) {}
  Variant& operator=(Variant o) {
    std::swap(v, o.v);
    return *this;
  }
  ~Variant() {
    if (v) g_variant_unref(v);
  }
  explicit operator bool() const { return v != nullptr; }
  // The GVariant text form, for logs and tests.
  std::string Text() const;
};

// The root interface's properties; an empty Variant for an unknown name.
Variant RootProperty(std::string_view name);
// The player interface's properties; an empty Variant for an unknown name.
Variant PlayerProperty(const RemoteState& s, std::string_view name);
Variant Metadata(const RemoteState& s);
// The names of the player properties the listeners must hear about when
// the state goes from before to after. Position never counts: listeners
// follow it from the rate and the Seeked signal, as the protocol says.
std::vector<std::string> ChangedPlayerProperties(const RemoteState& before,
                                                 const RemoteState& after);
// Whether the position jumped (a seek), so Seeked is due.
bool SeekedBetween(const RemoteState& before, const RemoteState& after);

// An incoming call or write, either as a command or as the error to answer.
struct Request {
  bool Ok = false;
  RemoteCommand Command;
  std::string ErrorName, ErrorText;
};

Request ParseCall(const RemoteState& s, std::string_view interface, std::string_view method,
                  GVariant* parameters);
Request ParseSet(const RemoteState& s, std::string_view interface, std::string_view property,
                 GVariant* value);

}  // namespace velton::platform::mpris
