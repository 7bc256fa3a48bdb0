/*
 * Turns a RemoteState into the GVariants that MPRIS clients read, and their method calls and
 * property writes into a RemoteCommand or a D-Bus error. On the way out, RootProperty and
 * PlayerProperty look a value up by name, and ChangedPlayerProperties builds those values for two
 * states and compares them. On the way in, ParseCall and ParseSet check interface, name, type and
 * range, and return a Request without carrying anything out. Nothing is remembered between calls,
 * so their order does not matter. Names and types are repeated in the XML, the lookups and the
 * parsers, and must agree.
 */
#include "platform/linux/mpris_model.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/utf8.h"

namespace velton::platform::mpris {

// The types here are a promise to clients: they must match what the property lookups build and
// what the parsers demand of arguments. The four readwrite properties, LoopStatus, Rate, Shuffle
// and Volume, are the ones ParseSet turns into commands.
const char* const kIntrospection = R"(<node>
  <interface name="org.mpris.MediaPlayer2">
    <method name="Raise"/>
    <method name="Quit"/>
    <property name="CanQuit" type="b" access="read"/>
    <property name="CanRaise" type="b" access="read"/>
    <property name="HasTrackList" type="b" access="read"/>
    <property name="Identity" type="s" access="read"/>
    <property name="DesktopEntry" type="s" access="read"/>
    <property name="SupportedUriSchemes" type="as" access="read"/>
    <property name="SupportedMimeTypes" type="as" access="read"/>
  </interface>
  <interface name="org.mpris.MediaPlayer2.Player">
    <method name="Next"/>
    <method name="Previous"/>
    <method name="Pause"/>
    <method name="PlayPause"/>
    <method name="Stop"/>
    <method name="Play"/>
    <method name="Seek"><arg direction="in" name="Offset" type="x"/></method>
    <method name="SetPosition">
      <arg direction="in" name="TrackId" type="o"/>
      <arg direction="in" name="Position" type="x"/>
    </method>
    <method name="OpenUri"><arg direction="in" name="Uri" type="s"/></method>
    <signal name="Seeked"><arg name="Position" type="x"/></signal>
    <property name="PlaybackStatus" type="s" access="read"/>
    <property name="LoopStatus" type="s" access="readwrite"/>
    <property name="Rate" type="d" access="readwrite"/>
    <property name="Shuffle" type="b" access="readwrite"/>
    <property name="Metadata" type="a{sv}" access="read"/>
    <property name="Volume" type="d" access="readwrite"/>
    <property name="Position" type="x" access="read"/>
    <property name="MinimumRate" type="d" access="read"/>
    <property name="MaximumRate" type="d" access="read"/>
    <property name="CanGoNext" type="b" access="read"/>
    <property name="CanGoPrevious" type="b" access="read"/>
    <property name="CanPlay" type="b" access="read"/>
    <property name="CanPause" type="b" access="read"/>
    <property name="CanSeek" type="b" access="read"/>
    <property name="CanControl" type="b" access="read"/>
  </interface>
</node>)";

