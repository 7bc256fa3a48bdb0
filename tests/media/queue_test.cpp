/*
 * Checks the play queue: adding, stepping, shuffling, moving, sorting and removing tracks. Next
 * and Previous return an index and leave Current alone; the caller passes that index to Select,
 * which makes the track current and, under shuffle, records it as played and the one before it as
 * history. Tests therefore pair Next with Select, or set Current and Selected directly to reach a
 * state. Most results are compared through order, which turns the track titles into one string.
 */
#include "media/queue.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace velton {
namespace {

// The title drops folder and extension, so a track made from this path has exactly the given name
// as its title, which order relies on.
std::string musicPath(const std::string& name) {
  return "/music/" + name + ".mp3";
}

// A queue of tracks titled by the given names, in that order.
Queue queueOf(const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  for (const auto& n : names)
    paths.push_back(musicPath(n));
  // Add alone starts and selects nothing, so Current and Selected are still -1 in the returned
  // queue.
  Queue q;
  q.Add(paths);
  return q;
}

// Titles run from t0 to t(n-1), so each number matches the track's index until the queue is
// rearranged.
Queue numbered(int n) {
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i)
    names.push_back("t" + std::to_string(i));
  return queueOf(names);
}

// Titles joined by "|", to compare a whole order at a glance.
std::string order(const Queue& q) {
  std::string out;
  for (const auto& t : q.Tracks) {
    if (!out.empty()) out += '|';
    out += t->Title;
  }
  return out;
}

TEST(TrackTest, TitleIsTheFileNameWithoutItsExtension) {
  // Only the last dot ends the title, so "live.2019.ogg" keeps "live.2019", and a file named just
  // ".mp3" has an empty title.
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/music/Song.MP3", "Song"},
      {"/music/README", "README"},
      {"/music/.mp3", ""},
      {"/music/live.2019.ogg", "live.2019"},
#ifdef _WIN32
      {"C:\\Music\\01 Song.flac", "01 Song"},
      {"C:\\a.b\\file", "file"},
#else
      // A backslash is part of a Linux file name.
      {"/music/AC\\DC - Thunder.mp3", "AC\\DC - Thunder"},
      {"/music/a.b\\file", "a"},
#endif
      {"plain.wav", "plain"},
  };
  for (const auto& c : cases) {
    const TrackRef t = NewTrack(c.path);
    EXPECT_EQ(t->Path, c.path);
    EXPECT_EQ(t->Title, c.title) << c.path;
    EXPECT_TRUE(t->Artist.empty() && t->Album.empty() && t->Cover.empty());
    EXPECT_EQ(t->Duration, 0);
    EXPECT_FALSE(t->MetaRequested || t->MetaReady);
  }
}

TEST(QueueTest, AddReturnsTheFirstPathsIndexAndSkipsKnownFiles) {
  const std::string cwd = std::filesystem::current_path().string();
  // All steps run on one queue, so each expected order includes what earlier steps added. In the
  // third step c is new and lands at index 2, which is returned, while a is already at 0 and is
  // skipped.
  const struct {
    std::vector<std::string> paths;
    int want;
    const char* order;
  } steps[] = {
      {{musicPath("a"), musicPath("b")}, 0, "a|b"},
      {{musicPath("b")}, 1, "a|b"},
      {{musicPath("c"), musicPath("a")}, 2, "a|b|c"},
      {{musicPath("d"), musicPath("d")}, 3, "a|b|c|d"},
      {{"/music/x/../a.mp3", "/music//b.mp3"}, 0, "a|b|c|d"},
      {{}, -1, "a|b|c|d"},
      {{"rel.mp3", cwd + "/rel.mp3", "./rel.mp3"}, 4, "a|b|c|d|rel"},
  };
  Queue q;
  for (const auto& s : steps) {
    EXPECT_EQ(q.Add(s.paths), s.want) << s.order;
    EXPECT_EQ(order(q), s.order);
    // Sets both indices while the queue holds two tracks, so the checks at the end show that later
    // calls to Add move neither.
    if (q.Tracks.size() == 2) q.Select(1);
  }
  EXPECT_EQ(q.Tracks[4]->Path, "rel.mp3");  // the spelling met first is kept
  EXPECT_EQ(q.Current, 1);
  EXPECT_EQ(q.Selected, 1);
}

