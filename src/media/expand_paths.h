// Turns what the user opens (files and folders) into the playable files they
// stand for: folders listed or walked, duplicates dropped, capped, and put in
// natural order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/context.h"

namespace velton {

// At most this many paths come out of one expansion, so that a drop of a whole
// disk cannot flood the queue.
inline constexpr size_t kExpandLimit = 10000;

struct ExpandResult {
  // Absolute paths, letter case as found, natural order, one per identity key.
  std::vector<std::string> Paths;
  // Files met whose extension is neither music nor video.
  int Skipped = 0;
  // One user-facing text per problem, in the order met.
  std::vector<std::string> Warnings;
  // A file was left out because Paths was full.
  bool Limited = false;
};

// Never fails as a whole: problems become warnings. After cancellation the
// paths collected so far come back, sorted.
ExpandResult ExpandPaths(const Context& ctx, const std::vector<std::string>& paths,
                         bool includeSubfolders);

}  // namespace velton