namespace {

// The types the launcher offers the player for.
constexpr const char* kMimeTypes[] = {
    "audio/mpeg",         "audio/flac",       "audio/x-flac",
    "audio/wav",          "audio/x-wav",      "audio/mp4",
    "audio/x-m4a",        "audio/aac",        "audio/ogg",
    "audio/x-vorbis+ogg", "audio/x-opus+ogg", "audio/x-flac+ogg",
    "audio/x-ms-wma",     "audio/x-aiff",     "audio/x-ape",
    "audio/x-m4b",        "audio/ac3",        "audio/vnd.dts",
    "audio/AMR",          "audio/x-wavpack",  "video/mp4",
    "video/x-m4v",        "video/x-matroska", "video/quicktime",
    "video/x-msvideo",    "video/webm",       "video/x-ms-wmv",
    "video/mpeg",         "video/mp2t",       "video/3gpp",
    "video/x-flv",        "video/ogg",        "application/vnd.ms-asf",
    "video/x-ms-asf"};

// The properties compared for change notices. Position is left out on purpose. Each name must be
// one that PlayerProperty knows, because the comparison hands both results to g_variant_equal,
// which does not take null.
constexpr const char* kPlayerProperties[] = {
    "PlaybackStatus", "LoopStatus",  "Rate",        "Shuffle",   "Metadata",
    "Volume",         "MinimumRate", "MaximumRate", "CanGoNext", "CanGoPrevious",
    "CanPlay",        "CanPause",    "CanSeek",     "CanControl"};

const char* statusName(RemoteStatus s) {
  switch (s) {
    case RemoteStatus::Playing:
      return "Playing";
    case RemoteStatus::Paused:
      return "Paused";
    default:
      return "Stopped";
  }
}

// ParseSet accepts these same three words, so a client can write back what it has read.
const char* loopName(RemoteLoop l) {
  switch (l) {
    case RemoteLoop::Track:
      return "Track";
    case RemoteLoop::Playlist:
      return "Playlist";
    default:
      return "None";
  }
}

// A file URI for a path whose bytes may be anything; empty when GLib will
// not make one (a relative path).
std::string fileUri(const std::string& path) {
  if (path.empty()) return {};
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (uri == nullptr) return {};
  std::string out(uri);
  g_free(uri);
  return out;
}

// The bus carries only valid UTF-8: names read from tags keep their
// readable part, with U+FFFD for the bytes that are not text.
GVariant* text(const std::string& s) {
  // g_variant_new_string copies its argument, so the temporary may die at the end of the
  // statement. The result is floating: whoever stores it, here the builder in Metadata, takes it
  // over.
  return g_variant_new_string(ValidUTF8(s).c_str());
}

// Ok keeps its default of false, which marks the request as an error to answer. Bad arguments are
// the usual reason, hence the default name; unknown or read-only members pass their own.
Request refuse(std::string text, const char* name = kInvalidArgs) {
  Request r;
  r.ErrorName = name;
  r.ErrorText = std::move(text);
  return r;
}

Request accept(RemoteCommand c) {
  Request r;
  r.Ok = true;
  r.Command = std::move(c);
  return r;
}

RemoteCommand command(RemoteKind kind) {
  RemoteCommand c;
  c.Kind = kind;
  return c;
}

// Must come before g_variant_get and its kin, which require the value to have the type they are
// asked for. A missing value counts as a wrong type.
bool hasType(GVariant* v, const char* type) {
  return v != nullptr && g_variant_is_of_type(v, G_VARIANT_TYPE(type));
}

// Checks the length and scheme first, then lets GLib split the URI into host and path and undo the
// percent escapes. The path is not looked up on disk here.
Request parseOpenUri(const char* uri) {
  const size_t n = std::strlen(uri);
  if (n > kMaxUriLength) return refuse("the URI is too long");
  if (!g_str_has_prefix(uri, "file:")) return refuse("only file URIs can be opened");
  gchar* host = nullptr;
  GError* err = nullptr;
  gchar* path = g_filename_from_uri(uri, &host, &err);
  if (path == nullptr) {
    // The message may quote the URI, so it is cleaned before it becomes error text for the bus.
    std::string why = err ? err->message : "not a file URI";
    g_clear_error(&err);
    return refuse(ValidUTF8(why));
  }
  const bool local = host == nullptr || std::string_view(host) == "localhost";
  g_free(host);
  if (!local) {
    g_free(path);
    return refuse("only files on this computer can be opened");
  }
  RemoteCommand c = command(RemoteKind::OpenPath);
  c.Text = path;
  g_free(path);
  return accept(std::move(c));
}

}  // namespace

std::string Variant::Text() const {
  if (!v) return {};
  // TRUE asks for type annotations, so an int64 of 5 prints as "int64 5" and cannot be mistaken
  // for a plain int32.
  gchar* s = g_variant_print(v, TRUE);
  std::string out(s);
  g_free(s);
  return out;
}

