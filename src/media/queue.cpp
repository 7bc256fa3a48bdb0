#include "media/queue.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <unordered_map>

#include "media/natural_order.h"
#include "media/path_key.h"

namespace velton {

namespace {

// One generator for the whole process, seeded from the system so that no two
// runs shuffle alike. Only the UI thread draws from it, hence no lock.
std::mt19937& shuffleRandom() {
  static std::mt19937 generator = [] {
    std::random_device device;
    std::array<unsigned, 8> words;
    for (auto& w : words)
      w = device();
    std::seed_seq seed(words.begin(), words.end());
    return std::mt19937(seed);
  }();
  return generator;
}

int pickAtRandom(const std::vector<int>& candidates) {
  std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
  return candidates[pick(shuffleRandom())];
}

std::string trackKey(const TrackRef& track) {
  return pathKey(track->Path);
}

std::unordered_map<std::string, int> keyIndex(const std::vector<TrackRef>& tracks, size_t room) {
  std::unordered_map<std::string, int> index;
  index.reserve(tracks.size() + room);
  for (size_t i = 0; i < tracks.size(); ++i)
    index.emplace(trackKey(tracks[i]), static_cast<int>(i));
  return index;
}

bool inside(int i, const std::vector<TrackRef>& tracks) {
  return i >= 0 && static_cast<size_t>(i) < tracks.size();
}

}  // namespace

int Queue::Add(const std::vector<std::string>& paths) {
  auto index = keyIndex(Tracks, paths.size());
  int first = -1;
  for (const std::string& path : paths) {
    std::string key = pathKey(path);
    int at;
    if (auto it = index.find(key); it != index.end()) {
      at = it->second;
    } else {
      // Expansion already caps each request and says so; here the surplus
      // goes silently.
      if (Tracks.size() >= static_cast<size_t>(kQueueLimit)) break;
      at = static_cast<int>(Tracks.size());
      Tracks.push_back(NewTrack(path));
      index.emplace(std::move(key), at);
    }
    if (first < 0) first = at;
  }
  return first;
}

void Queue::Select(int i) {
  if (!inside(i, Tracks)) return;
  if (inside(Current, Tracks) && Current != i) {
    history.push_back(trackKey(Tracks[Current]));
    while (history.size() > static_cast<size_t>(kHistoryLimit))
      history.pop_front();
  }
  Current = i;
  Selected = i;
  visited.insert(trackKey(Tracks[i]));
}

int Queue::Next(bool automatic) {
  const int n = static_cast<int>(Tracks.size());
  if (n == 0) return -1;
  if (!inside(Current, Tracks)) return 0;  // nothing played yet starts at the top, shuffled or not
  // Repeat one holds only when the track ends by itself; the user can still skip.
  if (automatic && Repeat == kRepeatOne) return Current;

  if (Shuffle) {
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i) {
      if (i != Current && (visited.empty() || !visited.contains(trackKey(Tracks[i]))))
        candidates.push_back(i);
    }
    if (candidates.empty()) {
      // A finished cycle ends playback unless the user or repeat asks for more.
      if (automatic && Repeat == kRepeatOff) return -1;
      // The track playing at the reset is left out of the new set, so it can
      // come round again later in the new cycle.
      visited.clear();
      for (int i = 0; i < n; ++i) {
        if (i != Current) candidates.push_back(i);
      }
    }
    if (candidates.empty()) return Current;
    return pickAtRandom(candidates);
  }

  if (Current + 1 < n) return Current + 1;
  return !automatic || Repeat != kRepeatOff ? 0 : -1;
}

int Queue::Previous() {
  const int n = static_cast<int>(Tracks.size());
  if (n == 0) return -1;
  if (Shuffle && !history.empty()) {
    const auto index = keyIndex(Tracks, 0);
    while (!history.empty()) {
      const std::string key = std::move(history.back());
      history.pop_back();
      // Keys of tracks removed since they played are dropped on the way.
      if (auto it = index.find(key); it != index.end()) return it->second;
    }
  }
  // Wraps from the first track (or from none) whatever the repeat mode.
  return inside(Current, Tracks) && Current > 0 ? Current - 1 : n - 1;
}

void Queue::Move(int from, int to) {
  if (!inside(from, Tracks) || !inside(to, Tracks) || from == to) return;
  const auto at = [this](int i) { return Tracks.begin() + i; };
  if (from < to) {
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    std::rotate(at(to), at(from), at(from + 1));
  }
  Selected = to;
  // The rows between the two positions shift by one towards the gap.
  if (Current == from) {
    Current = to;
  } else if (from < Current && Current <= to) {
    --Current;
  } else if (to <= Current && Current < from) {
    ++Current;
  }
}

void Queue::Sort() {
  const size_t n = Tracks.size();
  // Keys made once: a comparison on raw names would fold each name again
  // at every one of the n log n comparisons.
  std::vector<NaturalKey> keys;
  keys.reserve(n);
  for (const TrackRef& t : Tracks)
    keys.push_back(MakeNaturalKey(FileNamePart(t->Path)));
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&keys](int a, int b) { return NaturalLess(keys[a], keys[b]); });

  std::vector<TrackRef> sorted;
  sorted.reserve(n);
  std::vector<int> newIndex(n);
  for (size_t pos = 0; pos < n; ++pos) {
    sorted.push_back(std::move(Tracks[order[pos]]));
    newIndex[order[pos]] = static_cast<int>(pos);
  }
  Tracks = std::move(sorted);
  if (inside(Current, Tracks)) Current = newIndex[Current];
  if (inside(Selected, Tracks)) Selected = newIndex[Selected];
}

bool Queue::Remove(int i) {
  if (!inside(i, Tracks)) return false;
  Tracks.erase(Tracks.begin() + i);
  bool wasCurrent = false;
  if (i == Current) {
    Current = -1;
    wasCurrent = true;
  } else if (i < Current) {
    --Current;
  }
  // The highlight stays on the row that took the removed one's place.
  Selected = std::min(i, static_cast<int>(Tracks.size()) - 1);
  return wasCurrent;
}

void Queue::ToggleShuffle() {
  Shuffle = !Shuffle;
  visited.clear();
  history.clear();
  // The track already playing counts as played in the new cycle.
  if (inside(Current, Tracks)) visited.insert(trackKey(Tracks[Current]));
}

void Queue::CycleRepeat() {
  Repeat = Repeat == kRepeatOff ? kRepeatAll : Repeat == kRepeatAll ? kRepeatOne : kRepeatOff;
}

int Queue::IndexOf(const TrackRef& track) const {
  if (!track) return -1;
  for (size_t i = 0; i < Tracks.size(); ++i) {
    if (Tracks[i] == track) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace velton
