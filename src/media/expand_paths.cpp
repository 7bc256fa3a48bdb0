#include "media/expand_paths.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "media/media_kind.h"
#include "media/natural_order.h"
#include "media/path_key.h"
#include "platform/path_rules.h"

namespace velton {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnreadableInput = ": 読み取れません";
constexpr std::string_view kUnreadableFolder = "フォルダを読み取れません";
constexpr std::string_view kUnreadableSubfolder = "一部のフォルダを読み取れません";

// Our paths are UTF-8 (or raw bytes) everywhere; Windows would read a plain
// char string in the ANSI code page instead.
fs::path toFsPath(std::string_view s) {
#ifdef _WIN32
  return fs::path(std::u8string_view(reinterpret_cast<const char8_t*>(s.data()), s.size()));
#else
  return fs::path(s);
#endif
}

// The name of a listed entry, read off the path the listing already built.
std::string entryName(const fs::directory_entry& e) {
#ifdef _WIN32
  const std::u8string u = e.path().filename().u8string();
  return std::string(u.begin(), u.end());
#else
  const std::string& full = e.path().native();
  return full.substr(full.rfind('/') + 1);
#endif
}

enum class EntryType { Folder, Link, Other };

struct FolderEntry {
  std::string Name;
  EntryType Type = EntryType::Other;
};

// The entries of one folder, links reported as links rather than followed,
// in byte order of their names so that every run meets them the same way.
bool listFolder(const std::string& dir, std::vector<FolderEntry>& out) {
  out.clear();
  std::error_code ec;
  fs::directory_iterator it(toFsPath(dir), ec);
  if (ec) return false;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return false;
    // The type comes from the listing itself where the file system gives it,
    // so no file is queried one by one; links are asked about first, as the
    // folder test would follow them.
    std::error_code typeErr;
    EntryType type = EntryType::Other;
    if (it->is_symlink(typeErr)) {
      type = EntryType::Link;
    } else if (!typeErr && it->is_directory(typeErr)) {
      type = EntryType::Folder;
    }
    if (typeErr) continue;  // gone since the listing was read
    out.push_back({entryName(*it), type});
  }
  if (ec) return false;
  std::sort(out.begin(), out.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.Name < b.Name; });
  return true;
}

std::string joinPath(std::string_view dir, std::string_view name) {
  std::string out;
  out.reserve(dir.size() + 1 + name.size());
  out += dir;
  if (out.empty() || !platform::IsPathSeparator(out.back())) out += platform::kPathSeparator;
  out += name;
  return out;
}

std::string_view stripQuotes(std::string_view s) {
  while (!s.empty() && s.front() == '"')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == '"')
    s.remove_suffix(1);
  return s;
}

struct Collector {
  ExpandResult result;
  std::unordered_set<std::string> keys;

  bool Full() const { return result.Paths.size() >= kExpandLimit; }

  void Add(std::string_view f) {
    if (Full()) {
      result.Limited = true;
      return;
    }
    if (!KindForPath(f).Known) {
      ++result.Skipped;
      return;
    }
    if (!keys.insert(pathKey(f)).second) return;  // the first occurrence wins
    result.Paths.push_back(AbsolutePath(f));
  }

  void Warn(std::string text) { result.Warnings.push_back(std::move(text)); }
};

// An input whose name could not be looked up: gone, looping, or out of reach.
void inputFailed(Collector& c, std::string_view path, const std::error_code& ec) {
  c.Warn(std::string(FileNamePart(path)) + std::string(kUnreadableInput));
  if (!ec || ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
    ++c.result.Missing;
  } else if (ec == std::errc::too_many_symbolic_link_levels) {
    ++c.result.Links;
  } else {
    ++c.result.Unreadable;
  }
}

// Files are named from the folder made absolute once, which names the same
// files as the folder as given but spares a look-up of the current folder for
// each of them.
void listFlat(const Context& ctx, const std::string& folder, Collector& c) {
  std::vector<FolderEntry> entries;
  if (!listFolder(folder, entries)) {
    c.Warn(std::string(kUnreadableFolder));
    ++c.result.Unreadable;
    return;
  }
  const std::string base = AbsolutePath(folder);
  for (const FolderEntry& e : entries) {
    if (ctx.Cancelled()) return;
    if (e.Type == EntryType::Link) {
      ++c.result.Links;
    } else if (e.Type == EntryType::Folder) {
      ++c.result.Subfolders;
    } else {
      c.Add(joinPath(base, e.Name));
    }
  }
}

