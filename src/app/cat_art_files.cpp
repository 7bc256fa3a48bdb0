/*
 * Gives the cat library its file reader and PNG decoder, and prepares a character's art on a
 * worker. PrepareCatArt marks the character in CatArtAsked, then its task loads the pictures and
 * builds the chain of each pose. The application and the task share one library, which CatArtOf
 * makes on first use.
 */
#include "app/cat_art_files.h"

#include "app/application.h"
#include "base/diagnostics.h"
#include "platform/files.h"
#include "platform/png_decoder.h"
#include "visualizer/visual_modes.h"

namespace velton {

catImageSource CatImagesFromFiles() {
  catImageSource s;
  s.read = [](const std::string& path, size_t limit) {
    return platform::ReadFileLimited(path, limit);
  };
  s.decode = [](std::string_view bytes, int maxSide) -> Result<catDecodedImage> {
    Result<platform::RGBAPixels> px = platform::DecodePNG(bytes, maxSide);
    if (!px.ok()) return {catDecodedImage{}, px.err};
    return {catDecodedImage{px.value.Width, px.value.Height, std::move(px.value.Bytes)}, NoError()};
  };
  return s;
}

std::shared_ptr<catLibrary> NewCatLibrary(const std::string& assetsFolder) {
  return std::make_shared<catLibrary>(assetsFolder, CatImagesFromFiles());
}

std::shared_ptr<catLibrary> CatArtOf(Application& app) {
  if (!app.CatArt) app.CatArt = NewCatLibrary(app.ExeDir + "/assets");
  return app.CatArt;
}

bool visualModeUsesCat(int mode) {
  return mode == kVisualModeDance || mode == kVisualModeAuto;
}

void PrepareCatArt(Application& app, const std::string& character) {
  const int c = catCharacterIndex(character);
  // Index 2 tests and sets the mask 4. The bit is set before the task runs and stays set if
  // loading fails, so a failed character is not tried again.
  if ((app.CatArtAsked & (1u << c)) != 0) return;
  app.CatArtAsked |= 1u << c;
  // CatArtOf is called here, on the calling thread, because it may write app.CatArt. The task
  // holds its own reference to the library.
  app.Workers.Go([lib = CatArtOf(app), ctx = app.Ctx, c] {
    if (ctx.Cancelled()) return;
    const Error err = loadCatCharacter(*lib, c);
    // One pose at a time, so shutdown waits for at most one mipmap chain.
    for (int pose = 0; pose < kCatPoses && !err; ++pose) {
      if (ctx.Cancelled()) return;
      catPoseChain(*lib, c, pose);
    }
    catPreload(*lib, c);  // only marks the character prepared: all is built
    Diag("visualizer cat %s %s", catCharacterLetter(c), err ? "failed" : "ready");
  });
}

}  // namespace velton
