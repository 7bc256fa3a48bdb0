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
  // What was met besides playable files, so that an empty result can say
  // what happened instead of guessing.
  int Missing = 0;     // inputs that do not exist (a dangling link among them)
  int Unreadable = 0;  // inputs and folders that exist but could not be read
  int Links = 0;       // links inside folders (never followed) and inputs that loop
  int Subfolders = 0;  // folders left unread because sub-folders were not to be read
};

// Why an expansion found nothing to play, judged by what it met, the most
// telling first.
enum class EmptyReason {
  InSubfolders,     // folders below were left unread; they may hold what was meant
  NothingPlayable,  // files were there (or nothing at all), none of them playable
  OnlyLinks,        // nothing but links, which are not followed
  Unreadable,       // what was given could not be read
  Missing,          // what was given does not exist
};

EmptyReason WhyEmpty(const ExpandResult& result);

// Never fails as a whole: problems become warnings. After cancellation the
// paths collected so far come back, sorted.
ExpandResult ExpandPaths(const Context& ctx, const std::vector<std::string>& paths,
                         bool includeSubfolders);

}  // namespace velton
