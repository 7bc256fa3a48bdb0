/*
 * Checks the conversions between local paths and file URIs, mostly with tables of input and
 * expected text. The path style is an argument of artPathFor and fileURIFor, so both the Windows
 * and the POSIX rules run on whatever platform builds the tests. Going from URI to path, an empty
 * string is the answer for input that is refused. The closing tests send paths out to a URI and
 * back, and hold the public functions to the result for the native style.
 */
#include <gtest/gtest.h>

#include "engine/uri.h"
#include "engine/vlc.h"

namespace velton {
namespace {

struct Case {
  std::string in;
  // Compared in full. In the artPathFor tables an empty string means the URI must be refused.
  std::string want;
};

// A drive path loses the slash in front of it, while "/var/art.jpg" has no drive and keeps its own
// as a backslash. Query and fragment are cut before escapes are decoded: in
// "a%23b.jpg?size=1#frag" the decoded "#" stays in the name. The scheme matches in any case, the
// host only as lower-case "localhost".
TEST(ArtPathTest, WindowsStyle) {
  const Case cases[] = {
      {"file:///C:/Music/Album/cover%20art.jpg", "C:\\Music\\Album\\cover art.jpg"},
      {"FILE:///C:/Music/a.jpg", "C:\\Music\\a.jpg"},
      {"File://localhost/D:/x/%E5%A4%9C.png", "D:\\x\\夜.png"},
      {"file:/C:/no-authority.jpg", "C:\\no-authority.jpg"},
      {"file:///C:/a%23b.jpg?size=1#frag", "C:\\a#b.jpg"},
      {"file:///var/art.jpg", "\\var\\art.jpg"},
      {"file:///C:", "C:"},
      {"file:///C:/Music/a+b.jpg", "C:\\Music\\a+b.jpg"},
      // Network shares and other hosts are not local files.
      {"file://server/share/a.jpg", ""},
      {"file://LOCALHOST/C:/a.jpg", ""},
      {"file://localhost:80/C:/a.jpg", ""},
      // Other schemes, and things that are not URIs.
      {"http://example.com/a.jpg", ""},
      {"attachment://picture0.jpg", ""},
      {"files:///C:/a.jpg", ""},
      {"C:\\Music\\a.jpg", ""},
      {"/home/u/a.jpg", ""},
      {"", ""},
      // Broken escapes, control characters and opaque forms.
      {"file:///C:/a%2.jpg", ""},
      {"file:///C:/a%zz.jpg", ""},
      {"file:///C:/a.jpg%", ""},
      {"file:///C:/a%00.jpg", ""},
      {"file:///C:/a\n.jpg", ""},
      {"file:C:/a.jpg", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(artPathFor(c.in, PathStyle::Windows), c.want) << c.in;
  }
}

// Here "/C:/" is an ordinary folder and keeps its leading slash, and "%5C" decodes to a backslash
// that is part of the name. A user part before "localhost" is ignored, but a URI without a path is
// refused.
TEST(ArtPathTest, POSIXStyle) {
  const Case cases[] = {
      {"file:///home/u/a%20b.jpg", "/home/u/a b.jpg"},
      {"file://localhost/x", "/x"},
      {"FiLe:///tmp/cache/vlc/art/artistalbum/The%20Cats/Blue%20Album/art.jpg",
       "/tmp/cache/vlc/art/artistalbum/The Cats/Blue Album/art.jpg"},
      {"file:///home/u/%E5%A4%9C%E3%81%AE%E6%9B%B2/art.jpg", "/home/u/夜の曲/art.jpg"},
      {"file:///home/u/%e5%a4%9c.jpg", "/home/u/夜.jpg"},
      {"file:///home/u/raw 夜.jpg", "/home/u/raw 夜.jpg"},
      {"file:///a%5Cb.jpg", "/a\\b.jpg"},
      {"file:///C:/Music/a.jpg", "/C:/Music/a.jpg"},
      {"file:///a%3Fb.jpg?query", "/a?b.jpg"},
      {"file:/no/authority.jpg", "/no/authority.jpg"},
      {"file://user@localhost/x.jpg", "/x.jpg"},
      {"file://server/share/a.jpg", ""},
      {"file://localhost", ""},
      {"file:relative/a.jpg", ""},
      {"https://example.com/a.jpg", ""},
      {"/home/u/a.jpg", ""},
      {"", ""},
      {"file:///home/%G1.jpg", ""},
      {"file:///home/a%00b.jpg", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(artPathFor(c.in, PathStyle::POSIX), c.want) << c.in;
  }
}

// A network path puts its server in the host position, giving two slashes; a drive path has an
// empty host, giving three. Each UTF-8 byte outside the kept set becomes an upper-case escape, so
// 夜 turns into %E5%A4%9C.
TEST(FileURITest, WindowsStyle) {
  const Case cases[] = {
      {"\\\\server\\share\\sub title.srt", "file://server/share/sub%20title.srt"},
      {"D:\\Video\\x#1.ass", "file:///D:/Video/x%231.ass"},
      {"\\\\server", "file://server"},
      {"\\\\server\\", "file://server"},
      {"//server/share/a b.srt", "file://server/share/a%20b.srt"},
      {"C:\\100%\\what?.srt", "file:///C:/100%25/what%3F.srt"},
      {"C:\\字幕\\夜.srt", "file:///C:/%E5%AD%97%E5%B9%95/%E5%A4%9C.srt"},
      {"C:\\keep-_.~$&+,:;=@\\x", "file:///C:/keep-_.~$&+,:;=@/x"},
      {"C:\\esc\\!'()*[]{}^`|<>\"", "file:///C:/esc/%21%27%28%29%2A%5B%5D%7B%7D%5E%60%7C%3C%3E%22"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileURIFor(c.in, PathStyle::Windows), c.want) << c.in;
  }
}

TEST(FileURITest, POSIXStyle) {
  const Case cases[] = {
      {"/home/u/sub title.srt", "file:///home/u/sub%20title.srt"},
      {"/video/x#1.ass", "file:///video/x%231.ass"},
      {"/home/u/字幕/夜.srt", "file:///home/u/%E5%AD%97%E5%B9%95/%E5%A4%9C.srt"},
      // A backslash is an ordinary character in a POSIX file name.
      {"/home/u/a\\b.srt", "file:///home/u/a%5Cb.srt"},
      {"/keep-_.~$&+,:;=@/x", "file:///keep-_.~$&+,:;=@/x"},
      {"/100%/what?.srt", "file:///100%25/what%3F.srt"},
      {"relative/a.srt", "file:///relative/a.srt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileURIFor(c.in, PathStyle::POSIX), c.want) << c.in;
  }
}

// The names contain "#", "?" and "%", which would cut the path short or read as a broken escape if
// fileURIFor left them bare.
TEST(FileURITest, RoundTripsThroughArtPath) {
  const std::string paths[] = {"/home/u/sub title.srt", "/x/夜の曲 #1 100%.mp3", "/a/b\\c?d.jpg"};
  for (const auto& p : paths) {
    EXPECT_EQ(artPathFor(fileURIFor(p, PathStyle::POSIX), PathStyle::POSIX), p);
  }
  const std::string windowsPaths[] = {"D:\\Video\\x#1.ass", "C:\\夜\\100% a.jpg"};
  for (const auto& p : windowsPaths) {
    EXPECT_EQ(artPathFor(fileURIFor(p, PathStyle::Windows), PathStyle::Windows), p);
  }
}

TEST(FileURITest, PublicFunctionsFollowThePlatform) {
  EXPECT_EQ(ArtPath("file:///C:/Music/a%20b.jpg"),
            artPathFor("file:///C:/Music/a%20b.jpg", NativePathStyle()));
  EXPECT_EQ(fileURI("D:\\Video\\x#1.ass"), fileURIFor("D:\\Video\\x#1.ass", NativePathStyle()));
#ifndef _WIN32
  // The comparisons above would also hold if both sides were wrong alike; these literals pin the
  // POSIX result itself.
  EXPECT_EQ(ArtPath("file:///home/u/a%20b.jpg"), "/home/u/a b.jpg");
  EXPECT_EQ(fileURI("/home/u/a b.srt"), "file:///home/u/a%20b.srt");
#endif
}

}  // namespace
}  // namespace velton
