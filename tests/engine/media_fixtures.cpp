#include "engine/media_fixtures.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "support/test_support.h"

namespace velton::testing {

namespace {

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
  command += "</dev/null 2>&1";
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return "cannot start: " + command;
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
    out.append(buf, n);
  const int status = ::pclose(p);
  if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  return command + "\n" + (out.empty() ? "failed without a message" : out);
}

std::vector<std::string> ffmpeg() {
  return {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
}

std::string extension(const std::string& path) {
  return std::filesystem::path(path).extension().string();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

std::string MakeTone(const std::string& path, const ToneOptions& options) {
  const std::string ext = extension(path);
  std::vector<std::string> codec;
  if (ext == ".wav") {
    codec = {"-c:a", "pcm_s16le"};
  } else if (ext == ".mp3") {
    codec = {"-c:a", "libmp3lame", "-b:a", "128k", "-id3v2_version", "3"};
  } else if (ext == ".ogg" || ext == ".oga") {
    codec = {"-c:a", "libvorbis", "-q:a", "3"};
  } else if (ext == ".opus") {
    codec = {"-c:a", "libopus", "-b:a", "64k"};
  } else if (ext == ".flac") {
    codec = {"-c:a", "flac"};
  } else if (ext == ".m4a") {
    codec = {"-c:a", "aac", "-b:a", "128k"};
  } else {
    return "no codec for " + path;
  }
  const bool withCover = !options.cover.empty();
  if (withCover && ext != ".mp3" && ext != ".flac" && ext != ".m4a") {
    return "cannot embed a cover in " + path;
  }

  auto args = ffmpeg();
  char source[160];
  std::snprintf(source, sizeof source, "sine=frequency=%g:sample_rate=%d:duration=%g",
                options.frequency, options.rate, options.seconds);
  args.insert(args.end(), {"-f", "lavfi", "-i", source});
  if (withCover) args.insert(args.end(), {"-i", options.cover});
  args.insert(args.end(), {"-map", "0:a"});
  if (withCover) {
    args.insert(args.end(),
                {"-map", "1:v", "-c:v", "copy", "-disposition:v:0", "attached_pic", "-metadata:s:v",
                 "title=Album cover", "-metadata:s:v", "comment=Cover (front)"});
  }
  // Opus runs at 48 kHz and its few divisors only; other rates are resampled.
  int rate = options.rate;
  if (ext == ".opus" && rate != 8000 && rate != 12000 && rate != 16000 && rate != 24000) {
    rate = 48000;
  }
  args.insert(args.end(), {"-ac", std::to_string(options.channels), "-ar", std::to_string(rate)});
  args.insert(args.end(), codec.begin(), codec.end());
  const std::pair<const char*, const std::string*> tags[] = {{"title", &options.tags.title},
                                                             {"artist", &options.tags.artist},
                                                             {"album", &options.tags.album}};
  for (const auto& [key, value] : tags) {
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
    args.insert(args.end(), {"-f", "lavfi", "-i",
                             "sine=frequency=" + std::to_string(440 * (i + 1)) +
                                 ":sample_rate=44100:duration=" + d});
  }
  args.insert(args.end(), {"-map", "0:v"});
  for (size_t i = 0; i < languages.size(); ++i) {
    const std::string n = std::to_string(i);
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
  const auto fail = [&](const std::string& err) {
    if (m.error.empty()) m.error = err;
  };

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
  writeBytes(m.truncated, whole.substr(0, whole.size() / 3));

  m.noise = at("noise.mp3");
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
  static TempDir dir;
  static const MediaFiles files = MakeMediaFiles(dir.path);
  return files;
}

Result<std::shared_ptr<VLC>> SharedTestEngine(const std::string& dir) {
  static const Result<std::shared_ptr<VLC>> engine = NewVLC(dir, {"--aout=adummy", "--vout=dummy"});
  return engine;
}

}  // namespace velton::testing
