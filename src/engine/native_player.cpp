#include "engine/native_player.h"

#include "base/diagnostics.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "engine/ogg_timing.h"
#include "engine/seek_plan.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kTickPeriod{125};
// Ogg times arrive in coarse steps; the estimate needs frequent samples to
// move smoothly.
constexpr milliseconds kOggTickPeriod{25};
constexpr milliseconds kHeartbeat{1000};
// Landing exactly on the end would end the media before anything is heard.
constexpr int64_t kEndMarginMS = 25;
constexpr int kMaxTrackChoices = 128;
constexpr size_t kMaxTrackName = 1024;

constexpr const char* kErrCreatePlayer = "再生プレイヤーを作成できません";
constexpr const char* kErrOpenFile = "このファイルを開けません";
constexpr const char* kErrPlay = "再生を開始できませんでした";
constexpr const char* kErrRate = "このファイルの再生速度を変更できません";
constexpr const char* kErrEngineState =
    "再生できない形式、破損したファイル、または使用できない再生デバイスです";

constexpr int kOpening = 1;
constexpr int kBuffering = 2;
constexpr int kPlaying = 3;
constexpr int kPaused = 4;
constexpr int kStopped = 5;
constexpr int kEnded = 6;
constexpr int kError = 7;

// Command values come from the UI and are not trusted to be finite or in range;
// a float-to-integer conversion outside the target range is undefined.
int64_t truncated(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = 9.0e18;
  return static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

bool sameReading(const Snapshot& a, const Snapshot& b) {
  return a.SeekSerial == b.SeekSerial && a.Generation == b.Generation && a.State == b.State &&
         a.Time == b.Time && a.Length == b.Length && a.Seekable == b.Seekable && a.Err == b.Err;
}

// The state of one player task. Only the task's thread touches it, and only
// it calls the engine for this media player.
struct playerTask {
  explicit playerTask(NativePlayer& player) : p(player), f(player.v->Procs) {}

  NativePlayer& p;
  const VLCProcs& f;
  libvlc_media_player_t* mp = nullptr;

  std::string path;  // empty: nothing loaded
  int generation = 0;
  uint64_t seekSerial = 0;
  int state = 0;
  double rate = 1.0;
  int volume = 80;
  bool muted = false;
  bool hardware = true;
  bool ogg = false;
  int64_t oggLength = 0;
  oggPlayhead playhead;
  SeekPlan seekPlan;
  bool lengthSeen = false;  // the loaded media has reported a length
  bool settingsPending = false;
  int64_t pendingSeek = -1;
  bool pausePending = false;
  Snapshot last = lastAtStart();
  std::optional<TimePoint> lastTickEmission;

  milliseconds period = kTickPeriod;
  TimePoint nextTick{};

  static Snapshot lastAtStart() {
    Snapshot s;
    s.State = -1;
    return s;
  }

  void run();
  void apply(const PlayerCommand& cmd);
  void load(const std::string& target);
  void seek(const PlayerCommand& cmd);
  void moveEngine(int64_t position, int64_t length);
  void tracks(bool subtitles);
  void tick();
  void finish(Snapshot& s);
  void deliver(const Snapshot& s);
  void emit(Snapshot s);
  void emitError(const char* text);
  void setPeriod(milliseconds d);
  std::optional<PlayerCommand> nextCommand();
};

void playerTask::setPeriod(milliseconds d) {
  period = d;
  nextTick = Clock::now() + period;
}

// A ready command is served before a due tick; a due tick still runs after
// each command, so a stream of commands cannot starve the polling.
std::optional<PlayerCommand> playerTask::nextCommand() {
  if (auto cmd = p.commands.TryGet()) return cmd;
  if (Clock::now() >= nextTick) return std::nullopt;
  p.bell.WaitUntil(nextTick);
  return p.commands.TryGet();
}

void playerTask::run() {
  mp = f.libvlc_media_player_new(p.v->Instance);
  if (mp == nullptr) {
    Snapshot s;
    s.Err = kErrCreatePlayer;
    s.SampledAt = Clock::now();  // no snapshot leaves without one
    if (p.onSnapshot) p.onSnapshot(s);
    p.done.Cancel();
    return;
  }
  if (!p.music && p.xwindow != 0) {
#ifdef _WIN32
    f.libvlc_media_player_set_hwnd(mp, reinterpret_cast<void*>(p.xwindow));
#else
    f.libvlc_media_player_set_xwindow(mp, static_cast<uint32_t>(p.xwindow));
#endif
  }
  f.libvlc_video_set_key_input(mp, 0);
  f.libvlc_video_set_mouse_input(mp, 0);
  setPeriod(kTickPeriod);

  for (;;) {
    if (auto cmd = nextCommand()) {
      if (cmd->Action == "close") break;
      apply(*cmd);
    }
    const TimePoint now = Clock::now();
    if (now >= nextTick) {
      tick();
      // Missed ticks are dropped rather than run back to back.
      nextTick += period;
      if (nextTick <= now) nextTick = now + period;
    }
  }

  f.libvlc_media_player_stop(mp);
  f.libvlc_media_player_release(mp);
  mp = nullptr;
  p.done.Cancel();
}

// Stamps a snapshot as it leaves: the current serial, a sampling time, and in
// Ogg mode the file's length and the smoothed time.
void playerTask::finish(Snapshot& s) {
  s.SeekSerial = seekSerial;
  if (s.SampledAt == TimePoint{}) s.SampledAt = Clock::now();
  if (ogg) {
    if (s.Length < 1) s.Length = oggLength;
    s.Time = playhead.timeMS(s.Time, s.Length, s.State, s.Generation, s.SeekSerial, s.SampledAt, -1,
                             rate);
  }
}

void playerTask::deliver(const Snapshot& s) {
  last = s;
  last.SampledAt = TimePoint{};
  if (p.onSnapshot) p.onSnapshot(s);
}

void playerTask::emit(Snapshot s) {
  finish(s);
  deliver(s);
}

void playerTask::emitError(const char* text) {
  Snapshot s;
  s.Generation = generation;
  s.State = kError;
  s.Err = text;
  emit(std::move(s));
}

void playerTask::load(const std::string& target) {
  f.libvlc_media_player_stop(mp);
  path = target;
  lengthSeen = false;
  ogg = p.music && oggPlaybackPath(path);
  oggLength = 0;
  playhead.Reset();
  if (ogg) oggLength = oggDurationMS(path);
  seekPlan = seekPlanFor(path);
  setPeriod(ogg ? kOggTickPeriod : kTickPeriod);

  libvlc_media_t* media = p.v->Media(path);
  if (media == nullptr) {
    emitError(kErrOpenFile);
    return;
  }
  if (p.music) p.v->Option(media, ":no-video");
  if (!hardware) p.v->Option(media, ":avcodec-hw=none");
  p.v->Option(media, ":file-caching=300");
  if (seekPlan.Avformat) p.v->Option(media, ":demux=avformat");
  f.libvlc_media_player_set_media(mp, media);
  f.libvlc_media_release(media);

  settingsPending = true;
  state = kOpening;
  last.State = -1;  // the next tick reports the new media whatever it reads
  f.libvlc_audio_set_volume(mp, volume);
  f.libvlc_audio_set_mute(mp, muted ? 1 : 0);
  if (f.libvlc_media_player_play(mp) < 0) emitError(kErrPlay);
}

void playerTask::seek(const PlayerCommand& cmd) {
  if (path.empty()) return;
  seekSerial = cmd.SeekSerial;
  const int before = state;
  if (state == kStopped || state == kEnded || state == kError) load(path);
  const int64_t target = truncated(cmd.Value);
  if (state == kPlaying || state == kPaused) {
    int64_t length = f.libvlc_media_player_get_length(mp);
    if (ogg && length < 1) length = oggLength;
    const int64_t position =
        length < 1 ? target : std::max<int64_t>(std::min(target, length - kEndMarginMS), 0);
    moveEngine(position, length);
    Snapshot s;
    s.Seekable = true;
    s.Generation = generation;
    s.State = state;
    s.Time = std::max<int64_t>(position, 0);
    s.Length = std::max<int64_t>(length, 0);
    emit(std::move(s));
    pendingSeek = -1;
  } else {
    pendingSeek = target;
  }
  // Only a seek made while playing goes on playing; from anywhere else the
  // user is looking for a place, not asking for sound. An end the window has
  // not shown counts as playing: a key held through the end of a track sends
  // seeks whose newer serials drop the end's report, and the track would
  // otherwise stay paused at its end instead of ending and moving on.
  pausePending = before != kPlaying && !(before == kEnded && cmd.Playing);
}

// The engine's Ogg demuxer lands a seek by time far from its target (60 s
// into a Vorbis file plays from 94 s, or ends the track at once), while the
// same place asked for as a fraction of the length lands within milliseconds.
// Ogg media are therefore moved by position whenever their length is known.
// Where the demuxer lands on the first block start at or after the time asked
// for, the nearest block start is asked for instead, so the landing is never
// more than half a block away.
void playerTask::moveEngine(int64_t position, int64_t length) {
  position = blockSeekMS(seekPlan, position, length < 1 ? INT64_MAX : length - kEndMarginMS);
  if (ogg && length >= 1) {
    const double fraction = static_cast<double>(position) / static_cast<double>(length);
    f.libvlc_media_player_set_position(mp, static_cast<float>(fraction));
  } else {
    f.libvlc_media_player_set_time(mp, position);
  }
  if (ogg) playhead.Seeked();
}

void playerTask::tracks(bool subtitles) {
  libvlc_track_description_t* list =
      subtitles ? f.libvlc_video_get_spu_description(mp) : f.libvlc_audio_get_track_description(mp);
  std::vector<TrackChoice> choices;
  int n = 0;
  for (auto* d = list; d != nullptr && n < kMaxTrackChoices; d = d->p_next, ++n) {
    TrackChoice c;
    c.ID = d->i_id;
    if (d->psz_name != nullptr) c.Name.assign(d->psz_name, ::strnlen(d->psz_name, kMaxTrackName));
    choices.push_back(std::move(c));
  }
  if (list != nullptr) f.libvlc_track_description_list_release(list);
  if (p.onChoices) p.onChoices(subtitles, std::move(choices));
}

void playerTask::apply(const PlayerCommand& cmd) {
  const std::string& a = cmd.Action;
  if (a == "load") {
    generation = cmd.Gen;
    seekSerial = cmd.SeekSerial;
    hardware = cmd.Hardware;
    rate = cmd.Value;
    load(cmd.Path);
    pendingSeek = -1;
    pausePending = false;
  } else if (a == "stop") {
    generation = cmd.Gen;
    seekSerial = cmd.SeekSerial;
    f.libvlc_media_player_stop(mp);
    path.clear();
    state = kStopped;
    settingsPending = false;
    Snapshot s;
    s.Generation = generation;
    s.State = kStopped;
    emit(std::move(s));
    pendingSeek = -1;
  } else if (a == "seek") {
    seek(cmd);
  } else if (a == "pause") {
    if (state == kOpening || state == kBuffering || state == kPlaying) {
      f.libvlc_media_player_set_pause(mp, 1);
      pausePending = true;
    }
  } else if (a == "resume") {
    if (!path.empty()) {
      if (state == kStopped || state == kEnded || state == kError) {
        load(path);
        pendingSeek = -1;
      } else {
        f.libvlc_media_player_set_pause(mp, 0);
      }
    }
    pausePending = false;
  } else if (a == "rate") {
    rate = cmd.Value;
    if (f.libvlc_media_player_set_rate(mp, static_cast<float>(rate)) < 0) {
      Snapshot s;
      s.Generation = generation;
      s.State = state;
      s.Err = kErrRate;
      emit(std::move(s));
    }
  } else if (a == "volume") {
    // The engine accepts more than 100, but the window's scale ends there.
    volume = static_cast<int>(std::clamp<int64_t>(truncated(cmd.Value), 0, 100));
    f.libvlc_audio_set_volume(mp, volume);
  } else if (a == "mute") {
    muted = cmd.Value > 0;
    f.libvlc_audio_set_mute(mp, muted ? 1 : 0);
  } else if (a == "tracks") {
    tracks(cmd.Value == 0);
  } else if (a == "subfile") {
    f.libvlc_media_player_add_slave(mp, libvlc_media_slave_type_subtitle, fileURI(cmd.Path).c_str(),
                                    true);
  } else if (a == "subtrack") {
    f.libvlc_video_set_spu(mp, cmd.ID);
  } else if (a == "audiotrack") {
    f.libvlc_audio_set_track(mp, cmd.ID);
    // What the engine now plays, as it reports it: a refused switch shows here.
    Diag("audio track %d", f.libvlc_audio_get_track(mp));
  }
}

void playerTask::tick() {
  if (path.empty()) return;
  state = f.libvlc_media_player_get_state(mp);
  int64_t length = std::max<int64_t>(f.libvlc_media_player_get_length(mp), 0);
  if (ogg) {
    if (length < 1) {
      length = oggLength;
    } else {
      oggLength = length;
    }
  }
  // This engine ends a file it cannot decode instead of failing it: an end
  // before any length was known is the failure, and is reported as one so the
  // user is told instead of seeing an ordinary end.
  if (length >= 1) lengthSeen = true;
  if (state == kEnded && !lengthSeen) state = kError;
  int64_t time = f.libvlc_media_player_get_time(mp);
  if (ogg && time <= 0 && state == kPlaying) {
    // Before its first time report the engine may already know how far it is.
    const double position = f.libvlc_media_player_get_position(mp);
    if (length >= 1 && std::isfinite(position) && position > 0 && position <= 1) {
      time = static_cast<int64_t>(position * static_cast<double>(length));
    }
  }
  time = std::max<int64_t>(time, 0);
  const TimePoint sampledAt = Clock::now();

  if (state == kPlaying || state == kPaused) {
    if (settingsPending) {
      // A new input starts with the engine's defaults, so the window's
      // settings are applied again once there is something to apply them to.
      f.libvlc_media_player_set_rate(mp, static_cast<float>(rate));
      f.libvlc_audio_set_volume(mp, volume);
      f.libvlc_audio_set_mute(mp, muted ? 1 : 0);
      settingsPending = false;
    }
    if (pendingSeek >= 0 && length > 0) {
      const int64_t position = std::max<int64_t>(std::min(pendingSeek, length - kEndMarginMS), 0);
      moveEngine(position, length);
      pendingSeek = -1;
      time = position;
    }
    if (pausePending && state == kPlaying) {
      f.libvlc_media_player_set_pause(mp, 1);
      pausePending = false;
    }
  }

  Snapshot s;
  s.SampledAt = sampledAt;
  s.Generation = generation;
  s.State = state;
  s.Time = time;
  s.Length = length;
  s.Seekable = f.libvlc_media_player_is_seekable(mp) != 0;
  if (state == kError && last.State != kError) s.Err = kErrEngineState;
  // The last snapshot holds the smoothed Ogg time, so the comparison is made
  // after smoothing; a raw engine time would differ on every tick and keep a
  // paused Ogg player reporting 40 times a second.
  finish(s);

  const TimePoint now = Clock::now();
  const bool heartbeat = !lastTickEmission || now - *lastTickEmission > kHeartbeat;
  if ((ogg && state == kPlaying) || !sameReading(s, last) || heartbeat) {
    lastTickEmission = now;
    deliver(s);
  }
}

}  // namespace