TEST(QueueTest, AddStopsAtTheLimit) {
  // One slot is free: x takes it at index kQueueLimit - 1, and y and z are left out.
  Queue q = numbered(kQueueLimit - 1);
  EXPECT_EQ(q.Add({musicPath("x"), musicPath("y"), musicPath("z")}), kQueueLimit - 1);
  ASSERT_EQ(q.Tracks.size(), size_t{kQueueLimit});
  EXPECT_EQ(q.Tracks.back()->Title, "x");
  // Known files are still found in a full queue...
  EXPECT_EQ(q.Add({musicPath("t5"), musicPath("new")}), 5);
  // ...but the first new one ends the call, so nothing after it is looked at.
  EXPECT_EQ(q.Add({musicPath("new"), musicPath("t5")}), -1);
  EXPECT_EQ(q.Tracks.size(), size_t{kQueueLimit});
}

TEST(QueueTest, NextInListOrder) {
  const struct {
    int current;
    int repeat;
    // True stands for a track ending by itself, false for the user asking for the next one. On the
    // last track with repeat off the first stops with -1 and the second wraps to 0; repeat-one
    // holds the track only for the first.
    bool automatic;
    int want;
  } cases[] = {
      {-1, kRepeatOff, true, 0}, {-1, kRepeatOne, false, 0}, {0, kRepeatOff, true, 1},
      {1, kRepeatOne, true, 1},  {1, kRepeatOne, false, 2},  {2, kRepeatOff, true, -1},
      {2, kRepeatOff, false, 0}, {2, kRepeatAll, true, 0},   {2, kRepeatAll, false, 0},
      {2, kRepeatOne, true, 2},  {2, kRepeatOne, false, 0},
  };
  for (const auto& c : cases) {
    Queue q = numbered(3);
    // Written directly because Select ignores -1, which the first two rows need.
    q.Current = c.current;
    q.Repeat = c.repeat;
    EXPECT_EQ(q.Next(c.automatic), c.want)
        << "current " << c.current << " repeat " << c.repeat << " auto " << c.automatic;
  }
}

TEST(QueueTest, NextStartsAtTheTopEvenShuffled) {
  for (bool shuffle : {false, true}) {
    Queue q = numbered(5);
    q.Shuffle = shuffle;
    // Nothing has been selected, so the second call still sees no current track and gives 0 again.
    EXPECT_EQ(q.Next(true), 0);
    EXPECT_EQ(q.Next(false), 0);
    Queue empty;
    empty.Shuffle = shuffle;
    EXPECT_EQ(empty.Next(false), -1);
  }
}

// Plays automatic "next" until it stops; returns the indices played.
std::vector<int> playCycle(Queue& q) {
  std::vector<int> played;
  // The cap ends the loop even if Next never returns -1, as happens with repeat-all, so a failure
  // shows as a wrong count and not as a hang.
  for (int guard = 0; guard < 100; ++guard) {
    const int i = q.Next(true);
    if (i < 0) break;
    q.Select(i);
    played.push_back(i);
  }
  return played;
}

TEST(QueueTest, ShufflePlaysEveryTrackOncePerCycle) {
  for (int round = 0; round < 50; ++round) {
    Queue q = numbered(4);
    q.ToggleShuffle();
    // Selecting track 0 counts it as played, which leaves three tracks for playCycle to return.
    // Shuffle picks at random, hence the many rounds.
    q.Select(q.Next(true));  // the first track, shuffle or not
    std::vector<int> played = playCycle(q);
    std::set<int> all(played.begin(), played.end());
    all.insert(0);
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(all, (std::set<int>{0, 1, 2, 3}));

    // The user's "next" opens a new cycle; the track playing at that moment
    // belongs to it again, so four more tracks play before it stops.
    const int last = q.Current;
    // All four tracks are played by now, so an automatic step would give -1; the manual one must
    // start again with a track other than the one just heard.
    const int first = q.Next(false);
    ASSERT_GE(first, 0);
    EXPECT_NE(first, last);
    q.Select(first);
    played = playCycle(q);
    all = std::set<int>(played.begin(), played.end());
    all.insert(first);
    // Four tracks less the one already selected as first.
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(all, (std::set<int>{0, 1, 2, 3}));
  }
}

