// The dancing cat's four characters and their six pose images. A library
// holds every character's images for the life of its owner: each character
// is loaded once (a failure is kept, never retried) and each pose's mipmap
// chain is built once, both from any thread, so the render worker can have
// a character prepared off its drawing path and draw from it afterwards.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "visualizer/visualizer_cat_mipmap.h"

namespace velton {

inline constexpr int kCatCharacters = 4;
inline constexpr int kCatPoses = 6;
inline constexpr int kCatCanvas = 1024;  // every pose image is this square

// Trimmed and upper-cased: exactly "B", "C" or "D" give 1, 2, 3; anything else 0.
int catCharacterIndex(std::string_view text);
// "A".."D" and the settings' labels ("A / Playful Beat", ...).
const char* catCharacterLetter(int character);
const char* catCharacterLabel(int character);
// "cat_idle", "cat_step_left", "cat_step_right", "cat_hands_up", "cat_jump", "cat_break".
const char* catPoseName(int pose);
// Below the assets folder: "dance-cat/cat_idle.png" for A,
// "dance-cats/B/cat_idle.png" for the others.
std::string catPosePath(int character, int pose);

enum class catArtState { missing, ready, failed };

// 8-bit R, G, B, A with straight alpha, rows top-down.
struct catDecodedImage {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Bytes;
};

// How the pose files reach the drawing code, which makes no system call of
// its own: the owner hands in the platform's file reader and PNG decoder.
struct catImageSource {
  // The whole file, refused past limit bytes.
  std::function<Result<std::string>(const std::string& path, size_t limit)> read;
  // A picture wider or higher than maxSide is refused before decoding.
  std::function<Result<catDecodedImage>(std::string_view bytes, int maxSide)> decode;
};

struct catLibrary {
  // The folder that holds dance-cat/ and dance-cats/ (the executable's assets).
  std::string folder;
  catImageSource source;

  struct character {
    std::once_flag loaded;
    Error err;
    std::atomic<catArtState> state{catArtState::missing};
    // Every chain is built (catPreload has run to its end).
    std::atomic<bool> prepared{false};
    // Level 0 is the decoded pose; the smaller levels come on first use.
    std::array<std::once_flag, kCatPoses> mipped;
    std::array<std::vector<catImage>, kCatPoses> chains;
  };
  std::array<character, kCatCharacters> characters;

  catLibrary(std::string assetsFolder, catImageSource from)
      : folder(std::move(assetsFolder)), source(std::move(from)) {}
};

// Loads the character's six images on first call; later calls return the
// stored result. Errors: character A: a read error unchanged, "cat pose
// NAME: ERROR" for a picture that does not decode, "cat pose NAME: invalid
// canvas" for a size other than 1024 x 1024; characters B to D: "cat PATH:
// ERROR" for read and decode errors, "cat PATH: expected HD1024 canvas" for
// a wrong size. The first failure ends the loading.
Error loadCatCharacter(catLibrary& lib, int character);
Error loadCatCharacter(catLibrary& lib, std::string_view text);
Error loadCatImages(catLibrary& lib);  // character A

// Whether the character is loaded, failed, or not tried yet. Never blocks.
catArtState catCharacterState(const catLibrary& lib, int character);

// The pose's mipmap chain, built on first use; the character must be loaded.
// An out-of-range pose gives the idle pose's chain.
const std::vector<catImage>& catPoseChain(catLibrary& lib, int character, int pose);

// Loads the character and builds all its chains: the work a frame would
// otherwise do on first use, for a task off the drawing path. Returns the
// load result.
Error catPreload(catLibrary& lib, int character);
// Whether catPreload has built every chain of the character. Never blocks.
bool catCharacterPrepared(const catLibrary& lib, int character);

}  // namespace velton
