// The built player on a session bus of its own, driven from outside the way
// a desktop drives it: playerctl as the client, gdbus monitor watching the
// signals, and hostile calls made directly over the bus.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "e2e/e2e_fixture.h"
#include "engine/media_fixtures.h"

namespace velton {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The name the first player on a bus takes. call() sends to it, and playerctl knows the same
// player by the last part, "velton". A further player adds ".instance" and its process id.
constexpr const char* kName = "org.mpris.MediaPlayer2.velton";
constexpr const char* kPath = "/org/mpris/MediaPlayer2";
constexpr const char* kPlayer = "org.mpris.MediaPlayer2.Player";

// Gives each test a private session bus. SetUp starts the daemon before a test launches the player
// and puts the address in extraEnv. The playerctl commands, the background watchers and the direct
// connection all use the same address, so they meet the player on that bus and not on the
// desktop's own.
struct MprisE2ETest : PlayerE2E {
  void SetUp() override {
    PlayerE2E::SetUp();
    bus = "unix:path=" + dir / "bus";
    // With --nofork the daemon stays the spawned process, so the child's pid is the one to signal.
    // A test that ends the bus finds it as children.front(), so no child may be added before it.
    children.push_back(testing::Spawn(
        {"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + bus}));
    // The socket file appears when the daemon binds its address. A client started earlier would
    // find no bus.
    ASSERT_TRUE(testing::Eventually([&] { return fs::exists(dir / "bus"); }, 10s));
    extraEnv["DBUS_SESSION_BUS_ADDRESS"] = bus;
  }
  void TearDown() override {
    if (conn != nullptr) g_object_unref(conn);
    PlayerE2E::TearDown();
  }

  // Two tagged tones long enough to seek 30 s into.
  std::vector<std::string> album() {
    std::vector<std::string> files;
    for (int i = 1; i <= 2; ++i) {
      testing::ToneOptions o;
      o.seconds = 40;
      // Title, artist and album, in that order: file 01.mp3 carries "Song 1", "Aoi" and "Streets".
      // The titles differ so that a test can tell which track is current.
      o.tags = {"Song " + std::to_string(i), "Aoi", "Streets"};
      files.push_back(dir / ("0" + std::to_string(i) + ".mp3"));
      EXPECT_EQ(testing::MakeTone(files.back(), o), "");
    }
    return files;
  }

  // playerctl's answer, without the line break.
  std::string ctl(const std::string& args) {
    // Error output is merged into the answer, so comparing with "" also checks that playerctl had
    // nothing to complain about. The arguments go through a shell, so the caller quotes braces and
    // bars.
    std::string out = testing::Capture("DBUS_SESSION_BUS_ADDRESS='" + bus +
                                       "' playerctl -p velton " + args + " 2>&1");
    while (!out.empty() && out.back() == '\n')
      out.pop_back();
    return out;
  }

  // A process whose standard output goes to a file in the test's folder.
  std::string watch(const std::string& name, const std::string& command) {
    const std::string file = dir / name;
    // exec replaces the shell with the command, so the child's pid belongs to the command itself
    // and ending the child ends it, not just a shell around it.
    children.push_back(testing::Spawn({"/bin/sh", "-c", "exec " + command + " > '" + file + "'"},
                                      {{"DBUS_SESSION_BUS_ADDRESS", bus}}));
    return file;
  }

  // The time from now until the file has one more line equal to want; -1
  // when it never came.
  double msUntilLine(const std::string& file, const std::string& want, size_t& seen) {
    const auto start = Clock::now();
    bool found = false;
    testing::Eventually(
        [&] {
          std::istringstream in(testing::ReadFile(file));
          size_t n = 0;
          for (std::string line; std::getline(in, line);) {
            if (++n > seen && line == want) {
              seen = n;
              found = true;
              return true;
            }
          }
          return false;
        },
        5s);
    if (!found) return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  // Opened on first use and kept for the whole test. The message bus flag makes GDBus register
  // with the daemon, without which it would route no calls. Unlike the shared connection from
  // g_bus_get, this one does not exit the process when the bus closes, which matters to the test
  // that ends the daemon.
  GDBusConnection* bus_() {
    if (conn == nullptr) {
      GError* err = nullptr;
      conn = g_dbus_connection_new_for_address_sync(
          bus.c_str(),
          static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
          nullptr, nullptr, &err);
      EXPECT_NE(conn, nullptr) << (err ? err->message : "");
      g_clear_error(&err);
    }
    return conn;
  }

  // Calls a method; the D-Bus error's name, or empty when it succeeded.
  std::string call(const char* interface, const char* method, GVariant* args,
                   GVariant** reply = nullptr) {
    GError* err = nullptr;
    // The call takes over the floating reference of args, so callers pass g_variant_new results
    // and free nothing. It waits at most 10,000 ms for the answer.
    GVariant* r =
        g_dbus_connection_call_sync(bus_(), kName, kPath, interface, method, args, nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &err);
    if (r == nullptr) {
      // An error raised on this side, such as a timeout, has no D-Bus name. It comes back as
      // "local: " and the message, so it can't be mistaken for a refusal by the player.
      gchar* name = g_dbus_error_get_remote_error(err);
      std::string out = name != nullptr ? name : std::string("local: ") + err->message;
      g_free(name);
      g_clear_error(&err);
      return out;
    }
    // A caller that asks for the reply owns it and must unref it. After an error *reply is left
    // untouched.
    if (reply != nullptr) {
      *reply = r;
    } else {
      g_variant_unref(r);
    }
    return "";
  }

  // The "v" in the format wraps the value in the variant that Properties.Set expects and takes
  // over its floating reference. The result is that of call(): empty on success.
  std::string set(const char* property, GVariant* value) {
    return call("org.freedesktop.DBus.Properties", "Set",
                g_variant_new("(ssv)", kPlayer, property, value));
  }

  // A player property in GVariant's text form.
  std::string get(const char* property) {
    // The text has no type prefixes, but strings keep their quotes: a status reads 'Playing' with
    // them, a flag reads true. Any error gives an empty string.
    GVariant* r = nullptr;
    if (!call("org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", kPlayer, property),
              &r)
             .empty()) {
      return "";
    }
    GVariant* v = nullptr;
    // Unpacking "(v)" returns a new reference to the inner value, so both it and the reply are
    // released below.
    g_variant_get(r, "(v)", &v);
    gchar* text = g_variant_print(v, FALSE);
    std::string out(text);
    g_free(text);
    g_variant_unref(v);
    g_variant_unref(r);
    return out;
  }

  // In microseconds: 30 s is 30000000. A failed get gives an empty text and so 0.
  int64_t position() { return std::atoll(get("Position").c_str()); }

  std::string bus;
  // Owned here: created by bus_(), released in TearDown.
  GDBusConnection* conn = nullptr;
};

TEST_F(MprisE2ETest, PlayerctlDrivesThePlayer) {
  const auto files = album();
  launch({files[0], files[1]});
  ASSERT_TRUE(waitLog("diag: mpris org.mpris.MediaPlayer2.velton on the session bus", 20s))
      << log();
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + files[0] + "\"", 20s)) << log();
  const std::string signals =
      watch("signals.txt", "gdbus monitor --session --dest org.mpris.MediaPlayer2.velton");
  // Output to a file is buffered in blocks. Line buffering makes each status reach the file when
  // it is printed, or the waits and the measured times would mean nothing.
  const std::string follow = watch("follow.txt", "stdbuf -oL playerctl -p velton --follow status");
  // Shared by all the status waits below. Using up the first "Playing" here shows that the
  // follower is attached, and keeps that line from answering for the resume after the pause.
  size_t seen = 0;
  ASSERT_GE(msUntilLine(follow, "Playing", seen), 0) << testing::ReadFile(follow);

  // The metadata worker reads the tags a moment after the start.
  std::string meta;
  EXPECT_TRUE(testing::Eventually(
      [&] {
        meta = ctl("metadata --format '{{title}}|{{artist}}|{{album}}|{{mpris:length}}'");
        return meta.rfind("Song 1|Aoi|Streets|", 0) == 0;
      },
      10s))
      << meta;
  // The length is the text after the last bar, in microseconds: 40 s is 40e6, with half a second
  // allowed either way.
  const double length = std::atof(meta.substr(meta.rfind('|') + 1).c_str());
  EXPECT_NEAR(length, 40e6, 0.5e6) << meta;

  std::vector<std::pair<std::string, double>> latencies;
  const auto changeTo = [&](const std::string& command, const std::string& status) {
    // Taken before playerctl starts, so the figure includes the client's own start. The time
    // msUntilLine returns begins only after the command has ended, so it just tells whether the
    // status came.
    const auto start = Clock::now();
    EXPECT_EQ(ctl(command), "") << command;
    const double waited = msUntilLine(follow, status, seen);
    EXPECT_GE(waited, 0) << command << " never showed " << status << ": "
                         << testing::ReadFile(follow);
    latencies.emplace_back(command + " -> " + status,
                           std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  };
  changeTo("play-pause", "Paused");
  EXPECT_TRUE(waitLog("diag: state 4 in \"VELTON Music\" for \"" + files[0] + "\"")) << log();
  changeTo("play-pause", "Playing");
  EXPECT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + files[0] + "\" ", 10s)) << log();