Variant RootProperty(std::string_view name) {
  if (name == "CanQuit" || name == "CanRaise") return Variant(g_variant_new_boolean(TRUE));
  if (name == "HasTrackList") return Variant(g_variant_new_boolean(FALSE));
  if (name == "Identity") return Variant(g_variant_new_string("VELTON Player"));
  if (name == "DesktopEntry") return Variant(g_variant_new_string("velton-player"));
  if (name == "SupportedUriSchemes") {
    // Has to agree with parseOpenUri, which refuses every other scheme.
    const char* schemes[] = {"file"};
    return Variant(g_variant_new_strv(schemes, 1));
  }
  if (name == "SupportedMimeTypes") {
    return Variant(g_variant_new_strv(kMimeTypes, G_N_ELEMENTS(kMimeTypes)));
  }
  return {};
}

// Builds the a{sv} dictionary in a fixed order, which matters because ChangedPlayerProperties
// compares two of them with g_variant_equal. Without a track it holds the NoTrack path and nothing
// else. A TrackID that is not empty must be a valid D-Bus object path.
Variant Metadata(const RemoteState& s) {
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(
      &b, "{sv}", "mpris:trackid",
      g_variant_new_object_path(s.TrackID.empty() ? kNoTrack : s.TrackID.c_str()));
  if (!s.TrackID.empty()) {
    g_variant_builder_add(&b, "{sv}", "xesam:title", text(s.Title));
    if (!s.Artist.empty()) {
      // Held in a named variable because the array below stores only a pointer into it until
      // g_variant_new_strv has copied the text. The field is a list by protocol, so the one artist
      // string becomes a list of one.
      const std::string artist = ValidUTF8(s.Artist);
      const char* artists[] = {artist.c_str()};
      g_variant_builder_add(&b, "{sv}", "xesam:artist", g_variant_new_strv(artists, 1));
    }
    if (!s.Album.empty()) g_variant_builder_add(&b, "{sv}", "xesam:album", text(s.Album));
    // Zero stands for a length not known yet; the key is then left out instead of announcing an
    // empty track.
    if (s.Length > 0) {
      g_variant_builder_add(&b, "{sv}", "mpris:length", g_variant_new_int64(s.Length));
    }
    if (const std::string art = fileUri(s.ArtPath); !art.empty()) {
      g_variant_builder_add(&b, "{sv}", "mpris:artUrl", g_variant_new_string(art.c_str()));
    }
    if (const std::string url = fileUri(s.Path); !url.empty()) {
      g_variant_builder_add(&b, "{sv}", "xesam:url", g_variant_new_string(url.c_str()));
    }
  }
  // The builder returns a floating value, and the Variant constructor sinks it, so the caller ends
  // up with exactly one reference.
  return Variant(g_variant_builder_end(&b));
}

// ParseSet also uses this lookup to tell whether a name exists, so an unknown name must keep
// giving an empty Variant.
Variant PlayerProperty(const RemoteState& s, std::string_view name) {
  if (name == "PlaybackStatus") return Variant(g_variant_new_string(statusName(s.Status)));
  if (name == "LoopStatus") return Variant(g_variant_new_string(loopName(s.Loop)));
  if (name == "Rate") return Variant(g_variant_new_double(s.Rate));
  if (name == "Shuffle") return Variant(g_variant_new_boolean(s.Shuffle));
  if (name == "Metadata") return Metadata(s);
  if (name == "Volume") return Variant(g_variant_new_double(s.Volume));
  if (name == "Position") return Variant(g_variant_new_int64(s.Position));
  if (name == "MinimumRate") return Variant(g_variant_new_double(kRemoteMinRate));
  if (name == "MaximumRate") return Variant(g_variant_new_double(kRemoteMaxRate));
  if (name == "CanGoNext") return Variant(g_variant_new_boolean(s.CanGoNext));
  if (name == "CanGoPrevious") return Variant(g_variant_new_boolean(s.CanGoPrevious));
  if (name == "CanPlay") return Variant(g_variant_new_boolean(s.CanPlay));
  if (name == "CanPause") return Variant(g_variant_new_boolean(s.CanPause));
  if (name == "CanSeek") return Variant(g_variant_new_boolean(s.CanSeek));
  if (name == "CanControl") return Variant(g_variant_new_boolean(TRUE));
  return {};
}

