// The ZIP reader of the Windows build (our own, over zlib's inflate) against
// archives written here byte by byte and then damaged or forged the ways a
// hostile server could: every case must end in an error, never in a crash,
// a hang or more bytes than the entry declares. Then the engine's extractor
// on top of it, as the engine download uses it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/context.h"
#include "engine/download.h"
#include "platform/zip_reader.h"
#include "support/test_support.h"
#include "windows/zip_writer.h"

namespace velton {
namespace {

namespace fs = std::filesystem;
using testing::Item;
using testing::Layout;
using testing::set;
using testing::writeZip;

// Every entry read to its end; the first error met, or the contents.
struct ReadBack {
  // Filled before the entry is opened, so after an error infos can be one longer than data.
  std::vector<platform::ZipEntryInfo> infos;
  std::vector<std::string> data;
  std::string err;
};

// Stops at the first error but closes what it opened on the way out, as the callers write the next
// archive to the same path.
ReadBack readAll(const std::string& path) {
  ReadBack out;
  auto opened = platform::OpenZip(path);
  if (!opened.ok()) {
    out.err = opened.err.text;
    return out;
  }
  platform::ZipArchive za = opened.value;
  for (int64_t i = 0; i < platform::ZipEntryCount(za) && out.err.empty(); ++i) {
    auto info = platform::ZipEntry(za, i);
    if (!info.ok()) {
      out.err = info.err.text;
      break;
    }
    out.infos.push_back(info.value);
    auto r = platform::OpenZipEntry(za, i);
    // Leaves only the loop, so the archive is still closed below.
    if (!r.ok()) {
      out.err = r.err.text;
      break;
    }
    std::string data;
    // Much smaller than the 50003-byte entry, so reading has to carry its state over many calls.
    char buf[1000];
    for (;;) {
      auto n = platform::ReadZipEntry(r.value, buf, sizeof buf);
      if (!n.ok()) {
        out.err = n.err.text;
        break;
      }
      // Zero bytes without an error is the end of the entry.
      if (n.value == 0) break;
      data.append(buf, n.value);
      // Also bounds the loop: a reader that kept handing out bytes would be stopped here and not
      // fill the memory.
      if (data.size() > info.value.Size) {
        out.err = "more than declared was handed out";
        break;
      }
    }
    platform::CloseZipEntry(r.value);
    out.data.push_back(data);
  }
  platform::CloseZip(za);
  return out;
}

// The tests address these entries by index, so their order matters. The octal modes hold Unix file
// types: 004 is a folder, 010 a regular file, 012 a link and 001 a FIFO, which must come back as
// Special.
const std::vector<Item> kItems = {
    {"top/", "", false, 0040755},
    {"top/stored.txt", "plain text, stored", false, 0100644},
    {"top/deflated.bin", std::string(50000, 'z') + "end", true, 0},
    {"top/link", "target", false, 0120777},
    {"top/fifo", "", false, 0010644},
};

TEST(WindowsZipReader, ReadsWhatWasWritten) {
  testing::TempDir dir;
  const std::string path = dir.path + "\\good.zip";
  testing::WriteFile(path, writeZip(kItems));
  const ReadBack r = readAll(path);
  // Has to stop the test, since the loop below indexes the results by the written items.
  ASSERT_EQ(r.err, "");
  ASSERT_EQ(r.infos.size(), kItems.size());
  for (size_t i = 0; i < kItems.size(); ++i) {
    SCOPED_TRACE(kItems[i].name);
    EXPECT_EQ(r.infos[i].Name, kItems[i].name);
    EXPECT_EQ(r.infos[i].Size, kItems[i].data.size());
    EXPECT_EQ(r.data[i], kItems[i].data);
  }
  EXPECT_TRUE(r.infos[0].Directory);
  EXPECT_FALSE(r.infos[1].Directory || r.infos[1].Link || r.infos[1].Special);
  EXPECT_TRUE(r.infos[3].Link);
  EXPECT_TRUE(r.infos[4].Special);
  // A long run of one letter shrinks under deflate, which shows the entry really was stored
  // compressed.
  EXPECT_LT(r.infos[2].CompressedSize, r.infos[2].Size);
}

TEST(WindowsZipReader, HostileArchives) {
  // Receives the offsets of each local header, each central record and the end record. The cases
  // patch a copy of the good archive at these offsets, so each differs from it only in the fields
  // named.
  Layout l;
  const std::string good = writeZip(kItems, &l);
  const size_t deflated = 2;  // the entry whose data is compressed
  using Forge = std::function<std::string()>;
  const struct Case {
    const char* name;
    Forge make;
    const char* want;  // a part of the error
  } cases[] = {
      {"empty file", [] { return std::string(); }, "not a zip archive"},
      {"not an archive", [] { return std::string(5000, 'x'); }, "not a zip archive"},
      {"cut in the directory", [&] { return good.substr(0, l.central[2]); }, "not a zip archive"},
      {"end record only", [&] { return good.substr(l.end); }, "central directory"},
      {"directory offset past its end",
       [&] {
         // The end record keeps the directory's offset at byte 16; here it points 100 bytes past
         // that record.
         std::string b = good;
         set(b, l.end + 16, static_cast<uint32_t>(l.end + 100), 4);
         return b;
       },
       "central directory"},
      {"more entries than the directory holds",
       [&] {
         // Both counts, for this disk and in total, are changed together, so the error cannot come
         // from their disagreeing. The directory holds 5 records, not 900.
         std::string b = good;
         set(b, l.end + 8, 900, 2);
         set(b, l.end + 10, 900, 2);
         return b;
       },
       "more entries"},
      {"fewer entries than the directory holds",
       [&] {
         // With 3 entries claimed, two records are left over in the directory.
         std::string b = good;
         set(b, l.end + 8, 3, 2);
         set(b, l.end + 10, 3, 2);
         return b;
       },
       "holds more than its entries"},
      {"ZIP64 marker",
       [&] {
         // 0xFFFF in a count means that the real number stands in a ZIP64 record.
         std::string b = good;
         set(b, l.end + 8, 0xFFFF, 2);
         set(b, l.end + 10, 0xFFFF, 2);
         return b;
       },
       "ZIP64"},
      {"split archive",
       [&] {
         // A disk number other than 0 says the archive continues from other files.
         std::string b = good;
         set(b, l.end + 4, 1, 2);
         return b;
       },
       "split"},
      {"a comment that does not reach the end",
       [&] {
         // Ten comment bytes are promised, but the file ends with the record.
         std::string b = good;
         set(b, l.end + 20, 10, 2);
         return b;
       },
       "not a zip archive"},
      {"two entries over the same data",
       [&] {
         // Byte 42 of a central record is the local header's offset, so entry 2 now claims the
         // data of entry 1.
         std::string b = good;
         set(b, l.central[2] + 42, static_cast<uint32_t>(l.local[1]), 4);
         return b;
       },
       "overlap"},
      {"local header inside the directory",
       [&] {
         // The offset leads to a central record, which starts with a different signature from a
         // local header.
         std::string b = good;
         set(b, l.central[4] + 42, static_cast<uint32_t>(l.central[0]), 4);
         return b;
       },
       "local header"},
      {"data running into the directory",
       [&] {
         // A compressed size of 1 MiB is more than the whole archive holds.
         std::string b = good;
         set(b, l.central[deflated] + 20, 0x100000, 4);
         return b;
       },
       "overruns"},
      {"name with a zero byte",
       [&] {
         std::string b = good;
         // The name follows the 46 fixed bytes of the record, so this replaces the "p" of
         // "top/stored.txt".
         b[l.central[1] + 46 + 2] = '\0';
         return b;
       },
       "bad name"},
      {"inflates to more than declared",
       [&] {
         // The stream still yields 50003 bytes against 1000 declared, so the reader has to notice
         // while inflating.
         std::string b = good;
         set(b, l.central[deflated] + 24, 1000, 4);
         return b;
       },
       "larger than declared"},
      {"inflates to less than declared",
       [&] {
         // The opposite case: the stream ends at 50003 bytes with 60000 declared.
         std::string b = good;
         set(b, l.central[deflated] + 24, 60000, 4);
         return b;
       },
       "smaller than declared"},
      {"wrong CRC",
       [&] {
         // The stored bytes stay intact, so only comparing the checksum can reveal this.
         std::string b = good;
         set(b, l.central[1] + 16, 0x12345678, 4);
         return b;
       },
       "CRC mismatch"},
      {"damaged deflate data",
       [&] {
         std::string b = good;
         // The data starts after the 30 fixed bytes of the local header and the name. A first byte
         // of 0xFF selects deflate's reserved block type, so inflating fails at once.
         const size_t data = l.local[deflated] + 30 + kItems[deflated].name.size();
         for (size_t i = 0; i < 8; ++i)
           b[data + i] = static_cast<char>(0xFF);
         return b;
       },
       "damaged entry data"},
      {"encrypted entry",
       [&] {
         // Bit 0 of the flags marks encryption; 0x800 marks the name as UTF-8.
         std::string b = good;
         set(b, l.central[1] + 8, 0x801, 2);
         return b;
       },
       "encrypted"},
      {"unknown method",
       [&] {
         // Neither 0 (stored) nor 8 (deflate), the two methods the good archive uses.
         std::string b = good;
         set(b, l.central[1] + 10, 12, 2);
         return b;
       },
       "method 12"},
      {"stored entry with two sizes",
       [&] {
         // Stored data has equal sizes, but this entry now declares 5 bytes against 18 in the
         // archive.
         std::string b = good;
         set(b, l.central[1] + 24, 5, 4);
         return b;
       },
       "two sizes"},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.path + "\\hostile.zip";
    testing::WriteFile(path, c.make());
    const ReadBack r = readAll(path);
    // An archive read without any error fails here too, as the wanted text is not found in an
    // empty one.
    EXPECT_NE(r.err.find(c.want), std::string::npos) << r.err;
  }
}

// The extractor the engine download uses, on the Windows reader.
TEST(WindowsZipReader, ExtractorRefusesWhatCouldEscape) {
  // Names are judged with both separators, since on Windows a backslash climbs out of the folder
  // just as "/" does.
  testing::TempDir dir;
  const struct {
    const char* name;
    std::vector<Item> items;
    const char* want;  // error text; empty for success
  } cases[] = {
      {"engine folder", {{"vlc-3.0.23/", ""}, {"vlc-3.0.23/libvlc.dll", "MZ"}}, ""},
      {"climbs out", {{"vlc-3.0.23/../../evil.dll", "x"}}, "ZIP内に不正なパスがあります"},
      {"drive letter", {{"C:/x.dll", "x"}}, "ZIP内に不正なパスがあります"},
      {"backslashes climb out", {{"a\\..\\..\\evil.dll", "x"}}, "ZIP内に不正なパスがあります"},
      {"rooted", {{"/x.dll", "x"}}, "ZIP内に不正なパスがあります"},
      {"link", {{"vlc-3.0.23/link", "C:\\Windows", false, 0120777}}, "ZIP内に不正なパスがあります"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string archive = dir.path + "\\a" + std::to_string(n) + ".zip";
    // The number moves on only here, so each case has its own archive and a fresh target folder.
    const std::string dest = dir.path + "\\out" + std::to_string(n++);
    testing::WriteFile(archive, writeZip(c.items));
    const Error err = ExtractZIP(NewContext(), archive, dest);
    // The whole text is compared, so the success case also requires that no error came back.
    EXPECT_EQ(err.text, c.want);
    if (!*c.want) {
      EXPECT_EQ(testing::ReadFile(dest + "\\vlc-3.0.23\\libvlc.dll"), "MZ");
    }
  }
  EXPECT_FALSE(fs::exists(fs::path(dir.path).parent_path() / "evil.dll"));
}

}  // namespace
}  // namespace velton