  EXPECT_EQ(ctl("next"), "");
  EXPECT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + files[1] + "\"", 20s)) << log();
  EXPECT_TRUE(testing::Eventually([&] { return ctl("metadata title") == "Song 2"; }, 10s));

  // The seek has to land in the second track, so it waits until the new title and a seekable state
  // are seen together.
  EXPECT_TRUE(testing::Eventually(
      [&] { return ctl("metadata title") == "Song 2" && get("CanSeek") == "true"; }, 10s));
  EXPECT_EQ(ctl("position 30"), "");
  EXPECT_TRUE(testing::Eventually(
      [&] {
        // The search text stops after "30", so both 30000000 and a landing point slightly later,
        // such as 30012000, match.
        return testing::ReadFile(signals).find("org.mpris.MediaPlayer2.Player.Seeked (int64 30") !=
               std::string::npos;
      },
      5s))
      << testing::ReadFile(signals);
  const double at = std::atof(ctl("position").c_str());
  // playerctl prints seconds. The track plays on while the signal is awaited for up to 5 s, which
  // the upper limit leaves room for.
  EXPECT_GE(at, 29.9);
  EXPECT_LT(at, 35);

  EXPECT_EQ(ctl("volume 0.5"), "");
  EXPECT_EQ(ctl("volume"), "0.500000");
  EXPECT_TRUE(testing::Eventually(
      [&] {
        // The bus counts volume from 0 to 1 and the settings file in percent, so 0.5 is stored as
        // 50. The file is polled because it may be written after the call has returned.
        return testing::ReadFile(dir / "data/settings.json").find("\"music_volume\": 50") !=
               std::string::npos;
      },
      5s))
      << testing::ReadFile(dir / "data/settings.json");

  EXPECT_EQ(ctl("shuffle"), "Off");
  EXPECT_EQ(ctl("shuffle on"), "");
  EXPECT_EQ(ctl("shuffle"), "On");
  EXPECT_EQ(ctl("loop"), "None");
  EXPECT_EQ(ctl("loop Playlist"), "");
  EXPECT_EQ(ctl("loop"), "Playlist");
  // Each of those was told to listeners (the monitor writes them a moment later).
  for (const char* change : {"'Volume': <0.5>", "'Shuffle': <true>", "'LoopStatus': <'Playlist'>",
                             "'PlaybackStatus': <'Paused'>"}) {
    // The monitor's file keeps everything since the start, so the pause made near the top of the
    // test is still found here.
    EXPECT_TRUE(testing::Eventually(
        [&] { return testing::ReadFile(signals).find(change) != std::string::npos; }, 5s))
        << change << "\n"
        << testing::ReadFile(signals);
  }

  changeTo("stop", "Stopped");
  changeTo("play", "Playing");
  // The figures, for the record: from the start of the playerctl command to
  // the status line of the follower, and the player's share of it, from the
  // call's arrival to the engine's report of the new state.
  for (const auto& [what, ms] : latencies) {
    std::printf("follow latency %s: %.0f ms\n", what.c_str(), ms);
    RecordProperty(what, std::to_string(static_cast<int>(std::lround(ms))));
  }
  std::istringstream lines(log());
  // The arrival time of a call that has no state line yet, or -1 when none is open. Each call is
  // paired with the first state line after it.
  double called = -1;
  for (std::string line; std::getline(lines, line);) {
    const auto ms = [&](size_t from) { return std::atof(line.c_str() + from); };
    if (const size_t at = line.find("diag: mpris call "); at != std::string::npos) {
      // Finds where the number before " ms after start" begins. In "call X 1234.5 ms after start"
      // the search runs back from the 5 to the space before 1234.5, and atof reads from the next
      // character up to the following space.
      const size_t t = line.rfind(' ', line.rfind(" ms after start") - 1);
      // The previous call led to no state line, as a volume change may, so its printed line is
      // ended here.
      if (called >= 0) std::printf("\n");
      called = ms(t + 1);
      std::printf("  %s", line.substr(at + 6).c_str());
    } else if (const size_t st = line.find("diag: state ");
               st != std::string::npos && called >= 0) {
      const size_t t = line.rfind(' ', line.rfind(" ms after start") - 1);
      // "diag: state " is 12 characters long, so the state's digit stands at st + 12.
      std::printf(" -> state %c after %.0f ms\n", line[st + 12], ms(t + 1) - called);
      called = -1;
    }
  }
  if (called >= 0) std::printf("\n");
}