std::vector<std::string> ChangedPlayerProperties(const RemoteState& before,
                                                 const RemoteState& after) {
  std::vector<std::string> changed;
  RemoteState moved = after;
  // Position and SeekSerial are set back to the old values so that neither can make the states
  // differ; SeekedBetween reports jumps instead.
  moved.Position = before.Position;
  moved.SeekSerial = before.SeekSerial;
  // The engine refines a track's length while it plays (by some ms each
  // report for a VBR MP3); listeners hear of it when it moves by a second.
  if (before.Length > 0 && after.Length > 0 &&
      std::llabs(after.Length - before.Length) < 1'000'000) {
    // From 200'000'000 to 200'400'000 microseconds the old length stays and nothing is reported;
    // at 201'000'000 the difference is no longer under a second, so Metadata is. A length that was
    // unknown and becomes known skips this and is reported at once.
    moved.Length = before.Length;
  }
  if (moved == before) return changed;  // the common case: only the position moved
  for (const char* name : kPlayerProperties) {
    // Comparing the built values maps fields to property names without a second table: a new title
    // or album shows up as "Metadata".
    const Variant a = PlayerProperty(before, name), b = PlayerProperty(moved, name);
    if (!g_variant_equal(a.v, b.v)) changed.emplace_back(name);
  }
  return changed;
}

// The serial tells a seek from ordinary playback, which also moves the position. If the track
// changed as well, it is no seek: listeners learn of the new track through Metadata.
bool SeekedBetween(const RemoteState& before, const RemoteState& after) {
  return before.SeekSerial != after.SeekSerial && before.TrackID == after.TrackID &&
         !after.TrackID.empty();
}

// Tests the argument type first, then the values, then whether the state allows the command, so
// the error names the first thing wrong. The state is only read.
Request ParseCall(const RemoteState& s, std::string_view interface, std::string_view method,
                  GVariant* parameters) {
  if (interface == kRootInterface) {
    if (method == "Raise") return accept(command(RemoteKind::Raise));
    if (method == "Quit") return accept(command(RemoteKind::Quit));
    return refuse("no such method", kUnknownMethod);
  }
  if (interface != kPlayerInterface) return refuse("no such interface", kUnknownMethod);
  static constexpr std::pair<std::string_view, RemoteKind> plain[] = {
      {"Next", RemoteKind::Next},   {"Previous", RemoteKind::Previous},
      {"Pause", RemoteKind::Pause}, {"PlayPause", RemoteKind::PlayPause},
      {"Stop", RemoteKind::Stop},   {"Play", RemoteKind::Play}};
  // These methods take no arguments, so neither the parameters nor the state is consulted.
  for (const auto& [name, kind] : plain) {
    if (method == name) return accept(command(kind));
  }
  if (method == "Seek") {
    if (!hasType(parameters, "(x)")) return refuse("Seek takes an offset (x)");
    gint64 offset = 0;
    g_variant_get(parameters, "(x)", &offset);
    // Both bounds are compared directly instead of taking an absolute value, which would overflow
    // for the most negative int64.
    if (offset > kMaxSeekOffset || offset < -kMaxSeekOffset) {
      return refuse("the offset is beyond any track");
    }
    if (!s.CanSeek) return refuse("the playing track cannot seek");
    RemoteCommand c = command(RemoteKind::Seek);
    c.Offset = offset;
    return accept(std::move(c));
  }
  if (method == "SetPosition") {
    if (!hasType(parameters, "(ox)"))
      return refuse("SetPosition takes a track and a position (ox)");
    const gchar* track = nullptr;
    gint64 position = 0;
    // The & borrows the string from parameters instead of copying it, so it needs no g_free and is
    // valid only while parameters lives.
    g_variant_get(parameters, "(&ox)", &track, &position);
    // Catches a client acting on a track that has since changed. With nothing loaded, even the
    // NoTrack path that Metadata publishes is refused.
    if (s.TrackID.empty() || s.TrackID != track) return refuse("the track is not the one playing");
    // With a length of 200'000'000, exactly 200'000'000 is accepted and 200'000'001 refused. While
    // the length is unknown there is no upper bound.
    if (position < 0 || (s.Length > 0 && position > s.Length)) {
      return refuse("the position is outside the track");
    }
    if (!s.CanSeek) return refuse("the playing track cannot seek");
    RemoteCommand c = command(RemoteKind::SetPosition);
    c.TrackID = track;
    c.Offset = position;
    return accept(std::move(c));
  }
  if (method == "OpenUri") {
    if (!hasType(parameters, "(s)")) return refuse("OpenUri takes a URI (s)");
    const gchar* uri = nullptr;
    g_variant_get(parameters, "(&s)", &uri);
    return parseOpenUri(uri);
  }
  return refuse("no such method", kUnknownMethod);
}

