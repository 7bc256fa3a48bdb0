// Real media files for tests that drive the engine, generated with ffmpeg at
// run time so that nothing binary is kept in the repository.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/vlc.h"

namespace velton::testing {

struct AudioTags {
  std::string title;  // fields left empty are not written
  std::string artist;
  std::string album;
};

struct ToneOptions {
  double seconds = 5;
  int rate = 44100;
  int channels = 2;
  double frequency = 440;
  AudioTags tags;
  // An image to embed as the front cover (.mp3, .flac and .m4a only).
  std::string cover;
};

// The earlier name, kept until every caller has moved to ToneOptions.
using ToneSpec = ToneOptions;

// A sine tone; the codec follows the extension: .wav (16-bit PCM), .mp3,
// .ogg or .oga (Vorbis), .opus, .flac, .m4a (AAC). Returns the tool's
// messages on failure and an empty text on success.
std::string MakeTone(const std::string& path, const ToneOptions& options);

// A small single-colour JPEG or PNG (by extension).
std::string MakeImage(const std::string& path, int width = 64, int height = 64,
                      const std::string& colour = "red");

// A short video with one picture stream and one audio stream per entry of
// languages (ISO 639-2 codes, each also used as the track's title).
std::string MakeVideo(const std::string& path, double seconds,
                      const std::vector<std::string>& languages);

// A click track for timing measurements: short noise bursts, decaying in
// 2 ms, at ClickTimes (media seconds, on whole samples at kClickRate),
// 44.1 kHz stereo, encoded by extension as MakeTone does.
inline constexpr int kClickRate = 44100;
std::vector<double> ClickTimes(double seconds);
std::string MakeClicks(const std::string& path, double seconds);
// The same with the file's own sample rate and channels, other encoder
// arguments in place of the extension's (the format still follows the
// extension), or silence of leadSeconds before the clicks (whose times then
// move by as much).
struct ClickOptions {
  int rate = kClickRate;
  std::vector<std::string> codec;
  double leadSeconds = 0;
  int channels = 2;
};
std::string MakeClicks(const std::string& path, double seconds, const ClickOptions& options);
// The same clicks as mono samples at rate, for feeding an analyser directly.
std::vector<int16_t> ClickSamples(double seconds, int rate);

// A 16-bit mono WAV file of silence, made in no time whatever its length:
// the samples are a hole in the file.
std::string MakeSilentWav(const std::string& path, double seconds, int rate = 8000);

// Tags written into the tagged files of the shared set.
AudioTags FixtureTags();

// The album of the file with embedded art (its title and artist are those
// of FixtureTags). The engine keeps fetched art per artist and album, so a
// file sharing both would be given the same art.
std::string CoverAlbum();

// One file of each kind a player meets, all in one folder. Paths are
// absolute; the durations are those requested from the encoder.
struct MediaFiles {
  std::string dir;
  int64_t durationMS = 0;  // of every tone below
  std::string wav;         // untagged
  std::string mp3;         // tagged (FixtureTags), as are ogg to m4a
  std::string ogg;         // Vorbis
  std::string opus;
  std::string flac;
  std::string m4a;
  std::string coverMp3;    // tagged, album CoverAlbum(), with coverImage embedded
  std::string coverImage;  // a JPEG whose name no cover search looks for
  std::string video;       // MP4, two audio tracks ("eng", "jpn")
  int64_t videoMS = 0;
  std::string subtitles;  // SubRip file beside the video, same base name
  std::string truncated;  // the first third of the MP3
  std::string noise;      // random bytes named .mp3
  std::string text;       // plain text named .ogg
  std::string error;      // empty when every file was made
};

// Makes the whole set in dir (created when missing).
MediaFiles MakeMediaFiles(const std::string& dir);

// The set for this test program, made on first use in a temporary folder
// that is removed at exit. Check error (or use REQUIRE_MEDIA) before use.
const MediaFiles& SharedMediaFiles();

// One quiet engine instance (no audio or video output) for the whole test
// program, since starting and releasing one per test would cost time.
Result<std::shared_ptr<VLC>> SharedTestEngine(const std::string& dir = FindRuntime("", ""));
// Releases the shared instance, when one was made; the test programs do this
// after their last test (support/shared_engine_release.cpp). Releasing
// joins the threads the instance keeps (its preparser and art fetcher wait
// some idle seconds before they end). Nothing may use the instance after.
void ReleaseSharedTestEngine();

}  // namespace velton::testing

// Fails the current test with the generator's messages when the set is unusable.
#define REQUIRE_MEDIA(files) ASSERT_EQ((files).error, "") << "media fixtures could not be made"