// Depth-first, each folder's entries in name order, with an explicit stack so
// that a deep tree cannot exhaust the thread's stack.
void walkTree(const Context& ctx, const std::string& root, Collector& c) {
  struct Frame {
    std::string Listed;  // as given, for the file system
    std::string Base;    // absolute, for the paths handed out
    std::vector<FolderEntry> Entries;
    size_t Next = 0;
  };
  std::vector<Frame> stack;
  const auto enter = [&](std::string listed, std::string base) {
    Frame f{std::move(listed), std::move(base), {}, 0};
    if (!listFolder(f.Listed, f.Entries)) {
      c.Warn(std::string(kUnreadableSubfolder));
      ++c.result.Unreadable;
      return;
    }
    stack.push_back(std::move(f));
  };

  if (ctx.Cancelled()) return;
  enter(root, AbsolutePath(root));
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.Next == top.Entries.size()) {
      stack.pop_back();
      continue;
    }
    const FolderEntry& e = top.Entries[top.Next++];
    if (ctx.Cancelled()) return;
    if (e.Type == EntryType::Link) {
      ++c.result.Links;
      continue;
    }
    if (e.Type == EntryType::Folder) {
      // enter() may grow the stack and move top; build both names first.
      std::string listed = joinPath(top.Listed, e.Name);
      std::string base = joinPath(top.Base, e.Name);
      enter(std::move(listed), std::move(base));
      continue;
    }
    if (c.Full()) {
      c.result.Limited = true;
      return;
    }
    c.Add(joinPath(top.Base, e.Name));
  }
}

// The length of the leading folders that all the given paths share. Such a
// prefix cannot change how two of them compare: it ends with a separator, which
// ends every digit run and every character, and is equal in both. Leaving it
// out of the keys spares comparing it again and again when names repeat in
// every album of a library.
size_t sharedFolderLength(const std::vector<std::string>& paths, const std::vector<uint32_t>& order,
                          size_t begin, size_t end) {
  const std::string_view first = paths[order[begin]];
  size_t shared = first.size();
  for (size_t k = begin + 1; k < end && shared > 0; ++k) {
    const std::string_view p = paths[order[k]];
    const size_t limit = std::min(shared, p.size());
    size_t i = 0;
    while (i < limit && first[i] == p[i])
      ++i;
    shared = i;
  }
  const size_t sep = platform::LastPathSeparator(first.substr(0, shared));
  return sep == std::string_view::npos ? 0 : sep + 1;
}

// Natural order by file name; identical names by the whole path. Keys are
// built once per path rather than once per comparison, and whole-path keys only
// for names that occur more than once.
void sortNatural(std::vector<std::string>& paths) {
  const size_t n = paths.size();
  std::vector<NaturalKey> names;
  names.reserve(n);
  for (const std::string& p : paths)
    names.push_back(MakeNaturalKey(FileNamePart(p)));
  std::vector<uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return NaturalLess(names[a], names[b]); });

  // Names sort equal only when they are the same bytes, so identical names now
  // stand together, still in the order met.
  std::vector<NaturalKey> wholes;
  for (size_t begin = 0; begin < n;) {
    size_t end = begin + 1;
    while (end < n && names[order[end]].Original == names[order[begin]].Original)
      ++end;
    if (end - begin > 1) {
      const size_t skip = sharedFolderLength(paths, order, begin, end);
      wholes.clear();
      for (size_t k = begin; k < end; ++k)
        wholes.push_back(MakeNaturalKey(std::string_view(paths[order[k]]).substr(skip)));
      std::vector<uint32_t> group(end - begin);
      std::iota(group.begin(), group.end(), 0u);
      std::stable_sort(group.begin(), group.end(),
                       [&](uint32_t a, uint32_t b) { return NaturalLess(wholes[a], wholes[b]); });
      std::vector<uint32_t> indices(order.begin() + begin, order.begin() + end);
      for (size_t k = 0; k < group.size(); ++k)
        order[begin + k] = indices[group[k]];
    }
    begin = end;
  }

  std::vector<std::string> sorted;
  sorted.reserve(n);
  for (const uint32_t i : order)
    sorted.push_back(std::move(paths[i]));
  paths = std::move(sorted);
}

}  // namespace

ExpandResult ExpandPaths(const Context& ctx, const std::vector<std::string>& paths,
                         bool includeSubfolders) {
  Collector c;
  for (const std::string& input : paths) {
    if (ctx.Cancelled()) break;
    const std::string path(stripQuotes(input));
    std::error_code ec;
    const fs::file_status st = fs::status(toFsPath(path), ec);
    if (ec || !fs::exists(st)) {
      inputFailed(c, path, ec);
      continue;
    }
    if (!fs::is_directory(st)) {
      c.Add(path);
    } else if (!includeSubfolders) {
      listFlat(ctx, path, c);
    } else {
      walkTree(ctx, path, c);
    }
  }
  sortNatural(c.result.Paths);
  return std::move(c.result);
}

EmptyReason WhyEmpty(const ExpandResult& r) {
  if (r.Subfolders > 0) return EmptyReason::InSubfolders;
  if (r.Skipped > 0) return EmptyReason::NothingPlayable;
  if (r.Links > 0) return EmptyReason::OnlyLinks;
  if (r.Unreadable > 0) return EmptyReason::Unreadable;
  if (r.Missing > 0) return EmptyReason::Missing;
  return EmptyReason::NothingPlayable;  // empty folders
}

}  // namespace velton