// The state is not needed: whether a write is valid depends on the property and the value alone.
Request ParseSet(const RemoteState&, std::string_view interface, std::string_view property,
                 GVariant* value) {
  if (interface == kRootInterface) {
    if (RootProperty(property)) return refuse("the property is read-only", kPropertyReadOnly);
    return refuse("no such property", kUnknownProperty);
  }
  if (interface != kPlayerInterface) return refuse("no such interface", kUnknownProperty);
  if (property == "Rate" || property == "Volume") {
    // No conversion is made: an integer 1 sent as Volume is refused, as D-Bus gives it another
    // type.
    if (!hasType(value, "d")) return refuse("the value must be a double");
    const double d = g_variant_get_double(value);
    const bool rate = property == "Rate";
    // Both ends are allowed, and values beyond them are refused, not clamped: Volume 1 passes, 1.5
    // does not. The refusal text spells out the rate limits, so it must change together with the
    // constants.
    const double lo = rate ? kRemoteMinRate : 0, hi = rate ? kRemoteMaxRate : 1;
    // NaN fails both comparisons, so it is refused with the rest.
    if (!(d >= lo && d <= hi))
      return refuse(rate ? "the rate is outside 0.25..3" : "the volume is outside 0..1");
    RemoteCommand c = command(rate ? RemoteKind::SetRate : RemoteKind::SetVolume);
    c.Number = d;
    return accept(std::move(c));
  }
  if (property == "Shuffle") {
    if (!hasType(value, "b")) return refuse("the value must be a boolean");
    RemoteCommand c = command(RemoteKind::SetShuffle);
    c.Flag = g_variant_get_boolean(value);
    return accept(std::move(c));
  }
  if (property == "LoopStatus") {
    if (!hasType(value, "s")) return refuse("the value must be a string");
    const std::string_view v = g_variant_get_string(value, nullptr);
    RemoteCommand c = command(RemoteKind::SetLoop);
    if (v == "None") {
      c.Loop = RemoteLoop::None;
    } else if (v == "Track") {
      c.Loop = RemoteLoop::Track;
    } else if (v == "Playlist") {
      c.Loop = RemoteLoop::Playlist;
    } else {
      return refuse("LoopStatus is None, Track or Playlist");
    }
    return accept(std::move(c));
  }
  // A default state is enough here, as only the presence of the name counts. The writable
  // properties have all returned above, so a known name that gets this far, such as Position, is
  // read-only; a new writable one needs its own branch before this.
  if (PlayerProperty(RemoteState{}, property)) {
    return refuse("the property is read-only", kPropertyReadOnly);
  }
  return refuse("no such property", kUnknownProperty);
}

}  // namespace velton::platform::mpris
