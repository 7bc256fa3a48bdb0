/*
 * Generates the media the engine tests run on and holds the engine instance they can share. Tones,
 * pictures, videos and click tracks are described as ffmpeg arguments and encoded by one shell
 * helper, while damaged files, subtitles and the silent WAV are written directly. Makers return an
 * empty string on success and a message otherwise, and the shared media set keeps the first such
 * message. Both the media set and the engine are created on first use and then reused, and the
 * engine can be released explicitly.
 */
#include "engine/media_fixtures.h"

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "support/test_support.h"

namespace velton::testing {

namespace {

// Wraps the text in single quotes, where the shell expands nothing. A quote inside closes the
// string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
  std::string out = "'";
  for (const char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// Runs the tool through the shell; empty on success, else its messages.
std::string run(const std::vector<std::string>& argv) {
  std::string command;
  for (const auto& a : argv)
    command += quote(a) + " ";
  // With input from /dev/null a tool cannot wait for typing, and merging the error stream into the
  // output lets the pipe collect its messages.
  command += "</dev/null 2>&1";
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return "cannot start: " + command;
  std::string out;
  char buf[4096];
  size_t n;
  // The output is read to its end before pclose, since a tool with much to say would otherwise
  // block on a full pipe or be cut off.
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  const int status = ::pclose(p);
  // A tool killed by a signal counts as failed too, as does a pclose error. On success any output
  // is dropped, because callers take a non-empty string for an error.
  if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  return command + "\n" + (out.empty() ? "failed without a message" : out);
}

std::vector<std::string> ffmpeg() {
  return {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
}

// The result keeps its dot and its case, so "a.MP3" gives ".MP3", which codecFor does not know.
std::string extension(const std::string& path) {
  return std::filesystem::path(path).extension().string();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The encoder arguments for a file named path, empty for an unknown kind.
std::vector<std::string> codecFor(const std::string& ext) {
  if (ext == ".wav") return {"-c:a", "pcm_s16le"};
  if (ext == ".mp3") return {"-c:a", "libmp3lame", "-b:a", "128k", "-id3v2_version", "3"};
  if (ext == ".ogg" || ext == ".oga") return {"-c:a", "libvorbis", "-q:a", "3"};
  if (ext == ".opus") return {"-c:a", "libopus", "-b:a", "64k"};
  if (ext == ".flac") return {"-c:a", "flac"};
  if (ext == ".m4a") return {"-c:a", "aac", "-b:a", "128k"};
  return {};
}

}  // namespace

std::string MakeTone(const std::string& path, const ToneOptions& options) {
  const std::string ext = extension(path);
  const std::vector<std::string> codec = codecFor(ext);
  if (codec.empty()) return "no codec for " + path;
  const bool withCover = !options.cover.empty();
  if (withCover && ext != ".mp3" && ext != ".flac" && ext != ".m4a") {
    return "cannot embed a cover in " + path;
  }

  auto args = ffmpeg();
  char source[160];
  // For example, 440 Hz at 44100 for 2 seconds gives
  // "sine=frequency=440:sample_rate=44100:duration=2".
  std::snprintf(source, sizeof source, "sine=frequency=%g:sample_rate=%d:duration=%g",
                options.frequency, options.rate, options.seconds);
  args.insert(args.end(), {"-f", "lavfi", "-i", source});
  // Input order matters: the tone is input 0 and the picture input 1, and the -map arguments below
  // refer to them by those numbers.
  if (withCover) args.insert(args.end(), {"-i", options.cover});
  args.insert(args.end(), {"-map", "0:a"});
  if (withCover) {
    args.insert(args.end(),
                {"-map", "1:v", "-c:v", "copy", "-disposition:v:0", "attached_pic", "-metadata:s:v",
                 "title=Album cover", "-metadata:s:v", "comment=Cover (front)"});
  }
  // Opus runs at 48 kHz and its few divisors only; other rates are resampled.
  int rate = options.rate;
  // A rate of 44100 therefore becomes 48000, while 24000 stays as it is.
  if (ext == ".opus" && rate != 8000 && rate != 12000 && rate != 16000 && rate != 24000) {
    rate = 48000;
  }
  args.insert(args.end(), {"-ac", std::to_string(options.channels), "-ar", std::to_string(rate)});
  args.insert(args.end(), codec.begin(), codec.end());
  const std::pair<const char*, const std::string*> tags[] = {{"title", &options.tags.title},
                                                             {"artist", &options.tags.artist},
                                                             {"album", &options.tags.album}};
  for (const auto& [key, value] : tags) {
    // Only an empty value is left out. A title of spaces is still written, which the blank-title
    // tests rely on.
    if (!value->empty()) args.insert(args.end(), {"-metadata", std::string(key) + "=" + *value});
  }
  args.push_back(path);
  return run(args);
}

std::string MakeImage(const std::string& path, int width, int height, const std::string& colour) {
  auto args = ffmpeg();
  args.insert(args.end(),
              {"-f", "lavfi", "-i",
               "color=c=" + colour + ":s=" + std::to_string(width) + "x" + std::to_string(height),
               "-frames:v", "1"});
  // JPEG uses full-range colour, hence the separate pixel format for .jpg only.
  if (extension(path) == ".jpg") args.insert(args.end(), {"-pix_fmt", "yuvj420p"});
  args.push_back(path);
  return run(args);
}

std::string MakeVideo(const std::string& path, double seconds,
                      const std::vector<std::string>& languages) {
  const std::string d = std::to_string(seconds);
  auto args = ffmpeg();
  args.insert(args.end(), {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=" + d});
  for (size_t i = 0; i < languages.size(); ++i) {
    // The tones are multiples of 440 Hz, so two languages get 440 and 880 and can be told apart by
    // ear or by frequency.
    args.insert(args.end(), {"-f", "lavfi", "-i",
                             "sine=frequency=" + std::to_string(440 * (i + 1)) +
                                 ":sample_rate=44100:duration=" + d});
  }
  args.insert(args.end(), {"-map", "0:v"});
  for (size_t i = 0; i < languages.size(); ++i) {
    const std::string n = std::to_string(i);
    // The video is input 0, so language i comes from input i + 1, while the metadata index counts
    // the output's audio streams from 0.
    args.insert(args.end(),
                {"-map", std::to_string(i + 1) + ":a", "-metadata:s:a:" + n,
                 "language=" + languages[i], "-metadata:s:a:" + n, "title=" + languages[i]});
  }
  args.insert(args.end(), {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a",
                           "aac", "-b:a", "96k", path});
  return run(args);
}

AudioTags FixtureTags() {
  return {"Night Tune 夜の曲", "The Cats", "Blue Album"};
}

std::string CoverAlbum() {
  return "Art Album";
}

MediaFiles MakeMediaFiles(const std::string& dir) {
  MediaFiles m;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  m.dir = std::filesystem::absolute(dir).string();
  const auto at = [&](const char* name) { return m.dir + "/" + name; };
  // Only the first error is kept, and an empty message changes nothing. Later files are still
  // attempted after a failure.
  const auto fail = [&](const std::string& err) {
    if (m.error.empty()) m.error = err;
  };

  // The same options are reused and added to step by step, so order matters: the WAV is made
  // before the tags are set, and the cover is added only after the plain tagged files.
  ToneOptions tone;
  m.durationMS = static_cast<int64_t>(tone.seconds * 1000);
  m.wav = at("tone.wav");
  fail(MakeTone(m.wav, tone));

  tone.tags = FixtureTags();
  m.mp3 = at("tone.mp3");
  m.ogg = at("tone.ogg");
  m.opus = at("tone.opus");
  m.flac = at("tone.flac");
  m.m4a = at("tone.m4a");
  for (const auto* p : {&m.mp3, &m.ogg, &m.opus, &m.flac, &m.m4a})
    fail(MakeTone(*p, tone));

  m.coverImage = at("embedded-art.jpg");
  fail(MakeImage(m.coverImage, 64, 64, "blue"));
  tone.cover = m.coverImage;
  // The engine files fetched art under artist and album, so this file gets an
  // album of its own to keep its art away from the other tagged files.
  tone.tags.album = CoverAlbum();
  m.coverMp3 = at("with-cover.mp3");
  fail(MakeTone(m.coverMp3, tone));

  m.video = at("two-tracks.mp4");
  m.videoMS = 3000;
  fail(MakeVideo(m.video, 3, {"eng", "jpn"}));
  m.subtitles = at("two-tracks.srt");
  writeBytes(m.subtitles,
             "1\n00:00:00,000 --> 00:00:01,500\nFirst line\n\n"
             "2\n00:00:01,500 --> 00:00:03,000\n二行目\n\n");

  m.truncated = at("truncated.mp3");
  const std::string whole = ReadFile(m.mp3);
  // Cutting to a third keeps the ID3v2 tag at the start but loses most of the sound.
  writeBytes(m.truncated, whole.substr(0, whole.size() / 3));

  m.noise = at("noise.mp3");
  // The fixed seed makes the noise identical on every run.
  std::mt19937 gen(20240607);
  std::string noise(64 * 1024, '\0');
  for (auto& c : noise)
    c = static_cast<char>(gen() & 0xff);
  writeBytes(m.noise, noise);

  m.text = at("not-audio.ogg");
  std::string text;
  for (int i = 0; i < 200; ++i)
    text += "This is a plain text file, not an Ogg stream.\n";
  writeBytes(m.text, text);
  return m;
}

const MediaFiles& SharedMediaFiles() {
  // The folder must be constructed before the files that go into it. Being declared first, it is
  // also destroyed after them.
  static TempDir dir;
  static const MediaFiles files = MakeMediaFiles(dir.path);
  return files;
}

namespace {

// The shared instance, once made, until it is released.
std::shared_ptr<VLC> sharedEngine;

}  // namespace

// Only the first call starts an engine, and its dir decides. Later calls return that same result
// whatever dir they pass, including a failed start.
Result<std::shared_ptr<VLC>> SharedTestEngine(const std::string& dir) {
  static const Result<std::shared_ptr<VLC>> engine = [&] {
    auto made = NewVLC(dir, {"--aout=adummy", "--vout=dummy"});
    sharedEngine = made.value;
    return made;
  }();
  return engine;
}

// Call this after the last use of the engine. The result stored in SharedTestEngine still points
// to the same object, so its Instance is cleared rather than left dangling. Calling it again, or
// before any engine was made, does nothing.
void ReleaseSharedTestEngine() {
  if (!sharedEngine) return;
  sharedEngine->Procs.libvlc_release(sharedEngine->Instance);
  sharedEngine->Instance = nullptr;
  sharedEngine.reset();
}

// Returns rising times, as the shift of under 100 ms is smaller than the half-second step. The
// last second stays free of clicks: for 2 seconds the result is about 0.25 and 0.812, since the
// next, near 1.274, lies past 1.
std::vector<double> ClickTimes(double seconds) {
  std::vector<double> t;
  for (int k = 0;; ++k) {
    // Half a second apart, shifted by an irregular 0..100 ms so that no
    // stretch of the track looks like another.
    const double at = 0.25 + 0.5 * k + 0.1 * std::fmod(k * 0.6180339887498949, 1.0);
    if (at > seconds - 1) break;
    // Rounding to a whole sample at kClickRate makes the listed time the exact position of the
    // click in samples of that rate.
    t.push_back(std::round(at * kClickRate) / kClickRate);
  }
  return t;
}

std::vector<int16_t> ClickSamples(double seconds, int rate) {
  std::vector<int16_t> out(static_cast<size_t>(seconds * rate), 0);
  std::mt19937 noise(1);
  std::uniform_real_distribution<double> unit(-1, 1);
  // One burst of 12 ms is made and reused for every click. It decays with a 2 ms time constant, to
  // about e^-6 of its start, and its 0.8 peak keeps the scaled values within 16 bits.
  std::vector<double> burst(static_cast<size_t>(0.012 * rate));
  for (size_t i = 0; i < burst.size(); ++i)
    burst[i] = 0.8 * unit(noise) * std::exp(-static_cast<double>(i) / (0.002 * rate));
  for (const double t : ClickTimes(seconds)) {
    const size_t at = static_cast<size_t>(std::llround(t * rate));
    for (size_t i = 0; i < burst.size() && at + i < out.size(); ++i)
      out[at + i] = static_cast<int16_t>(std::lround(burst[i] * 32767));
  }
  return out;
}

std::string MakeClicks(const std::string& path, double seconds) {
  return MakeClicks(path, seconds, ClickOptions{});
}

std::string MakeClicks(const std::string& path, double seconds, const ClickOptions& options) {
  const std::string ext = extension(path);
  // Given codec arguments replace those chosen by extension, which also allows extensions codecFor
  // does not know.
  const std::vector<std::string> codec = options.codec.empty() ? codecFor(ext) : options.codec;
  if (codec.empty()) return "no codec for " + path;
  const std::vector<int16_t> mono = ClickSamples(seconds, kClickRate);
  std::string pcm(mono.size() * 4, '\0');
  for (size_t i = 0; i < mono.size(); ++i) {
    // Both channels alike, little-endian.
    for (int c = 0; c < 2; ++c) {
      // Each frame takes four bytes, so a sample of 0x1234 is stored as 34 12 34 12.
      pcm[i * 4 + c * 2] = static_cast<char>(mono[i] & 0xFF);
      pcm[i * 4 + c * 2 + 1] = static_cast<char>((mono[i] >> 8) & 0xFF);
    }
  }
  const std::string raw = path + ".raw";
  writeBytes(raw, pcm);
  auto args = ffmpeg();
  if (options.leadSeconds > 0) {
    char silence[120];
    std::snprintf(silence, sizeof silence, "anullsrc=r=%d:cl=stereo:d=%g", kClickRate,
                  options.leadSeconds);
    args.insert(args.end(), {"-f", "lavfi", "-i", silence});
  }
  // Raw samples carry no header, so their format, rate and channels must be stated before the -i
  // they belong to.
  args.insert(args.end(),
              {"-f", "s16le", "-ar", std::to_string(kClickRate), "-ac", "2", "-i", raw});
  if (options.leadSeconds > 0)
    args.insert(args.end(), {"-filter_complex", "[0:a][1:a]concat=n=2:v=0:a=1"});
  // Opus output is fixed at 48000 and ignores options.rate.
  if (ext == ".opus") {
    args.insert(args.end(), {"-ar", "48000"});
  } else if (options.rate != kClickRate) {
    args.insert(args.end(), {"-ar", std::to_string(options.rate)});
  }
  if (options.channels != 2) args.insert(args.end(), {"-ac", std::to_string(options.channels)});
  args.insert(args.end(), codec.begin(), codec.end());
  args.push_back(path);
  std::string err = run(args);
  // The raw file is removed whether or not encoding worked, and a failed removal does not replace
  // the encoder's message.
  std::error_code ec;
  std::filesystem::remove(raw, ec);
  return err;
}

// Writes a mono 16-bit file, so each sample takes two bytes: one second at 44100 is 88200 bytes of
// data.
std::string MakeSilentWav(const std::string& path, double seconds, int rate) {
  const uint64_t data = static_cast<uint64_t>(seconds * rate) * 2;
  // The size field in the header has 32 bits and holds 36 plus the data length, so longer data is
  // refused before anything is written.
  if (data > 0xFFFFFFF0u - 36) return "too long for a WAV file";
  auto le = [](uint32_t v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
      out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
  };
  // The first size counts everything after its own field: the remaining 36 header bytes and the
  // data, 88236 for one second at 44100.
  const std::string header = "RIFF" + le(static_cast<uint32_t>(36 + data), 4) + "WAVEfmt " +
                             le(16, 4) + le(1, 2) + le(1, 2) + le(static_cast<uint32_t>(rate), 4) +
                             le(static_cast<uint32_t>(rate * 2), 4) + le(2, 2) + le(16, 2) +
                             "data" + le(static_cast<uint32_t>(data), 4);
  writeBytes(path, header);
  // The samples are a hole in the file: zeros that take no room on disk.
  std::error_code ec;
  std::filesystem::resize_file(path, header.size() + data, ec);
  return ec ? ec.message() : std::string();
}

}  // namespace velton::testing