TEST_F(MprisE2ETest, HostileCallsAreRefusedAndChangeNothing) {
  const auto files = album();
  launch({files[0], files[1]});
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + files[0] + "\"", 20s)) << log();
  // Waits for a seekable track, so the seeks below are judged by their values and not by a track
  // that is still loading.
  ASSERT_TRUE(testing::Eventually([&] { return get("CanSeek") == "true"; }, 10s));
  const std::string signals =
      watch("signals.txt", "gdbus monitor --session --dest org.mpris.MediaPlayer2.velton");
  // Cut at the first ", ", this is the first entry of the printed dictionary. Later entries are
  // left out of the comparison made after the calls.
  const std::string track = get("Metadata").substr(0, get("Metadata").find(", "));
  const std::string volume = get("Volume"), rate = get("Rate");
  const int64_t before = position();

  const std::string tenMB(10 * 1024 * 1024, 'x');
  const std::string missing = "file://" + dir / "nothing-here.mp3";
  // Well formed as a URI, but its path is far longer than a file system accepts. Ten megabytes
  // stay below the 128 MiB limit of a D-Bus message.
  const std::string bigUri = "file:///" + tenMB;
  // The calls run while this array is being filled, from top to bottom. The loop below only checks
  // the collected error names.
  const struct {
    const char* what;
    std::string error;
  } cases[] = {
      {"SetPosition with a stale track",
       call(kPlayer, "SetPosition",
            g_variant_new("(ox)", "/org/velton/Player/Track/music_0", gint64{1'000'000}))},
      {"Seek +10^15", call(kPlayer, "Seek", g_variant_new("(x)", gint64{1'000'000'000'000'000}))},
      {"Seek -10^15", call(kPlayer, "Seek", g_variant_new("(x)", gint64{-1'000'000'000'000'000}))},
      {"Rate 0", set("Rate", g_variant_new_double(0))},
      {"Rate NaN", set("Rate", g_variant_new_double(std::nan("")))},
      {"Rate 100", set("Rate", g_variant_new_double(100))},
      {"Volume -1", set("Volume", g_variant_new_double(-1))},
      {"Volume 1e308", set("Volume", g_variant_new_double(1e308))},
      {"OpenUri https",
       call(kPlayer, "OpenUri", g_variant_new("(s)", "https://example.com/a.mp3"))},
      {"OpenUri missing file", call(kPlayer, "OpenUri", g_variant_new("(s)", missing.c_str()))},
      {"OpenUri 10 MB of text", call(kPlayer, "OpenUri", g_variant_new("(s)", tenMB.c_str()))},
      {"OpenUri 10 MB file URI", call(kPlayer, "OpenUri", g_variant_new("(s)", bigUri.c_str()))},
  };
  for (const auto& c : cases) {
    // Either error name counts as a refusal. An empty string, meaning the call succeeded, or a
    // "local: " error, such as a timeout, fails the case.
    EXPECT_TRUE(c.error == "org.freedesktop.DBus.Error.InvalidArgs" ||
                c.error == "org.freedesktop.DBus.Error.Failed")
        << c.what << ": " << c.error;
  }
  EXPECT_EQ(get("PlaybackStatus"), "'Playing'");
  EXPECT_EQ(get("Metadata").substr(0, get("Metadata").find(", ")), track);
  EXPECT_EQ(get("Volume"), volume);
  EXPECT_EQ(get("Rate"), rate);
  const int64_t after = position();
  EXPECT_GE(after, before);
  // Playback goes on during the calls, so the position may grow, but by less than 10 s. A backward
  // seek that took effect would break the lower limit.
  EXPECT_LT(after, before + 10'000'000);
  EXPECT_EQ(testing::ReadFile(signals).find("Seeked"), std::string::npos);
  EXPECT_EQ(log().find("message box"), std::string::npos) << log();

  // The bus going away leaves the player playing, with one line in its log.
  testing::Kill(children.front(), SIGTERM);
  // The daemon is the first child because SetUp started it. The player is children[1], as it was
  // launched before the monitor.
  ASSERT_TRUE(testing::WaitExit(children.front(), 5s));
  EXPECT_TRUE(waitLog("mpris: the session bus went away")) << log();
  // Leaves time for a reaction to the lost bus to show before the player is checked.
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(testing::Running(children[1]));
  EXPECT_EQ(log().find("state 7"), std::string::npos) << log();
}

// Two players of one user (two data folders, so two instances) on one bus:
// the second takes the name with its instance suffix, and both answer.
TEST_F(MprisE2ETest, ASecondPlayerOnTheBusTakesAnInstanceName) {
  // The first player must hold the plain name before the second starts, or chance would decide
  // which of them gets the suffix.
  launch();
  ASSERT_TRUE(waitLog("diag: mpris org.mpris.MediaPlayer2.velton on the session bus", 20s))
      << log();
  // The copied program keeps its data in second/data, beside itself, so it runs as an instance of
  // its own and writes the separate log read below.
  fs::create_directories(dir / "second");
  fs::copy_file(exe(), dir / "second/velton");
  children.push_back(testing::Spawn({dir / "second/velton"}, {{"DISPLAY", x.display},
                                                              {"NO_AT_BRIDGE", "1"},
                                                              {"VELTON_DIAGNOSTICS", "1"},
                                                              {"XDG_DATA_HOME", dir / "user"},
                                                              {"DBUS_SESSION_BUS_ADDRESS", bus}}));
  testing::Child& second = children.back();
  const std::string pid = std::to_string(second.pid);
  EXPECT_TRUE(testing::Eventually(
      [&] {
        // The suffix is the process id: for pid 4321 the name ends in ".instance4321".
        return testing::ReadFile(dir / "second/data/velton.log")
                   .find("diag: mpris org.mpris.MediaPlayer2.velton.instance" + pid +
                         " on the session bus") != std::string::npos;
      },
      20s))
      << testing::ReadFile(dir / "second/data/velton.log");
  std::string listed;
  EXPECT_TRUE(testing::Eventually(
      [&] {
        listed = testing::Capture("DBUS_SESSION_BUS_ADDRESS='" + bus + "' playerctl -l");
        // The order of the listing is not fixed, so both are accepted. Comparing the whole text
        // also rules out a third player.
        return listed == "velton\nvelton.instance" + pid + "\n" ||
               listed == "velton.instance" + pid + "\nvelton\n";
      },
      5s))
      << listed;
  EXPECT_EQ(testing::Capture("DBUS_SESSION_BUS_ADDRESS='" + bus + "' playerctl -p velton.instance" +
                             pid + " status"),
            "Stopped\n");
}

TEST_F(MprisE2ETest, WithoutASessionBusThePlayerPlaysAndSaysSoOnce) {
  // Replaces the address SetUp stored, before the launch reads it. The daemon still runs, but the
  // player is pointed at a socket that does not exist.
  extraEnv["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + dir / "no-bus-here";
  const auto files = album();
  launch({files[0]});
  ASSERT_TRUE(waitLog("diag: state 3 in \"VELTON Music\" for \"" + files[0] + "\"", 20s)) << log();
  const std::string text = log();
  const std::string line = "mpris: no session bus";
  ASSERT_NE(text.find(line), std::string::npos) << text;
  // The first and last places are equal when the line occurs once. The check above is needed
  // because both searches would also agree if it were absent.
  EXPECT_EQ(text.find(line), text.rfind(line));
}

}  // namespace
}  // namespace velton
