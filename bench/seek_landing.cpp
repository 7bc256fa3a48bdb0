// Where a seek really lands: plays a file through the player task with the
// engine's file output, seeks once, and finds the first sample heard after the
// seek by cross-correlating the recording with a decode of the file.
//
// Usage: seek_landing MEDIA REFERENCE.s16 TARGET_MS RECORDING.wav
//   REFERENCE.s16 is the whole file decoded to raw signed 16-bit mono at the
//   rate the engine plays it (bench/seek_landing.sh makes it with ffmpeg).
// Prints one line: target, landing and error in ms, where the untouched start
// of the recording sits in the decode (the two decoders' own offset), the
// player's reported time 2 s after the seek, and whether the track ended.
//
// bench/seek_landing.sh runs it over formats and targets and prints the table.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/native_player.h"
#include "engine/vlc.h"

namespace {

using namespace velton;
using namespace std::chrono_literals;
using cplx = std::complex<double>;

std::vector<float> readS16(const std::string& path, size_t skip) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> out;
  for (size_t i = skip; i + 1 < bytes.size(); i += 2) {
    int16_t v;
    std::memcpy(&v, &bytes[i], 2);
    out.push_back(static_cast<float>(v) / 32768.0f);
  }
  return out;
}

// The engine's file output writes a plain 44-byte header before the samples.
std::vector<float> readRecording(const std::string& path, int& rate) {
  std::ifstream in(path, std::ios::binary);
  char h[44] = {};
  in.read(h, sizeof h);
  uint32_t r = 0;
  std::memcpy(&r, h + 24, 4);
  rate = static_cast<int>(r);
  return readS16(path, 44);
}

void fft(std::vector<cplx>& a, bool inverse) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1)
      j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double ang = 2 * M_PI / static_cast<double>(len) * (inverse ? 1 : -1);
    const cplx wl(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      cplx w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        const cplx u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wl;
      }
    }
  }
  if (inverse)
    for (auto& x : a)
      x /= static_cast<double>(n);
}

// Normalised correlation of two equally long stretches.
double ncc(const float* a, const float* b, size_t n) {
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += double(a[i]) * b[i];
    aa += double(a[i]) * a[i];
    bb += double(b[i]) * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The offset into ref where chunk fits best (normalised cross-correlation),
// found block by block with the FFT so the whole file can be searched.
long findChunk(const std::vector<float>& ref, const float* chunk, size_t m, double& score) {
  const size_t block = size_t{1} << 18;
  size_t n = 1;
  while (n < block + m)
    n <<= 1;
  std::vector<cplx> c(n);
  for (size_t j = 0; j < m; ++j)
    c[j] = chunk[j];
  fft(c, false);
  std::vector<double> energy(ref.size() + 1);
  for (size_t i = 0; i < ref.size(); ++i)
    energy[i + 1] = energy[i] + double(ref[i]) * ref[i];
  double chunkEnergy = 0;
  for (size_t j = 0; j < m; ++j)
    chunkEnergy += double(chunk[j]) * chunk[j];
  long best = -1;
  score = -1;
  for (size_t s = 0; s + m <= ref.size(); s += block) {
    std::vector<cplx> r(n);
    for (size_t j = 0; j < n && s + j < ref.size(); ++j)
      r[j] = ref[s + j];
    fft(r, false);
    for (size_t j = 0; j < n; ++j)
      r[j] *= std::conj(c[j]);
    fft(r, true);
    for (size_t k = 0; k < block && s + k + m <= ref.size(); ++k) {
      const double e = energy[s + k + m] - energy[s + k];
      if (e <= 0) continue;
      const double v = r[k].real() / std::sqrt(e * chunkEnergy);
      if (v > score) {
        score = v;
        best = static_cast<long>(s + k);
      }
    }
  }
  return best;
}

struct Watch {
  std::mutex mu;
  std::condition_variable cv;
  std::vector<Snapshot> snaps;

  bool waitFor(const std::function<bool(const Snapshot&)>& match, std::chrono::seconds timeout) {
    std::unique_lock<std::mutex> lock(mu);
    size_t from = 0;
    return cv.wait_for(lock, timeout, [&] {
      for (; from < snaps.size(); ++from)
        if (match(snaps[from])) return true;
      return false;
    });
  }
};

}  // namespace

