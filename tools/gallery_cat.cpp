// The dancing cat's pictures for the gallery: every character in every pose
// on its stage at 1920 x 1080 and 640 x 360, mode 11 in the middle of a
// dance (on a beat, mid-turn, mid-jump) at the full-size surface, the poses
// at 128 pixels through the mipmaps, and the vector dancer that stands in
// when the art cannot be loaded.
#include "app/cat_art_files.h"
#include "gallery_cat.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "render/painter.h"
#include "visualizer/cat_dance_fixture.h"
#include "visualizer/visual_modes.h"
#include "visualizer/visual_scenes.h"
#include "visualizer/visualizer_cat.h"

namespace velton {

namespace {

struct picture {
  int w, h;
  std::vector<uint8_t> pix;
  VisualCanvas canvas;

  picture(int width, int height) : w(width), h(height), pix(static_cast<size_t>(w) * h * 4) {
    canvas.image = VisualImage{pix.data(), w * 4, w, h};
    canvas.bgra = true;  // the Cairo image layout on little-endian machines
  }
  bool write(const std::string& path) { return WritePixelsPNG(pix.data(), w, h, w * 4, path); }
};

}  // namespace

int writeCatGallery(const std::string& out, const std::string& assets, int& written) {
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  int failed = 0;
  auto save = [&](picture& p, const std::string& name) {
    (p.write(out + "/" + name) ? written : failed)++;
  };
  const auto art = NewCatLibrary(assets);
  char name[96];
  // Each pose standing still on the stage.
  for (int c = 0; c < kCatCharacters; ++c)
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{640, 360}})
      for (int pose = 0; pose < kCatPoses; ++pose) {
        picture p(w, h);
        p.canvas.catArt = art;
        p.canvas.catCharacter = catCharacterLetter(c);
        p.canvas.cat = std::make_shared<catChoreography>();
        p.canvas.cat->reset(1000);
        p.canvas.cat->pose = pose;
        p.canvas.cat->energy = 0.6;
        p.canvas.renderVisualMode(kVisualModeDance, false, 0, 1, catDanceFrame(1000));
        std::snprintf(name, sizeof name, "cat-%s-%s-%dx%d.png", catCharacterLetter(c),
                      catPoseName(pose), w, h);
        save(p, name);
      }
  // Mode 11 dancing at the full-size surface of a 1920 x 1080 panel at 150 %:
  // the dance runs on its own, and the moments worth seeing are drawn.
  for (int c = 0; c < kCatCharacters; ++c) {
    catChoreography cat;
    bool beat = false, turn = false, jump = false;
    double ms = 5000;
    for (int i = 0; i < 60 * 40 && !(beat && turn && jump); ++i) {
      ms += 1000.0 / 60;
      cat.update(false, 1.0 / 60, catDanceFrame(ms), catDanceBeat(ms));
      const char* what = nullptr;
      if (!beat && cat.elapsed > 6 && cat.elapsed - cat.hitAt > 0.04 &&
          cat.elapsed - cat.hitAt < 0.06) {
        what = "beat";
        beat = true;
      } else if (!turn && cat.turning && cat.turnProgress > 0.3 && cat.turnProgress < 0.35) {
        what = "turn";
        turn = true;
      } else if (!jump && cat.elapsed - cat.jumpAt > 0.3 && cat.elapsed - cat.jumpAt < 0.33) {
        what = "jump";
        jump = true;
      }
      if (what == nullptr) continue;
      // The same moment drawn: no time passes and the notes are already seen.
      picture p(1930, 1086);
      p.canvas.catArt = art;
      p.canvas.catCharacter = catCharacterLetter(c);
      p.canvas.cat = std::make_shared<catChoreography>(cat);
      p.canvas.notes = catDanceBeat(ms);
      p.canvas.renderVisualMode(kVisualModeDance, false, 0, 1, catDanceFrame(ms));
      std::snprintf(name, sizeof name, "cat-dance-%s-%s-1930x1086.png", catCharacterLetter(c),
                    what);
      save(p, name);
    }
    if (!(beat && turn && jump)) ++failed;
  }
  // The 24 poses at 128 pixels, drawn through the mipmaps on the stage colour.
  {
    picture p(6 * 136 + 8, 4 * 136 + 8);
    for (size_t i = 0; i < p.pix.size(); i += 4)
      p.pix[i] = 40, p.pix[i + 1] = 24, p.pix[i + 2] = 20, p.pix[i + 3] = 255;
    for (int c = 0; c < kCatCharacters; ++c) {
      if (catPreload(*art, c)) {
        ++failed;
        continue;
      }
      for (int pose = 0; pose < kCatPoses; ++pose) {
        catSpriteTransform t{
            8 + 136 * pose + 64.0, 8 + 136 * c + 0.973 * 128, 128, 1, 1, 0, 0, 0, 1};
        const std::vector<catImage>& chain = catPoseChain(*art, c, pose);
        catSoftSprite(p.canvas, &catImageLevel(chain, t), t);
      }
    }
    save(p, "cat-poses-128.png");
  }
  // Without art: the vector dancer.
  {
    picture p(640, 360);
    p.canvas.catArt = NewCatLibrary(out + "/no-such-folder");
    p.canvas.phase = 1.3;
    p.canvas.beatLevel = 0.5;
    p.canvas.renderVisualMode(kVisualModeDance, false, 1.0 / 60, 1, catDanceFrame(1000));
    save(p, "cat-fallback-640x360.png");
  }
  return failed;
}

}  // namespace velton