void commandBell::Ring() {
  {
    std::lock_guard<std::mutex> lock(mu);
    rung = true;
  }
  cv.notify_one();
}

void commandBell::WaitUntil(TimePoint deadline) {
  std::unique_lock<std::mutex> lock(mu);
  cv.wait_until(lock, deadline, [&] { return rung; });
  rung = false;
}

void NativePlayer::Send(PlayerCommand cmd) {
  if (closed.load()) return;
  if (commands.Put(std::move(cmd), done)) bell.Ring();
}

void NativePlayer::Close() {
  bool expected = false;
  if (!closed.compare_exchange_strong(expected, true)) return;
  // The helper keeps the player alive until "close" is queued or the task
  // has ended on its own.
  std::thread([self = shared_from_this()] {
    PlayerCommand cmd;
    cmd.Action = "close";
    if (self->commands.Put(std::move(cmd), self->done)) self->bell.Ring();
  }).detach();
}

std::shared_ptr<NativePlayer> NewNativePlayer(std::shared_ptr<const VLC> v, uintptr_t xwindow,
                                              bool music, SnapshotFunc onSnapshot,
                                              ChoicesFunc onChoices) {
  auto p = std::make_shared<NativePlayer>();
  p->v = std::move(v);
  p->xwindow = xwindow;
  p->music = music;
  p->onSnapshot = std::move(onSnapshot);
  p->onChoices = std::move(onChoices);
  // The task holds the player, so that dropping every other reference
  // before the task has ended leaves it nothing dangling.
  std::thread([p] {
    playerTask task(*p);
    task.run();
  }).detach();
  return p;
}

}  // namespace velton
