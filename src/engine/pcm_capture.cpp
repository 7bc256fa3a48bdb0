#include "engine/pcm_capture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "base/strings.h"

namespace velton {

namespace {

std::atomic<int64_t> liveBlocks{0};

struct pcmJob {
  PCMSink sink;
  // Handed to the engine; only the callbacks touch it, one at a time, and it
  // is freed with the job, after the engine has let go of it.
  uint8_t* buffer = nullptr;
  size_t capacity = 0;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> failed{false};
  std::atomic<int64_t> bytes{0};
  std::atomic<int64_t> blocks{0};

  ~pcmJob() { freeBlock(); }

  void freeBlock() {
    if (buffer == nullptr) return;
    std::free(buffer);
    buffer = nullptr;
    capacity = 0;
    --liveBlocks;
  }

  void fault(const PCMFault& f) {
    failed = true;
    if (sink.Fault) sink.Fault(f);
  }
};

struct registry {
  std::mutex mu;
  std::unordered_map<uintptr_t, std::shared_ptr<pcmJob>> jobs;
  std::atomic<uintptr_t> next{0};
};

registry& jobs() {
  static registry r;
  return r;
}

std::shared_ptr<pcmJob> findJob(uintptr_t id) {
  auto& r = jobs();
  std::lock_guard<std::mutex> lock(r.mu);
  const auto it = r.jobs.find(id);
  return it == r.jobs.end() ? nullptr : it->second;
}

}  // namespace

uintptr_t registerPCMJob(PCMSink sink) {
  auto job = std::make_shared<pcmJob>();
  job->sink = std::move(sink);
  auto& r = jobs();
  const uintptr_t id = ++r.next;
  std::lock_guard<std::mutex> lock(r.mu);
  r.jobs[id] = std::move(job);
  return id;
}

void unregisterPCMJob(uintptr_t id) {
  std::shared_ptr<pcmJob> gone;
  {
    auto& r = jobs();
    std::lock_guard<std::mutex> lock(r.mu);
    const auto it = r.jobs.find(id);
    if (it == r.jobs.end()) return;
    gone = std::move(it->second);
    r.jobs.erase(it);
  }
  // The sink's state may hold big things (an envelope, a frame store);
  // they go outside the registry's lock.
  gone.reset();
}

pcmJobProbe probePCMJob(uintptr_t id) {
  pcmJobProbe p;
  const auto job = findJob(id);
  if (!job) return p;
  p.found = true;
  p.failed = job->failed;
  p.bytes = job->bytes;
  p.blocks = job->blocks;
  p.capacity = job->capacity;
  p.state = job->sink.State;
  return p;
}

int64_t livePCMBlocks() {
  return liveBlocks;
}

void pcmPrerender(void* data, uint8_t** block, size_t size) {
  const auto job = findJob(reinterpret_cast<uintptr_t>(data));
  if (!job || block == nullptr) return;
  *block = nullptr;
  if (size > kMaxPCMBlock) {
    PCMFault f;
    f.kind = PCMFault::TooLarge;
    f.size = size;
    job->fault(f);
    return;
  }
  // The engine may ask for nothing and still needs a valid block back, or
  // it ends the stream. The block only grows and serves every later block.
  const size_t need = std::max<size_t>(size, 1);
  if (job->capacity < need) {
    job->freeBlock();
    job->buffer = static_cast<uint8_t*>(std::malloc(need));
    if (job->buffer == nullptr) {
      PCMFault f;
      f.kind = PCMFault::NoMemory;
      f.size = need;
      job->fault(f);
      return;
    }
    ++liveBlocks;
    job->capacity = need;
  }
  *block = job->buffer;
}

void pcmPostrender(void* data, uint8_t* block, unsigned channels, unsigned rate, unsigned samples,
                   unsigned bits, size_t size, int64_t /*pts*/) {
  // The presentation time is the engine's clock, not media time; where the
  // samples sit in the media is the capture's start plan (pcm_timing.h).
  const auto job = findJob(reinterpret_cast<uintptr_t>(data));
  if (!job || job->cancelled || size == 0) return;
  if (block == nullptr || channels != 1 || bits != 16 ||
      rate != static_cast<unsigned>(job->sink.Rate) || size > kMaxPCMBlock || size % 2 != 0) {
    PCMFault f;
    f.kind = PCMFault::Format;
    f.size = size;
    f.channels = channels;
    f.rate = rate;
    f.bits = bits;
    f.samples = samples;
    job->fault(f);
    return;
  }
  const size_t n = size / 2;
  if (job->sink.Samples) {
    // Little-endian 16-bit samples; the block's alignment is the engine's,
    // so they are copied out in runs.
    int16_t chunk[2048];
    for (size_t done = 0; done < n;) {
      const size_t take = std::min(n - done, std::size(chunk));
      std::memcpy(chunk, block + done * 2, take * 2);
      job->sink.Samples(std::span<const int16_t>(chunk, take));
      done += take;
    }
  }
  job->bytes += static_cast<int64_t>(size);
  ++job->blocks;
}

PCMStep PCMCapture::Open(const VLC& engine, const std::string& path, PCMSink sink) {
  v = &engine;
  id = registerPCMJob(std::move(sink));
  player = v->Procs.libvlc_media_player_new(v->Instance);
  if (player == nullptr) {
    unregisterPCMJob(id);
    id = 0;
    return PCMStep::InitFailed;
  }
  media = v->Media(path);
  if (media == nullptr) return PCMStep::OpenFailed;
  return PCMStep::Ok;
}

PCMStep PCMCapture::Start(int64_t startMS, bool avformat) {
  const auto job = findJob(id);
  if (!job || player == nullptr || media == nullptr) return PCMStep::StartFailed;
  for (const char* o : {":no-video", ":no-spu", ":no-sout-video", ":sout-all=0", ":no-sout-keep",
                        ":file-caching=50"}) {
    v->Option(media, o);
  }
  if (avformat) v->Option(media, ":demux=avformat");
  if (startMS > 0)
    v->Option(media, Sprintf(":start-time=%.3f", static_cast<double>(startMS) / 1000));
  // no-time-sync must stand inside the memory output's own block: only there
  // does the engine stop pacing the decode to real time.
  v->Option(media,
            Sprintf(":sout=#transcode{acodec=s16l,channels=1,samplerate=%d}:smem{audio-"
                    "prerender-callback=%llu,audio-postrender-callback=%llu,audio-data=%llu,"
                    "no-time-sync}",
                    job->sink.Rate,
                    static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&pcmPrerender)),
                    static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&pcmPostrender)),
                    static_cast<unsigned long long>(id)));
  v->Procs.libvlc_media_player_set_media(player, media);
  if (v->Procs.libvlc_media_player_play(player) < 0) return PCMStep::StartFailed;
  return PCMStep::Ok;
}

int PCMCapture::State() const {
  return player == nullptr ? libvlc_Error : v->Procs.libvlc_media_player_get_state(player);
}

bool PCMCapture::Failed() const {
  const auto job = findJob(id);
  return job && job->failed;
}

int64_t PCMCapture::Bytes() const {
  const auto job = findJob(id);
  return job ? job->bytes.load() : 0;
}

void PCMCapture::Close() {
  if (media != nullptr) {
    v->Procs.libvlc_media_release(media);
    media = nullptr;
  }
  if (player != nullptr) {
    if (const auto job = findJob(id)) job->cancelled = true;
    v->Procs.libvlc_media_player_stop(player);
    v->Procs.libvlc_media_player_release(player);
    player = nullptr;
  }
  if (id != 0) {
    unregisterPCMJob(id);
    id = 0;
  }
}

}  // namespace velton
