/*
 * Checks that the cat's pose images load from disk, using small PNGs drawn with cairo and, in the
 * last test, the shipped art. The other tests fill a temporary folder with good files, damage one
 * where an error is wanted, and only then make a catLibrary there and load. A library keeps the
 * outcome for each character, good or bad, so every case that needs a first load makes a new one.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/cat_art_files.h"
#include "support/test_support.h"
#include "visualizer/visualizer_cat_characters.h"

namespace velton {
namespace {

namespace fs = std::filesystem;

// A side x side PNG: transparent but for one half-covered orange pixel at
// (1, 1). Made once per size; the tests copy the bytes.
const std::string& pngBytes(int side) {
  // Slot 1 serves every side but kCatCanvas, so the tests must keep to one such side, 512: a
  // second one would get the first one's bytes.
  static std::string bytes[2];
  std::string& b = bytes[side == kCatCanvas ? 0 : 1];
  if (!b.empty()) return b;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_surface_flush(s);
  // The stride is in bytes, so a quarter of it moves px down one row; the 1 added is the column. A
  // new image surface starts as zeros, which leaves the rest transparent.
  uint32_t* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  // Cairo keeps premultiplied B, G, R, A words: (255, 128, 0) at alpha 128.
  px[cairo_image_surface_get_stride(s) / 4 + 1] = 0x80804000;
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png_stream(
      s,
      [](void* out, const unsigned char* data, unsigned int n) {
        // Cairo hands the file over in pieces, so each is appended.
        static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &b);
  cairo_surface_destroy(s);
  return b;
}

void writePNG(const std::string& path, int side) {
  // Pose paths hold folders such as dance-cats/C that a fresh TempDir lacks.
  fs::create_directories(fs::path(path).parent_path());
  testing::WriteFile(path, pngBytes(side));
}

void writeCharacter(const std::string& folder, int character) {
  for (int pose = 0; pose < kCatPoses; ++pose)
    writePNG(folder + "/" + catPosePath(character, pose), kCatCanvas);
}

TEST(CatArtTest, LoadsPremultipliedAndBuildsTheChainOnce) {
  testing::TempDir dir;
  writeCharacter(dir.path, 2);
  catLibrary lib(dir.path, CatImagesFromFiles());
  EXPECT_EQ(catCharacterState(lib, 2), catArtState::missing);
  EXPECT_TRUE(catPoseChain(lib, 2, 0).empty());  // nothing before loading
  // First use from several threads at once loads once.
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] { EXPECT_FALSE(catPreload(lib, 2)); });
  for (std::thread& t : threads)
    t.join();
  EXPECT_EQ(catCharacterState(lib, 2), catArtState::ready);
  EXPECT_FALSE(loadCatCharacter(lib, " c "));
  const std::vector<catImage>& chain = catPoseChain(lib, 2, 3);
  ASSERT_EQ(chain.size(), 5u);
  // Pixel (1, 1) of a 1024 wide image. Green 64 at alpha 128 is 127.5 without premultiplying, and
  // whether the file holds 127 or 128, it comes back as 64.
  const uint8_t* p = &chain[0].rgba[(1024 + 1) * 4];
  // Premultiplied again after the straight-alpha file: 255 * 128 / 255 = 128.
  EXPECT_EQ(p[0], 128);
  EXPECT_EQ(p[1], 64);
  EXPECT_EQ(p[2], 0);
  EXPECT_EQ(p[3], 128);
  // The same address shows that the chain was kept, not built again. Pose 9 falls back to the
  // chain of pose 0.
  EXPECT_EQ(&catPoseChain(lib, 2, 3), &chain);
  EXPECT_EQ(&catPoseChain(lib, 2, 9), &catPoseChain(lib, 2, 0));
}

TEST(CatArtTest, BadArtGivesTheTextsAndKeepsFailing) {
  const struct {
    int character;
    const char* what;  // missing, small, corrupt
    int pose;
    std::string wantPrefix;
  } cases[] = {
      {0, "small", 2, "cat pose cat_step_right: invalid canvas"},
      {1, "small", 0, "cat dance-cats/B/cat_idle.png: expected HD1024 canvas"},
      {0, "corrupt", 4, "cat pose cat_jump: png: "},
      {3, "corrupt", 5, "cat dance-cats/D/cat_break.png: png: "},
      {1, "missing", 1, "cat dance-cats/B/cat_step_left.png: "},
      {0, "missing", 3, ""},  // character A: the read error as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + catCharacterLetter(c.character));
    testing::TempDir dir;
    writeCharacter(dir.path, c.character);
    const std::string path = dir.path + "/" + catPosePath(c.character, c.pose);
    if (std::string(c.what) == "small") writePNG(path, 512);
    if (std::string(c.what) == "missing") fs::remove(path);
    if (std::string(c.what) == "corrupt") {
      std::string bytes = testing::ReadFile(path);
      // Half the file still has its signature and header, so the failure comes from reading the
      // image data.
      bytes.resize(bytes.size() / 2);
      testing::WriteFile(path, bytes);
    }
    catLibrary lib(dir.path, CatImagesFromFiles());
    const Error err = loadCatCharacter(lib, c.character);
    ASSERT_TRUE(err);
    // Searching from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(err.text.rfind(c.wantPrefix, 0), 0u) << err.text;
    // This text holds the temporary path, which is not known when the table is made.
    if (c.character == 0 && std::string(c.what) == "missing") {
      EXPECT_EQ(err.text.rfind("open " + path, 0), 0u) << err.text;
    }
    EXPECT_EQ(catCharacterState(lib, c.character), catArtState::failed);
    // One bad pose fails the whole character: pose 0 has no chain even where pose 2 was the
    // damaged one.
    EXPECT_TRUE(catPoseChain(lib, c.character, 0).empty());
    // Mended files do not help: a character that failed keeps failing.
    writeCharacter(dir.path, c.character);
    EXPECT_EQ(loadCatCharacter(lib, c.character).text, err.text);
    EXPECT_TRUE(catPreload(lib, c.character));
  }
}

TEST(CatArtTest, HostileHeaderIsRefusedBeforeDecoding) {
  testing::TempDir dir;
  writeCharacter(dir.path, 0);
  // A PNG header claiming 100000 x 100000 pixels.
  const std::string path = dir.path + "/" + catPosePath(0, 0);
  std::string bytes = testing::ReadFile(path);
  // Width and height are big-endian words at bytes 16 and 20, after the 8-byte signature and the
  // chunk's length and type. 0x000186A0 is 100000.
  const unsigned char big[8] = {0x00, 0x01, 0x86, 0xA0, 0x00, 0x01, 0x86, 0xA0};
  bytes.replace(16, 8, reinterpret_cast<const char*>(big), 8);
  testing::WriteFile(path, bytes);
  catLibrary lib(dir.path, CatImagesFromFiles());
  const Error err = loadCatImages(lib);
  ASSERT_TRUE(err);
  EXPECT_EQ(err.text.rfind("cat pose cat_idle: png: ", 0), 0u) << err.text;
}

// The shipped art: every image loads, and each cat stands on the feet line,
// inside its canvas, roughly centred.
TEST(CatArtTest, ShippedPosesStandOnTheFeetLine) {
  catLibrary lib(VELTON_BUILD_ASSETS, CatImagesFromFiles());
  for (int c = 0; c < kCatCharacters; ++c) {
    ASSERT_FALSE(loadCatCharacter(lib, c)) << loadCatCharacter(lib, c).text;
    for (int pose = 0; pose < kCatPoses; ++pose) {
      SCOPED_TRACE(catPosePath(c, pose));
      const catImage& img = catPoseChain(lib, c, pose).front();
      // The box starts inside out, so the first pixel that is more than half opaque sets all four
      // sides. An image without one leaves bottom at -1 and fails below.
      int top = img.h, bottom = -1, left = img.w, right = -1;
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
          if (img.rgba[(static_cast<size_t>(y) * img.w + x) * 4 + 3] > 128) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
          }
      // bottom is a row index, so adding 1 gives the lower edge. 0.973 * 1024 is 996.4, so rows
      // 993 to 998 pass.
      EXPECT_NEAR(bottom + 1, 0.973 * 1024, 3);
      EXPECT_GT(top, 8);
      EXPECT_GT(left, 8);
      EXPECT_LT(right, 1024 - 8);
      EXPECT_NEAR((left + right) / 2.0, 512, 90);
      EXPECT_GT(bottom - top, 800);  // the whole cat, large
    }
  }
}

}  // namespace
}  // namespace velton
