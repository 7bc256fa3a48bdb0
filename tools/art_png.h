// Writing the art the tools draw with the player's painter: square PNG
// pictures drawn in a frame of their own units.
#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "render/painter.h"

namespace velton::art {

// Draws a picture side pixels square, whose drawing spans units window
// units, and writes it as a PNG file; false (and a line on stderr) on failure.
inline bool drawPNG(void (*draw)(Painter&), int side, double units, const std::string& path) {
  paintBacking b;
  if (!ensure(b, side, side)) return false;
  Painter p = painterOnBacking(b, nullptr, Rect{}, side / units);
  draw(p);
  Finish(p);
  if (WriteBackingPNG(b, path)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

struct Picture {
  const char* Name;
  void (*Draw)(Painter&);
};

// Writes each picture as FOLDER/NAME.png, making the folder; how many failed.
inline int writePictures(const std::string& folder, std::initializer_list<Picture> pictures,
                         int side, double units) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int failed = 0;
  for (const Picture& picture : pictures) {
    if (!drawPNG(picture.Draw, side, units, folder + "/" + picture.Name + ".png")) ++failed;
  }
  return failed;
}

}  // namespace velton::art
