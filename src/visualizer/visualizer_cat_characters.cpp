/*
 * Takes each pose file through reading, decoding, a size check and premultiplication into level 0
 * of that pose's chain. loadCatCharacter does this pose by pose under a once flag and then
 * publishes the state. catPoseChain expands a ready pose into its mipmaps under a flag of its own,
 * and catPreload runs both steps before it sets prepared. The release stores pair with the acquire
 * loads, so a thread that sees ready or prepared also sees the images written before it.
 */
#include "visualizer/visualizer_cat_characters.h"

#include <algorithm>

#include "base/strings.h"

namespace velton {

namespace {

// The letters are also folder names in catPosePath, so changing one changes where its files are
// looked for.
constexpr const char* kLetters[kCatCharacters] = {"A", "B", "C", "D"};
constexpr const char* kLabels[kCatCharacters] = {"A / Playful Beat", "B / Street Groove",
                                                 "C / Fluffy Party", "D / Neon Future"};
constexpr const char* kPoses[kCatPoses] = {"cat_idle",     "cat_step_left", "cat_step_right",
                                           "cat_hands_up", "cat_jump",      "cat_break"};
// A pose file is a few hundred kilobytes; anything far larger is not one.
constexpr size_t kMaxFileBytes = 32u << 20;
// 4 * 1024 = 4096: a picture of the wrong size but within this limit can still decode and then
// gets the canvas error in loadPose.
constexpr int kMaxDecodeSide = 4 * kCatCanvas;

// Out of range falls back to character 0, not to the nearest: 7 gives 0, not 3.
int clampCharacter(int c) {
  return c >= 0 && c < kCatCharacters ? c : 0;
}

// Straight RGBA to premultiplied, rounded.
catImage premultiplied(catDecodedImage& px) {
  catImage img;
  img.w = px.Width;
  img.h = px.Height;
  // The bytes are moved, not copied, so the caller must not read the decoded pixels afterwards.
  img.rgba = std::move(px.Bytes);
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    const int a = img.rgba[i + 3];
    if (a == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 0 clears
    // the colour, so hidden colour cannot bleed into the filtered levels.
    for (int c = 0; c < 3; ++c)
      img.rgba[i + c] = static_cast<uint8_t>((img.rgba[i + c] * a + 127) / 255);
  }
  return img;
}

Error loadPose(catLibrary& lib, int character, int pose) {
  const std::string rel = catPosePath(character, pose);
  const bool first = character == 0;
  if (!lib.source.read || !lib.source.decode) return MakeError("cat " + rel + ": no image reader");
  Result<std::string> bytes = lib.source.read(lib.folder + "/" + rel, kMaxFileBytes);
  if (!bytes.ok()) return first ? bytes.err : MakeError("cat " + rel + ": " + bytes.err.text);
  Result<catDecodedImage> px = lib.source.decode(bytes.value, kMaxDecodeSide);
  if (!px.ok())
    return MakeError(first ? "cat pose " + std::string(kPoses[pose]) + ": " + px.err.text
                           : "cat " + rel + ": " + px.err.text);
  if (px.value.Width != kCatCanvas || px.value.Height != kCatCanvas)
    return MakeError(first ? "cat pose " + std::string(kPoses[pose]) + ": invalid canvas"
                           : "cat " + rel + ": expected HD1024 canvas");
  // Exactly one level is stored here; catPoseChain later uses it as the base of the full chain.
  lib.characters[character].chains[pose].assign(1, premultiplied(px.value));
  return NoError();
}

}  // namespace

int catCharacterIndex(std::string_view text) {
  const std::string t = ToUpperASCII(TrimSpace(text));
  if (t == "B") return 1;
  if (t == "C") return 2;
  if (t == "D") return 3;
  return 0;
}

const char* catCharacterLetter(int character) {
  return kLetters[clampCharacter(character)];
}

const char* catCharacterLabel(int character) {
  return kLabels[clampCharacter(character)];
}

const char* catPoseName(int pose) {
  return kPoses[pose >= 0 && pose < kCatPoses ? pose : 0];
}

std::string catPosePath(int character, int pose) {
  character = clampCharacter(character);
  const std::string name = std::string(catPoseName(pose)) + ".png";
  if (character == 0) return "dance-cat/" + name;
  return std::string("dance-cats/") + kLetters[character] + "/" + name;
}

Error loadCatCharacter(catLibrary& lib, int character) {
  character = clampCharacter(character);
  catLibrary::character& ch = lib.characters[character];
  // Concurrent callers wait here until the first has finished. The error is written only inside
  // this block, so it can be read below without a lock.
  std::call_once(ch.loaded, [&] {
    for (int pose = 0; pose < kCatPoses; ++pose) {
      ch.err = loadPose(lib, character, pose);
      if (ch.err) {
        // Drops the poses loaded before the failing one: if pose 3 fails, chains 0 to 2 are
        // emptied again.
        for (auto& chain : ch.chains)
          chain.clear();
        break;
      }
    }
    ch.state.store(ch.err ? catArtState::failed : catArtState::ready, std::memory_order_release);
  });
  return ch.err;
}

Error loadCatCharacter(catLibrary& lib, std::string_view text) {
  return loadCatCharacter(lib, catCharacterIndex(text));
}

Error loadCatImages(catLibrary& lib) {
  return loadCatCharacter(lib, 0);
}

catArtState catCharacterState(const catLibrary& lib, int character) {
  return lib.characters[clampCharacter(character)].state.load(std::memory_order_acquire);
}

const std::vector<catImage>& catPoseChain(catLibrary& lib, int character, int pose) {
  static const std::vector<catImage> kNone;
  catLibrary::character& ch = lib.characters[clampCharacter(character)];
  // Besides giving callers an empty chain to test for, this keeps front() below from running on a
  // chain that was never filled.
  if (ch.state.load(std::memory_order_acquire) != catArtState::ready) return kNone;
  if (pose < 0 || pose >= kCatPoses) pose = 0;
  std::vector<catImage>& chain = ch.chains[pose];
  // The base is moved out before the result replaces the vector's contents; the vector itself
  // stays in the library, so the returned reference remains valid.
  std::call_once(ch.mipped[pose], [&] { chain = catMipChain(std::move(chain.front())); });
  return chain;
}

Error catPreload(catLibrary& lib, int character) {
  character = clampCharacter(character);
  const Error err = loadCatCharacter(lib, character);
  if (!err) {
    for (int pose = 0; pose < kCatPoses; ++pose)
      catPoseChain(lib, character, pose);
    // Stored only after the loop, and not at all for a failed character, which catFrameReady
    // recognises by its state instead.
    lib.characters[character].prepared.store(true, std::memory_order_release);
  }
  return err;
}

bool catCharacterPrepared(const catLibrary& lib, int character) {
  return lib.characters[clampCharacter(character)].prepared.load(std::memory_order_acquire);
}

}  // namespace velton
