#include "engine/wave_extract.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "base/strings.h"

namespace velton {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kMaxBlock = 4u << 20;
constexpr int64_t kMaxKnownDurationMS = 562949953421;  // times 8 stays within 2^52

struct waveJob {
  waveAccumulator env;
  uint8_t* buffer = nullptr;  // handed to the engine; freed after the player is released
  size_t capacity = 0;
  std::atomic<bool> cancel{false};
  std::atomic<int64_t> bytes{0};
  std::mutex mu;  // guards env
  std::atomic<bool> failed{false};

  ~waveJob() { std::free(buffer); }

  WaveData snapshot(bool final) {
    std::lock_guard<std::mutex> lock(mu);
    return env.snapshot(final);
  }
};

struct registry {
  std::mutex mu;
  std::unordered_map<uintptr_t, std::shared_ptr<waveJob>> jobs;
  std::atomic<uintptr_t> next{0};
};

registry& jobs() {
  static registry r;
  return r;
}

std::shared_ptr<waveJob> findJob(void* data) {
  auto& r = jobs();
  std::lock_guard<std::mutex> lock(r.mu);
  const auto it = r.jobs.find(reinterpret_cast<uintptr_t>(data));
  return it == r.jobs.end() ? nullptr : it->second;
}

uintptr_t registerJob(std::shared_ptr<waveJob> job) {
  auto& r = jobs();
  const uintptr_t id = ++r.next;
  std::lock_guard<std::mutex> lock(r.mu);
  r.jobs[id] = std::move(job);
  return id;
}

Result<WaveData> failure(const char* text) {
  return Result<WaveData>{WaveData{}, MakeError(text)};
}

}  // namespace

void unregisterWaveJob(uintptr_t id) {
  auto& r = jobs();
  std::lock_guard<std::mutex> lock(r.mu);
  r.jobs.erase(id);
}

void wavePrerender(void* data, uint8_t** block, size_t size) {
  const auto job = findJob(data);
  if (!job || block == nullptr) return;
  *block = nullptr;
  if (size > kMaxBlock) {
    job->failed = true;
    return;
  }
  // The engine may ask for nothing and still needs a valid block back.
  const size_t n = std::max<size_t>(size, 1);
  if (job->capacity < n) {
    std::free(job->buffer);
    job->buffer = static_cast<uint8_t*>(std::malloc(n));
    if (job->buffer == nullptr) {
      job->capacity = 0;
      job->failed = true;
      return;
    }
    job->capacity = n;
  }
  *block = job->buffer;
}

void wavePostrender(void* data, uint8_t* block, unsigned channels, unsigned rate,
                    unsigned /*samples*/, unsigned bits, size_t size, int64_t /*pts*/) {
  const auto job = findJob(data);
  if (!job || job->cancel || size == 0) return;
  if (channels != 1 || bits != 16 || rate != 8000 || size > kMaxBlock || size % 2 != 0 ||
      block == nullptr) {
    job->failed = true;
    return;
  }
  const size_t n = size / 2;
  {
    std::lock_guard<std::mutex> lock(job->mu);
    // Little-endian 16-bit samples; the block's alignment is the engine's.
    int16_t chunk[1024];
    for (size_t done = 0; done < n;) {
      const size_t take = std::min(n - done, std::size(chunk));
      std::memcpy(chunk, block + done * 2, take * 2);
      job->env.add(std::span<const int16_t>(chunk, take));
      done += take;
    }
  }
  job->bytes += static_cast<int64_t>(size);
}

int64_t waveDuration(const VLC& v, const Context& ctx, libvlc_media_t* media) {
  if (v.Procs.libvlc_media_parse_with_options(media, static_cast<libvlc_media_parse_flag_t>(0),
                                              1200) < 0) {
    return 0;
  }
  int64_t duration = 0;
  const auto started = Clock::now();
  while (Clock::now() - started < 1500ms && !ctx.Cancelled()) {
    const int status = v.Procs.libvlc_media_get_parsed_status(media);
    if (status >= 1 && status <= 4) {
      duration = std::max<int64_t>(0, v.Procs.libvlc_media_get_duration(media));
      break;
    }
    ctx.SleepFor(10ms);
  }
  v.Procs.libvlc_media_parse_stop(media);
  return duration;
}

