#include <chrono>

#include "base/strings.h"
#include "engine/ogg_timing.h"
#include "engine/vlc.h"
#include "platform/files.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;

// Local files and local art only: network look-ups are off in the engine.
constexpr auto kParseFlags = static_cast<libvlc_media_parse_flag_t>(2);
// The engine gives up a little before this side does, so that a finished,
// failed or timed-out status normally arrives before the poll runs out.
constexpr int kEngineTimeoutMS = 1800;
constexpr auto kPollLimit = std::chrono::milliseconds(2300);
constexpr auto kPollEvery = std::chrono::milliseconds(25);

// Larger images are not album art but something that happens to share the
// name; decoding them would stall the metadata worker.
constexpr int64_t kCoverSizeLimit = 32 * 1024 * 1024;

constexpr const char* kCoverNames[] = {"cover.jpg",  "folder.jpg", "front.jpg", "cover.png",
                                       "folder.png", "front.png",  "Cover.jpg", "Folder.jpg"};

bool parseFinished(libvlc_media_parsed_status_t status) {
  const int s = static_cast<int>(status);
  return s >= 1 && s <= 4;
}

bool usableCover(const std::string& path) {
  const int64_t size = platform::FileSize(path);
  return size >= 0 && size < kCoverSizeLimit;
}

std::string coverBeside(const std::string& trackPath) {
  const std::string dir = DirName(trackPath);
  for (const char* name : kCoverNames) {
    const std::string candidate = JoinPath(dir, name);
    if (usableCover(candidate)) return candidate;
  }
  return {};
}

}  // namespace

TrackRef VLC::Inspect(const Context& ctx, const std::string& path) const {
  TrackRef track = NewTrack(path);
  if (Instance == nullptr || Procs.libvlc_media_new_path == nullptr) return track;
  libvlc_media_t* media = Media(path);
  if (media == nullptr) return track;

  const auto started = Clock::now();
  // A refused request leaves the status where it is; polling would only
  // wait out the limit, so the reading goes straight on with what is there.
  const bool requested =
      Procs.libvlc_media_parse_with_options(media, kParseFlags, kEngineTimeoutMS) >= 0;
  bool cancelled = false;
  while (requested && Clock::now() - started < kPollLimit) {
    if (ctx.Cancelled()) {
      cancelled = true;
      break;
    }
    if (parseFinished(Procs.libvlc_media_get_parsed_status(media))) break;
    ctx.SleepFor(kPollEvery);
  }
  if (cancelled) {
    Procs.libvlc_media_parse_stop(media);
    Procs.libvlc_media_release(media);
    return track;
  }
  Procs.libvlc_media_parse_stop(media);

  std::string title = Meta(media, libvlc_meta_Title);
  if (!TrimSpace(title).empty()) track->Title = std::move(title);
  track->Artist = Meta(media, libvlc_meta_Artist);
  track->Album = Meta(media, libvlc_meta_Album);

  int64_t duration = Procs.libvlc_media_get_duration(media);
  if (duration < 1) duration = oggDurationMS(path);
  track->Duration = duration;

  // The engine's own art finder also looks beside the track, under its own
  // list of names and without a size limit, so its answer is held to the
  // same rule as ours before it is taken.
  std::string cover = ArtPath(Meta(media, libvlc_meta_ArtworkURL));
  if (cover.empty() || !usableCover(cover)) cover = coverBeside(path);
  track->Cover = std::move(cover);

  track->MetaReady = true;
  Procs.libvlc_media_release(media);
  return track;
}

}  // namespace velton
