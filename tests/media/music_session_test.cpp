/*
 * Checks the music session, a list of tracks with a Current index where -1 means nothing is
 * playing. The tests build a session from paths, set Current directly, and compare the index that
 * ManualNext, NextAtEnd or Previous returns. The repeat mode is passed in as an argument, and the
 * stepping functions give -1 for an empty session.
 */
#include "media/music_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "media/queue.h"

namespace velton {
namespace {

// The paths are all different, so none is dropped as a duplicate and the session has exactly n
// tracks.
MusicSession sessionOf(int n, int current) {
  std::vector<std::string> paths;
  for (int i = 0; i < n; ++i)
    paths.push_back("/music/s" + std::to_string(i) + ".flac");
  MusicSession s = NewMusicSession(paths);
  s.Current = current;
  return s;
}

TEST(MusicSessionTest, NewKeepsTheFirstSpellingOfEachFile) {
  const std::string cwd = std::filesystem::current_path().string();
  // Eight inputs leave three tracks: empty strings are dropped, and relative, absolute and "x/.."
  // spellings of one file count as the same.
  const MusicSession s = NewMusicSession({"song.mp3", "", cwd + "/song.mp3", "./song.mp3",
                                          "/m/b.mp3", "/m/x/../b.mp3", "", "/m/c.mp3"});
  std::vector<std::string> paths, titles;
  for (const auto& t : s.Tracks) {
    paths.push_back(t->Path);
    titles.push_back(t->Title);
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"song.mp3", "/m/b.mp3", "/m/c.mp3"}));
  EXPECT_EQ(titles, (std::vector<std::string>{"song", "b", "c"}));
  EXPECT_EQ(s.Current, -1);

  EXPECT_TRUE(NewMusicSession({"", ""}).Tracks.empty());
}

TEST(MusicSessionTest, HasNoTrackLimit) {
  EXPECT_EQ(sessionOf(kQueueLimit + 1, -1).Tracks.size(), size_t{kQueueLimit + 1});
}

TEST(MusicSessionTest, Next) {
  const struct {
    int current;
    int repeat;
    // With track 2 of 3 playing and repeat off, the manual step wraps to 0 while the end of the
    // track gives -1. Repeat-one holds the track only at its end.
    int manual;
    int atEnd;
  } cases[] = {
      {-1, kRepeatOff, 0, 0}, {-1, kRepeatOne, 0, 0}, {0, kRepeatOff, 1, 1}, {1, kRepeatOne, 2, 1},
      {2, kRepeatOff, 0, -1}, {2, kRepeatAll, 0, 0},  {2, kRepeatOne, 0, 2},
  };
  for (const auto& c : cases) {
    const MusicSession s = sessionOf(3, c.current);
    EXPECT_EQ(ManualNext(s), c.manual) << c.current << " repeat " << c.repeat;
    EXPECT_EQ(NextAtEnd(s, c.repeat), c.atEnd) << c.current << " repeat " << c.repeat;
  }
  for (int repeat : {kRepeatOff, kRepeatAll, kRepeatOne})
    EXPECT_EQ(NextAtEnd(MusicSession{}, repeat), -1);
  EXPECT_EQ(ManualNext(MusicSession{}), -1);
}

TEST(MusicSessionTest, PreviousWraps) {
  const struct {
    int current;
    int want;
  } cases[] = {{-1, 2}, {0, 2}, {1, 0}, {2, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Previous(sessionOf(3, c.current)), c.want) << c.current;
  EXPECT_EQ(Previous(MusicSession{}), -1);
}

}  // namespace
}  // namespace velton
