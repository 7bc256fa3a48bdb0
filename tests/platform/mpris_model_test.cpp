// MPRIS as values: what a published state shows on the bus, which changes
// listeners hear about, and the checks every call from outside passes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/linux/mpris_model.h"

namespace velton::platform::mpris {
namespace {

// A playing three-minute track, 42 s in, as the times are in microseconds. The tests copy this
// state and change single fields, so what they then see comes from those fields alone. Both paths
// contain spaces so that the escaping in the URLs shows.
RemoteState playing() {
  RemoteState s;
  s.Status = RemoteStatus::Playing;
  s.TrackID = "/org/velton/Player/Track/music_3";
  s.Title = "Night Walk";
  s.Artist = "Aoi";
  s.Album = "Streets";
  s.Path = "/music/a b/night walk.mp3";
  s.ArtPath = "/music/a b/cover.jpg";
  s.Length = 180'000'000;
  s.Position = 42'000'000;
  s.Rate = 1.5;
  s.Volume = 0.8;
  s.Shuffle = true;
  s.Loop = RemoteLoop::Playlist;
  s.CanGoNext = s.CanGoPrevious = s.CanPlay = s.CanPause = s.CanSeek = true;
  return s;
}

// Comparing the printed form checks the D-Bus type along with the value: strings come out in
// quotes and a 64-bit number with an int64 prefix, so a Position sent as a 32-bit number would
// fail.
std::string prop(const RemoteState& s, const char* name) {
  return PlayerProperty(s, name).Text();
}

TEST(MprisModel, PlayerPropertiesShowTheState) {
  const RemoteState s = playing();
  // Doubles are printed with enough digits to read back exactly, so 0.8 shows as
  // 0.80000000000000004 while 1.5, which binary holds exactly, stays short. MinimumRate,
  // MaximumRate and CanControl are set by no field in playing().
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"PlaybackStatus", "'Playing'"},
      {"LoopStatus", "'Playlist'"},
      {"Rate", "1.5"},
      {"Shuffle", "true"},
      {"Volume", "0.80000000000000004"},
      {"Position", "int64 42000000"},
      {"MinimumRate", "0.25"},
      {"MaximumRate", "3.0"},
      {"CanGoNext", "true"},
      {"CanGoPrevious", "true"},
      {"CanPlay", "true"},
      {"CanPause", "true"},
      {"CanSeek", "true"},
      {"CanControl", "true"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(prop(s, c.name), c.text) << c.name;
  // An unknown name yields an empty Variant, which tests false, rather than a made-up value.
  EXPECT_FALSE(PlayerProperty(s, "Fullscreen"));

  RemoteState other = s;
  other.Status = RemoteStatus::Paused;
  other.Loop = RemoteLoop::Track;
  EXPECT_EQ(prop(other, "PlaybackStatus"), "'Paused'");
  EXPECT_EQ(prop(other, "LoopStatus"), "'Track'");
  // A default-constructed state must already be publishable: it reads as stopped with no loop.
  EXPECT_EQ(prop(RemoteState{}, "PlaybackStatus"), "'Stopped'");
  EXPECT_EQ(prop(RemoteState{}, "LoopStatus"), "'None'");
}

TEST(MprisModel, MetadataNamesTheTrackItsFileAndItsCover) {
  // The whole dictionary is compared as text, so the order of the keys counts too. The artist is a
  // list even for one name, the track id is an object path and not a string, and each space in a
  // path becomes %20.
  const Variant m = Metadata(playing());
  EXPECT_EQ(m.Text(),
            "{'mpris:trackid': <objectpath '/org/velton/Player/Track/music_3'>, "
            "'xesam:title': <'Night Walk'>, 'xesam:artist': <['Aoi']>, "
            "'xesam:album': <'Streets'>, 'mpris:length': <int64 180000000>, "
            "'mpris:artUrl': <'file:///music/a%20b/cover.jpg'>, "
            "'xesam:url': <'file:///music/a%20b/night%20walk.mp3'>}");
  // Without a track only the protocol's "no track" id is left.
  EXPECT_EQ(Metadata(RemoteState{}).Text(),
            "{'mpris:trackid': <objectpath '/org/mpris/MediaPlayer2/TrackList/NoTrack'>}");
}

TEST(MprisModel, TagsThatAreNotUTF8GoOutAsValidTextWithReplacements) {
  RemoteState s = playing();
  // Each byte that cannot be decoded becomes one U+FFFD, the bytes ef bf bd. Here e9 gives one,
  // and ff fe gives two after the space; the c3 below is a lead byte with nothing following and
  // gives one as well.
  s.Title = "caf\xe9 \xff\xfe";
  s.Artist = "\xc3";
  s.Album = "ok \x80";
  // Without a cover path the artUrl key must be left out altogether, which the last check of this
  // test confirms.
  s.ArtPath.clear();
  s.Path = "/music/\xe9t\xe9.mp3";
  const Variant m = Metadata(s);
  // This has to stop the test on failure, since the next line hands the raw pointer to GLib.
  ASSERT_TRUE(m);
  EXPECT_TRUE(g_variant_is_normal_form(m.v));
  const std::string text = m.Text();
  EXPECT_NE(text.find("'xesam:title': <'caf\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd'>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("'xesam:artist': <['\xef\xbf\xbd']>"), std::string::npos) << text;
  EXPECT_NE(text.find("'xesam:album': <'ok \xef\xbf\xbd'>"), std::string::npos) << text;
  // The file's bytes survive in the URL, escaped.
  EXPECT_NE(text.find("'xesam:url': <'file:///music/%E9t%E9.mp3'>"), std::string::npos) << text;
  EXPECT_EQ(text.find("artUrl"), std::string::npos);
}

TEST(MprisModel, ListenersHearOfEveryChangeButThePosition) {
  const RemoteState a = playing();
  RemoteState b = a;
  b.Position += 5'000'000;
  // A moved position and a new seek serial both stay out of the list. Clients hear of a jump
  // through the Seeked signal instead, which SeekedBetween decides.
  b.SeekSerial += 1;
  EXPECT_TRUE(ChangedPlayerProperties(a, b).empty());
  // The engine's refinements of the length are not news; a second is.
  b.Length += 400'000;
  EXPECT_TRUE(ChangedPlayerProperties(a, b).empty());
  // The two additions make exactly 1'000'000 microseconds over the length in a, so 400'000 is
  // still silent and a full second is reported as Metadata, the property that carries the length.
  b.Length += 600'000;
  EXPECT_EQ(ChangedPlayerProperties(a, b), std::vector<std::string>{"Metadata"});
  // With the length put back, the Metadata entry expected below can come only from the new title.
  b.Length = a.Length;

  b.Status = RemoteStatus::Paused;
  b.Volume = 0.5;
  b.Title = "Other";
  b.CanGoNext = false;
  // The names come in a fixed order, not in the order of the edits: the title was changed after
  // the volume, yet Metadata stands before Volume.
  EXPECT_EQ(ChangedPlayerProperties(a, b),
            (std::vector<std::string>{"PlaybackStatus", "Metadata", "Volume", "CanGoNext"}));
  RemoteState c = a;
  c.Shuffle = false;
  c.Loop = RemoteLoop::None;
  c.Rate = 1;
  // Again the order is fixed: Shuffle was changed first and is listed last.
  EXPECT_EQ(ChangedPlayerProperties(a, c),
            (std::vector<std::string>{"LoopStatus", "Rate", "Shuffle"}));
}

TEST(MprisModel, SeekedOnlyForAJumpWithinOneTrack) {
  const RemoteState a = playing();
  RemoteState b = a;
  EXPECT_FALSE(SeekedBetween(a, b));
  // Only the serial differs here, the position being equal in both states, so the serial alone
  // marks a jump.
  b.SeekSerial = 7;
  EXPECT_TRUE(SeekedBetween(a, b));
  // The serial still differs, but a position in another track is no jump within the first, so no
  // signal is due.
  b.TrackID = "/org/velton/Player/Track/music_4";
  EXPECT_FALSE(SeekedBetween(a, b));
}

// D-Bus passes the arguments of a call as one tuple, which is why the formats used with this
// helper are in parentheses even for a single argument.
Variant tuple(GVariant* v) {
  return Variant(v);
}

// Every call from outside that the player must refuse, with the error the
// caller gets. Nothing here becomes a command.
TEST(MprisModel, HostileCallsAreRefused) {
  const RemoteState s = playing();
  const std::string tenMegabytes(10 * 1024 * 1024, 'a');
  const struct {
    const char* what;
    const char* method;
    // SetPosition takes a track id and an absolute position, and the id must be that of the
    // current track: music_2 fails against music_3. Seek takes a signed offset. The end of the
    // track is exact, so 180'000'001 is refused for a length of 180'000'000. An empty Variant
    // stands for a call without arguments.
    Variant args;
    const char* error;
  } cases[] = {
      {"stale track", "SetPosition",
       tuple(g_variant_new("(ox)", "/org/velton/Player/Track/music_2", gint64{1'000'000})),
       kInvalidArgs},
      {"no-track id", "SetPosition", tuple(g_variant_new("(ox)", kNoTrack, gint64{0})),
       kInvalidArgs},
      {"position past the end", "SetPosition",
       tuple(g_variant_new("(ox)", s.TrackID.c_str(), gint64{180'000'001})), kInvalidArgs},
      {"negative position", "SetPosition",
       tuple(g_variant_new("(ox)", s.TrackID.c_str(), gint64{-1})), kInvalidArgs},
      {"seek +10^15", "Seek", tuple(g_variant_new("(x)", gint64{1'000'000'000'000'000})),
       kInvalidArgs},
      {"seek -10^15", "Seek", tuple(g_variant_new("(x)", gint64{-1'000'000'000'000'000})),
       kInvalidArgs},
      {"seek int64 min", "Seek", tuple(g_variant_new("(x)", std::numeric_limits<gint64>::min())),
       kInvalidArgs},
      {"seek without args", "Seek", Variant(), kInvalidArgs},
      {"web URI", "OpenUri", tuple(g_variant_new("(s)", "https://example.com/a.mp3")),
       kInvalidArgs},
      {"remote file URI", "OpenUri", tuple(g_variant_new("(s)", "file://elsewhere/a.mp3")),
       kInvalidArgs},
      {"not a URI", "OpenUri", tuple(g_variant_new("(s)", "/music/a.mp3")), kInvalidArgs},
      {"bad escape", "OpenUri", tuple(g_variant_new("(s)", "file:///a%zz.mp3")), kInvalidArgs},
      {"10 MB of text", "OpenUri", tuple(g_variant_new("(s)", tenMegabytes.c_str())), kInvalidArgs},
      {"10 MB file URI", "OpenUri",
       tuple(g_variant_new("(s)", ("file:///" + tenMegabytes).c_str())), kInvalidArgs},
      {"no such method", "Eject", Variant(), kUnknownMethod},
  };
  for (const auto& c : cases) {
    const Request r = ParseCall(s, kPlayerInterface, c.method, c.args.v);
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_EQ(r.ErrorName, c.error) << c.what;
    // The text goes with the error name, so a refusal must not leave the caller without a reason.
    EXPECT_FALSE(r.ErrorText.empty()) << c.what;
  }
  // A track that cannot seek refuses even a modest seek.
  RemoteState still = s;
  // The offset is one microsecond and well formed, so only CanSeek can cause this refusal.
  still.CanSeek = false;
  EXPECT_FALSE(
      ParseCall(still, kPlayerInterface, "Seek", tuple(g_variant_new("(x)", gint64{1})).v).Ok);
}

TEST(MprisModel, HostileWritesAreRefused) {
  const RemoteState s = playing();
  // NaN compares false with both bounds, so a check written as below the minimum or above the
  // maximum would let it through.
  const double nan = std::nan("");
  const struct {
    const char* what;
    const char* property;
    // The type has to match exactly and nothing is converted: text is no rate and the number 1 is
    // no boolean. Rates are refused outside the published range, 0.2 being just under the minimum
    // of 0.25, and are not clamped as they are when preferences load.
    Variant value;
    // Three errors are told apart: a bad value for a writable property, a known property that
    // cannot be written, and a name that does not exist.
    const char* error;
  } cases[] = {
      {"rate 0", "Rate", Variant(g_variant_new_double(0)), kInvalidArgs},
      {"rate NaN", "Rate", Variant(g_variant_new_double(nan)), kInvalidArgs},
      {"rate 100", "Rate", Variant(g_variant_new_double(100)), kInvalidArgs},
      {"rate 0.2", "Rate", Variant(g_variant_new_double(0.2)), kInvalidArgs},
      {"rate infinity", "Rate", Variant(g_variant_new_double(INFINITY)), kInvalidArgs},
      {"rate as text", "Rate", Variant(g_variant_new_string("1")), kInvalidArgs},
      {"volume -1", "Volume", Variant(g_variant_new_double(-1)), kInvalidArgs},
      {"volume 1e308", "Volume", Variant(g_variant_new_double(1e308)), kInvalidArgs},
      {"volume NaN", "Volume", Variant(g_variant_new_double(nan)), kInvalidArgs},
      {"loop Forever", "LoopStatus", Variant(g_variant_new_string("Forever")), kInvalidArgs},
      {"shuffle as number", "Shuffle", Variant(g_variant_new_int32(1)), kInvalidArgs},
      {"read-only", "PlaybackStatus", Variant(g_variant_new_string("Playing")), kPropertyReadOnly},
      {"unknown", "Loudness", Variant(g_variant_new_double(1)), kUnknownProperty},
  };
  for (const auto& c : cases) {
    const Request r = ParseSet(s, kPlayerInterface, c.property, c.value.v);
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_EQ(r.ErrorName, c.error) << c.what;
  }
  // The root interface has its own property names, so a write there must find Identity and call it
  // read-only, not unknown.
  EXPECT_EQ(ParseSet(s, kRootInterface, "Identity", Variant(g_variant_new_string("x")).v).ErrorName,
            kPropertyReadOnly);
}

TEST(MprisModel, SoundCallsBecomeCommands) {
  const RemoteState s = playing();
  Request r =
      ParseCall(s, kPlayerInterface, "Seek", tuple(g_variant_new("(x)", gint64{-5'000'000})).v);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Command.Kind, RemoteKind::Seek);
  // The offset stays relative and keeps its sign. It is not turned into the target, which would be
  // 37 s from the position of 42 s.
  EXPECT_EQ(r.Command.Offset, -5'000'000);

  r = ParseCall(s, kPlayerInterface, "SetPosition",
                tuple(g_variant_new("(ox)", s.TrackID.c_str(), gint64{30'000'000})).v);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Command.Kind, RemoteKind::SetPosition);
  EXPECT_EQ(r.Command.TrackID, s.TrackID);
  // The same Offset field holds an absolute position for SetPosition, so Kind has to be read
  // before it. The track id travels along with it.
  EXPECT_EQ(r.Command.Offset, 30'000'000);

  r = ParseCall(s, kPlayerInterface, "OpenUri",
                tuple(g_variant_new("(s)", "file:///music/a%20b/%E9.mp3")).v);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Command.Kind, RemoteKind::OpenPath);
  // Unescaping works on bytes: %20 becomes a space and %E9 the single byte e9, which is not valid
  // UTF-8. File names on Linux may hold such bytes, so they must reach the path unchanged.
  EXPECT_EQ(r.Command.Text, "/music/a b/\xe9.mp3");

  const struct {
    const char* method;
    RemoteKind kind;
  } plain[] = {{"Play", RemoteKind::Play},           {"Pause", RemoteKind::Pause},
               {"PlayPause", RemoteKind::PlayPause}, {"Stop", RemoteKind::Stop},
               {"Next", RemoteKind::Next},           {"Previous", RemoteKind::Previous}};
  for (const auto& p : plain) {
    // These methods take no arguments, and a null pointer must be accepted for them.
    r = ParseCall(s, kPlayerInterface, p.method, nullptr);
    ASSERT_TRUE(r.Ok) << p.method;
    EXPECT_EQ(r.Command.Kind, p.kind) << p.method;
  }
  EXPECT_EQ(ParseCall(s, kRootInterface, "Raise", nullptr).Command.Kind, RemoteKind::Raise);
  EXPECT_EQ(ParseCall(s, kRootInterface, "Quit", nullptr).Command.Kind, RemoteKind::Quit);

  r = ParseSet(s, kPlayerInterface, "Volume", Variant(g_variant_new_double(0.5)).v);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Command.Kind, RemoteKind::SetVolume);
  EXPECT_EQ(r.Command.Number, 0.5);
  // Both ends of the range are allowed, matching the MinimumRate and MaximumRate that the player
  // publishes.
  for (double rate : {0.25, 1.0, 3.0}) {
    r = ParseSet(s, kPlayerInterface, "Rate", Variant(g_variant_new_double(rate)).v);
    EXPECT_TRUE(r.Ok) << rate;
  }
  r = ParseSet(s, kPlayerInterface, "LoopStatus", Variant(g_variant_new_string("Track")).v);
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Command.Loop, RemoteLoop::Track);
  r = ParseSet(s, kPlayerInterface, "Shuffle", Variant(g_variant_new_boolean(FALSE)).v);
  ASSERT_TRUE(r.Ok);
  EXPECT_FALSE(r.Command.Flag);
}

}  // namespace
}  // namespace velton::platform::mpris