Result<WaveData> ExtractWave(const VLC& v, const Context& ctx, const std::string& path,
                             const WaveProgressFunc& progress) {
  auto job = std::make_shared<waveJob>();
  const uintptr_t id = registerJob(job);
  libvlc_media_player_t* player = v.Procs.libvlc_media_player_new(v.Instance);
  if (player == nullptr) {
    unregisterWaveJob(id);
    return failure(wavetexts::kInitFailed);
  }
  libvlc_media_t* media = nullptr;
  // Every exit from here on: the media, then the player, then the job; the
  // block goes last, once the engine can no longer write into it.
  struct cleanup {
    const VLC& v;
    libvlc_media_player_t* player;
    libvlc_media_t*& media;
    std::shared_ptr<waveJob>& job;
    uintptr_t id;
    ~cleanup() {
      if (media != nullptr) v.Procs.libvlc_media_release(media);
      job->cancel = true;
      v.Procs.libvlc_media_player_stop(player);
      v.Procs.libvlc_media_player_release(player);
      unregisterWaveJob(id);
      job.reset();
    }
  } guard{v, player, media, job, id};

  media = v.Media(path);
  if (media == nullptr) return failure(wavetexts::kOpenFailed);
  const int64_t duration = waveDuration(v, ctx, media);
  if (ctx.Cancelled()) return failure(kWaveCancelled);
  const bool known = duration >= 1 && duration <= kMaxKnownDurationMS;
  job->env = newWaveAccumulator(8000, known ? duration * 8 : 0);

  for (const char* o : {":no-video", ":no-spu", ":no-sout-video", ":sout-all=0", ":no-sout-keep",
                        ":file-caching=50"}) {
    v.Option(media, o);
  }
  v.Option(media,
           Sprintf(":sout=#transcode{acodec=s16l,channels=1,samplerate=8000}:smem{audio-"
                   "prerender-callback=%llu,audio-postrender-callback=%llu,audio-data=%llu,"
                   "no-time-sync}",
                   static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&wavePrerender)),
                   static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&wavePostrender)),
                   static_cast<unsigned long long>(id)));
  v.Procs.libvlc_media_player_set_media(player, media);
  if (v.Procs.libvlc_media_player_play(player) < 0) return failure(wavetexts::kStartFailed);

  const auto deadline = Clock::now() + 180s;
  Clock::time_point lastReport{};
  bool reported = false;
  int64_t reportedBytes = 0;
  for (;;) {
    const int state = v.Procs.libvlc_media_player_get_state(player);
    if (state == libvlc_Error || job->failed) return failure(wavetexts::kDecodeFailed);
    if (progress) {
      const int64_t bytes = job->bytes;
      const auto now = Clock::now();
      if (bytes != reportedBytes && (!reported || now - lastReport >= 80ms)) {
        const WaveData partial = job->snapshot(false);
        if (!partial.Peaks.empty()) progress(partial);
        reported = true;
        lastReport = now;
        reportedBytes = bytes;
      }
    }
    if (state == libvlc_Ended) {
      v.Procs.libvlc_media_player_stop(player);
      WaveData final = job->snapshot(true);
      if (job->failed || final.Peaks.empty()) return failure(wavetexts::kNoData);
      return Result<WaveData>{std::move(final), NoError()};
    }
    if (Clock::now() >= deadline) return failure(wavetexts::kTimeLimit);
    if (!ctx.SleepFor(25ms)) return failure(kWaveCancelled);
  }
}

uintptr_t registerWaveJobForTest(int64_t total) {
  auto job = std::make_shared<waveJob>();
  job->env = newWaveAccumulator(8000, total);
  return registerJob(std::move(job));
}

waveJobProbe probeWaveJob(uintptr_t id) {
  waveJobProbe p;
  const auto job = findJob(reinterpret_cast<void*>(id));
  if (!job) return p;
  p.id = id;
  p.failed = job->failed;
  p.bytes = job->bytes;
  std::lock_guard<std::mutex> lock(job->mu);
  p.samples = job->env.samples;
  return p;
}

}  // namespace velton