// Drives the engine directly instead of through the player task, seeking by
// time or by relative position, to compare the engine's two ways of seeking.
// SEEK_OPTION in the environment adds one media option (":demux=avformat"
// tries the engine's other demuxer).
bool playDirect(const VLC& v, const std::string& media, int64_t target, bool byPosition,
                int64_t& reported, bool& ended) {
  const VLCProcs& f = v.Procs;
  libvlc_media_player_t* mp = f.libvlc_media_player_new(v.Instance);
  libvlc_media_t* m = v.Media(media);
  if (mp == nullptr || m == nullptr) return false;
  v.Option(m, ":no-video");
  v.Option(m, ":file-caching=300");
  if (const char* o = std::getenv("SEEK_OPTION")) v.Option(m, o);
  f.libvlc_media_player_set_media(mp, m);
  f.libvlc_media_release(m);
  f.libvlc_media_player_play(mp);
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (f.libvlc_media_player_get_state(mp) != libvlc_Playing ||
         f.libvlc_media_player_get_length(mp) < 1) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  std::this_thread::sleep_for(300ms);
  const int64_t length = f.libvlc_media_player_get_length(mp);
  if (byPosition) {
    f.libvlc_media_player_set_position(
        mp, static_cast<float>(static_cast<double>(target) / static_cast<double>(length)));
  } else {
    f.libvlc_media_player_set_time(mp, target);
  }
  std::this_thread::sleep_for(2s);
  reported = f.libvlc_media_player_get_time(mp);
  ended = f.libvlc_media_player_get_state(mp) == libvlc_Ended;
  f.libvlc_media_player_stop(mp);
  f.libvlc_media_player_release(mp);
  return true;
}

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr,
                 "usage: seek_landing MEDIA REFERENCE.s16 TARGET_MS RECORDING.wav [time|position]\n"
                 "  with time or position the engine is driven directly, seeking that way\n");
    return 2;
  }
  const std::string media = argv[1], reference = argv[2], recording = argv[4];
  const int64_t target = std::atoll(argv[3]);
  const std::string direct = argc == 6 ? argv[5] : "";

  auto made = NewVLC(FindRuntime("", ""),
                     {"--aout=afile", "--audiofile-file=" + recording, "--audiofile-channels=1",
                      "--audiofile-format=s16", "--vout=dummy"});
  if (!made.ok()) {
    std::fprintf(stderr, "no engine\n");
    return 1;
  }
  auto vlc = made.value;
  int64_t reported = -1;
  bool ended = false;
  if (!direct.empty()) {
    if (!playDirect(*vlc, media, target, direct == "position", reported, ended)) {
      std::fprintf(stderr, "never played\n");
      return 1;
    }
  } else {
    Watch watch;
    auto player = NewNativePlayer(
        vlc, 0, true,
        [&](const Snapshot& s) {
          {
            std::lock_guard<std::mutex> lock(watch.mu);
            watch.snaps.push_back(s);
          }
          watch.cv.notify_all();
        },
        nullptr);
    PlayerCommand load;
    load.Action = "load";
    load.Path = media;
    load.Gen = 1;
    load.Value = 1.0;
    load.Hardware = true;
    player->Send(load);
    if (!watch.waitFor([](const Snapshot& s) { return s.State == 3 && s.Time >= 300; }, 30s)) {
      std::fprintf(stderr, "never played\n");
      return 1;
    }
    PlayerCommand seek;
    seek.Action = "seek";
    seek.Value = static_cast<double>(target);
    seek.SeekSerial = 1;
    player->Send(seek);
    const auto seekAt = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(2s);
    {
      std::lock_guard<std::mutex> lock(watch.mu);
      for (const Snapshot& s : watch.snaps) {
        if (s.SeekSerial != 1) continue;
        if (s.State == 6) ended = true;
        // The report nearest to 2 s after the seek, brought forward to it.
        if (s.State == 3) {
          const double age =
              std::chrono::duration<double, std::milli>(seekAt + 2s - s.SampledAt).count();
          reported = s.Time + static_cast<int64_t>(age);
        }
      }
    }
    player->Close();
    player->WaitDone();
  }
  vlc->Procs.libvlc_release(vlc->Instance);

  int rate = 0;
  const std::vector<float> rec = readRecording(recording, rate);
  const std::vector<float> ref = readS16(reference, 0);
  const size_t m = 1 << 15;
  const size_t tailGap = static_cast<size_t>(rate) * 3 / 10;
  if (rate <= 0 || rec.size() < m + tailGap + static_cast<size_t>(rate) || ref.size() < m) {
    std::printf("%lld - - - %lld %s (recording too short)\n", static_cast<long long>(target),
                static_cast<long long>(reported), ended ? "ended" : "-");
    return 0;
  }
  // Where the tail of the recording comes from in the file.
  const size_t tailAt = rec.size() - tailGap - m;
  double score = 0;
  const long tailRef = findChunk(ref, rec.data() + tailAt, m, score);
  const long shift = tailRef - static_cast<long>(tailAt);  // ref index = rec index + shift
  // Walk back from the tail while the recording still follows the file at
  // the same shift; where it stops following is where the seek began.
  const size_t w = static_cast<size_t>(rate) / 100;  // 10 ms windows
  size_t start = tailAt;
  int misses = 0;
  for (size_t i = tailAt; i >= w; i -= w) {
    const long r = static_cast<long>(i - w) + shift;
    if (r < 0 || ncc(rec.data() + i - w, ref.data() + r, w) < 0.5) {
      if (++misses >= 3) break;
    } else {
      misses = 0;
      start = i - w;
    }
  }
  // The exact sample: around the window found, the products of recording and
  // file have a positive mean after the seek and none before it. Less half
  // that mean, their sum from each candidate to a fixed end is largest where
  // the recording starts to follow the file.
  {
    const size_t span = 3 * w;
    const size_t lo = start > span ? start - span : 0;
    const size_t hi = std::min(start + 2 * span, tailAt);
    const auto product = [&](size_t i) {
      const long r = static_cast<long>(i) + shift;
      return r < 0 ? 0.0 : double(rec[i]) * ref[static_cast<size_t>(r)];
    };
    double mean = 0;
    for (size_t i = start + w; i < hi; ++i)
      mean += product(i);
    mean /= static_cast<double>(std::max<size_t>(1, hi - start - w));
    double sum = 0, best = -1e300;
    for (size_t i = hi; i-- > lo;) {
      sum += product(i) - mean / 2;
      if (sum > best) {
        best = sum;
        start = i;
      }
    }
  }
  const double landing = (static_cast<double>(start) + static_cast<double>(shift)) * 1000.0 / rate;

  // The untouched beginning: where the first heard second sits in the file.
  double headScore = 0;
  const size_t h0 = static_cast<size_t>(rate) / 10;
  const size_t hm = std::min<size_t>(static_cast<size_t>(rate) / 4, start > h0 ? start - h0 : 0);
  double headMS = NAN;
  if (hm > w) {
    std::vector<float> head(ref.begin(), ref.begin() + std::min<size_t>(ref.size(), 4 * rate));
    const long at = findChunk(head, rec.data() + h0, hm, headScore);
    headMS = (static_cast<double>(at) - static_cast<double>(h0)) * 1000.0 / rate;
  }
  std::printf("%lld %.1f %.1f %.1f %lld %s match=%.2f\n", static_cast<long long>(target), landing,
              landing - static_cast<double>(target), headMS, static_cast<long long>(reported),
              ended ? "ended" : "-", score);
  return 0;
}