TEST(QueueTest, ShuffleWithRepeatAllKeepsGoing) {
  Queue q = numbered(3);
  q.ToggleShuffle();
  q.Repeat = kRepeatAll;
  q.Select(0);
  // Twenty steps over three tracks pass through several cycles, so the check also covers the point
  // where a new cycle begins and the last track could otherwise repeat.
  for (int i = 0; i < 20; ++i) {
    const int next = q.Next(true);
    ASSERT_GE(next, 0);
    EXPECT_NE(next, q.Current);
    q.Select(next);
  }
}

TEST(QueueTest, ShuffleDrawsFromAllUnplayedTracks) {
  Queue q = numbered(4);
  q.ToggleShuffle();
  q.Select(0);
  std::set<int> drawn;
  // Without a Select in between, tracks 1, 2 and 3 stay unplayed and each draw chooses among them
  // again. With even odds, 300 draws make missing one of them practically impossible.
  for (int i = 0; i < 300; ++i)
    drawn.insert(q.Next(false));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST(QueueTest, ShuffleWithOneTrack) {
  Queue q = numbered(1);
  q.ToggleShuffle();
  q.Select(0);
  // With no other track to draw, the user's step gives the same one again, while the automatic
  // step stops unless a repeat mode is on.
  EXPECT_EQ(q.Next(false), 0);
  EXPECT_EQ(q.Next(true), -1);
  q.Repeat = kRepeatAll;
  EXPECT_EQ(q.Next(true), 0);
  q.Repeat = kRepeatOne;
  EXPECT_EQ(q.Next(true), 0);
}

TEST(QueueTest, PreviousInShuffleWalksBackThroughHistory) {
  Queue q = queueOf({"A", "B", "C", "D"});
  q.ToggleShuffle();
  q.Select(0);
  q.Select(1);
  q.Select(2);
  EXPECT_EQ(q.Previous(), 1);
  // Previous has taken track 1 off the history, and this Select puts track 2, the one being left,
  // on top of it.
  q.Select(1);
  EXPECT_EQ(q.Previous(), 2);  // back to the track just left
}

TEST(QueueTest, PreviousInShuffleSkipsRemovedTracks) {
  Queue q = queueOf({"A", "B", "C", "D"});
  q.ToggleShuffle();
  q.Select(3);
  q.Select(1);
  q.Select(2);
  // The history holds D and then B. Going back must pass over the removed B and find D at its new
  // index 2, so remembered indices would not do.
  q.Remove(1);  // B; C moves up to 1
  ASSERT_EQ(order(q), "A|C|D");
  EXPECT_EQ(q.Previous(), 2);  // D
  EXPECT_EQ(q.Previous(), 0);  // history used up: the row above C
}

TEST(QueueTest, SelectingTheCurrentTrackAgainLeavesHistoryAlone) {
  Queue q = numbered(3);
  q.ToggleShuffle();
  q.Select(2);
  // Must add nothing to the history. If it did, 2 would be there twice and the last Previous would
  // return 2 and not the row above track 1.
  q.Select(2);
  q.Select(1);
  EXPECT_EQ(q.Previous(), 2);
  EXPECT_EQ(q.Previous(), 0);
}

TEST(QueueTest, HistoryKeepsTheLatestKeysOnly) {
  Queue q = numbered(3);
  q.ToggleShuffle();
  // One push of track 0, then kHistoryLimit pushes alternating 2 and 1: the
  // cap leaves no trace of track 0.
  q.Select(0);
  // Odd k selects track 2 and even k track 1, so no call repeats the current track, which would
  // add nothing to the history.
  for (int k = 1; k <= kHistoryLimit + 1; ++k)
    q.Select(1 + k % 2);
  // Holds only while kHistoryLimit is even. The expected fallback to row 1 depends on it.
  ASSERT_EQ(q.Current, 2);
  std::vector<int> want;
  // Lists the history from newest to oldest: the Select at step k stored the track chosen at step
  // k - 1. It stops at k = 2 because step 1 stored track 0, which the cap has pushed out.
  for (int k = kHistoryLimit + 1; k >= 2; --k)
    want.push_back(1 + (k - 1) % 2);
  want.push_back(1);  // history used up: the row above the current one, not track 0
  std::vector<int> got;
  for (size_t k = 0; k < want.size(); ++k)
    got.push_back(q.Previous());
  EXPECT_EQ(got, want);
}

TEST(QueueTest, PreviousInListOrderWraps) {
  const struct {
    int current;
    // Both -1 and the out-of-range 7 count as nothing playing and lead to the last row.
    int want;
  } cases[] = {{-1, 2}, {0, 2}, {1, 0}, {2, 1}, {7, 2}};
  for (const auto& c : cases) {
    for (int repeat : {kRepeatOff, kRepeatAll, kRepeatOne}) {
      Queue q = numbered(3);
      q.Select(0);
      q.Select(2);  // history is ignored without shuffle
      q.Current = c.current;
      q.Repeat = repeat;
      EXPECT_EQ(q.Previous(), c.want) << c.current << " repeat " << repeat;
    }
  }
  EXPECT_EQ(Queue{}.Previous(), -1);
}

TEST(QueueTest, Move) {
  const struct {
    int from, to, current;
    const char* order;
    // Current stays with its track while Selected goes to the moved row. Moving 0 to 2 with B
    // playing at 1 gives B|C|A, with Current 0 and Selected 2. A move onto itself or with an index
    // out of range changes nothing.
    int wantCurrent, wantSelected;
  } cases[] = {
      {0, 2, 0, "B|C|A", 2, 2},       {0, 2, 1, "B|C|A", 0, 2},   {0, 2, 2, "B|C|A", 1, 2},
      {2, 0, 1, "C|A|B", 2, 0},       {2, 0, -1, "C|A|B", -1, 0}, {2, 0, 0, "C|A|B", 1, 0},
      {1, 2, 0, "A|C|B", 0, 2},       {1, 1, 0, "A|B|C", 0, 1},   {-1, 0, 0, "A|B|C", 0, 1},
      {0, 3, 0, "A|B|C", 0, 1},       {3, 0, 0, "A|B|C", 0, 1},   {INT_MAX, 0, 0, "A|B|C", 0, 1},
      {0, INT_MIN, 0, "A|B|C", 0, 1},
  };
  for (const auto& c : cases) {
    Queue q = queueOf({"A", "B", "C"});
    q.Current = c.current;
    q.Selected = 1;
    q.Move(c.from, c.to);
    EXPECT_EQ(order(q), c.order) << c.from << "->" << c.to;
    EXPECT_EQ(q.Current, c.wantCurrent) << c.from << "->" << c.to;
    EXPECT_EQ(q.Selected, c.wantSelected) << c.from << "->" << c.to;
  }
}

TEST(QueueTest, SortByFileNameFollowsCurrentAndSelected) {
  Queue q;
  q.Add({"/m/track10.mp3", "/m/track2.mp3", "/m/Track1.mp3"});
  q.Select(0);
  q.Select(1);
  // Separates the two indices: Current is on track2 and Selected on track10. Sorting leaves track2
  // at 1 but takes track10 from 0 to 2, since 10 sorts after 2 by value.
  q.Selected = 0;
  q.Sort();
  EXPECT_EQ(order(q), "Track1|track2|track10");
  EXPECT_EQ(q.Current, 1);
  EXPECT_EQ(q.Selected, 2);
}

#ifndef _WIN32
// "AC\DC - Thunder.mp3" is one Linux file name and sorts under A, not D.
TEST(QueueTest, SortTakesABackslashAsPartOfTheName) {
  Queue q;
  q.Add({"/m/Doors - Crystal Ship.mp3", "/m/Beatles - Help.mp3", "/m/AC\\DC - Thunder.mp3"});
  q.Sort();
  EXPECT_EQ(order(q), "AC\\DC - Thunder|Beatles - Help|Doors - Crystal Ship");
}
#endif

TEST(QueueTest, SortIgnoresFoldersAndKeepsEqualNamesInPlace) {
  // Enough equal names that an unstable sort would show; folders run against
  // the expected order so that comparing whole paths would show too.
  std::vector<std::string> paths, want[2];
  for (int i = 0; i < 40; ++i) {
    paths.push_back("/d" + std::to_string(100 - i) + (i % 2 ? "/b.mp3" : "/a.mp3"));
    // Collects the a.mp3 paths and the b.mp3 paths apart, each in the order added. Joined, they
    // are what a stable sort by file name must give.
    want[i % 2].push_back(paths.back());
  }
  want[0].insert(want[0].end(), want[1].begin(), want[1].end());
  Queue q;
  q.Add(paths);
  q.Sort();
  std::vector<std::string> got;
  for (const auto& t : q.Tracks)
    got.push_back(t->Path);
  EXPECT_EQ(got, want[0]);
  EXPECT_EQ(q.Current, -1);
  EXPECT_EQ(q.Selected, -1);
}

TEST(QueueTest, Remove) {
  const struct {
    int current, index;
    bool wasCurrent;
    const char* order;
    // Removing the playing track leaves Current at -1, and removing a row above it shifts it up by
    // one. Selected goes to the removed row's index, capped at the last row: removing index 2 of
    // three gives 1. An index out of range changes nothing.
    int wantCurrent, wantSelected;
  } cases[] = {
      {1, 1, true, "A|C", -1, 1},         {2, 0, false, "B|C", 1, 0},
      {0, 2, false, "A|B", 0, 1},         {-1, 1, false, "A|C", -1, 1},
      {1, 3, false, "A|B|C", 1, 0},       {1, -1, false, "A|B|C", 1, 0},
      {1, INT_MAX, false, "A|B|C", 1, 0},
  };
  for (const auto& c : cases) {
    Queue q = queueOf({"A", "B", "C"});
    q.Current = c.current;
    q.Selected = 0;
    EXPECT_EQ(q.Remove(c.index), c.wasCurrent) << c.index;
    EXPECT_EQ(order(q), c.order) << c.index;
    EXPECT_EQ(q.Current, c.wantCurrent) << c.index;
    EXPECT_EQ(q.Selected, c.wantSelected) << c.index;
  }

  Queue single = numbered(1);
  single.Select(0);
  EXPECT_TRUE(single.Remove(0));
  EXPECT_EQ(single.Current, -1);
  EXPECT_EQ(single.Selected, -1);
}

TEST(QueueTest, TogglingShuffleCountsThePlayingTrackAsPlayed) {
  for (int round = 0; round < 50; ++round) {
    Queue q = numbered(4);
    // Track 0 is played before shuffle is on, so it must still turn up in the cycle; only track 3,
    // playing at the toggle, is left out.
    q.Select(0);
    q.Select(3);
    q.ToggleShuffle();
    const std::vector<int> played = playCycle(q);
    EXPECT_EQ(std::set<int>(played.begin(), played.end()), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(played.size(), 3u);
  }
  // Turning shuffle on also forgets the tracks played before.
  Queue q = numbered(4);
  q.Select(0);
  q.Select(3);
  q.ToggleShuffle();
  // With the history empty, this is the row above track 3. A remembered track 0 would have given
  // 0.
  EXPECT_EQ(q.Previous(), 2);
}

TEST(QueueTest, CycleRepeat) {
  Queue q;
  std::vector<int> seen;
  // Reads the mode before each change, so the fourth reading shows that three changes lead back to
  // the start.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(q.Repeat);
    q.CycleRepeat();
  }
  EXPECT_EQ(seen, (std::vector<int>{kRepeatOff, kRepeatAll, kRepeatOne, kRepeatOff}));
}

TEST(QueueTest, OutOfRangeIndicesAreIgnored) {
  // An empty queue has no valid index, not even 0, so each call must leave both indices at -1.
  Queue empty;
  EXPECT_EQ(empty.Next(true), -1);
  EXPECT_EQ(empty.Previous(), -1);
  empty.Select(0);
  empty.Move(0, 0);
  EXPECT_FALSE(empty.Remove(0));
  empty.Sort();
  empty.ToggleShuffle();
  EXPECT_EQ(empty.Current, -1);
  EXPECT_EQ(empty.Selected, -1);

  Queue q = numbered(3);
  // Puts both indices on a valid row first, so that any stray index Select accepted would show.
  q.Select(1);
  for (int i : {-1, 3, INT_MAX, INT_MIN})
    q.Select(i);
  EXPECT_EQ(q.Current, 1);
  EXPECT_EQ(q.Selected, 1);
  q.Current = 7;  // a stray value counts as nothing playing
  // Plain wrapping would give (7 + 1) % 3 = 2, so 0 shows that the stray value is not used in the
  // sum.
  EXPECT_EQ(q.Next(false), 0);
}

}  // namespace
}  // namespace velton
