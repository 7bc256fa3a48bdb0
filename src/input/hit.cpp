/*
 * Finds the control under a point, either among the regions painting registered, where the last
 * one wins, or among fixed rectangles computed from the fullscreen window's size, where the first
 * one wins.
 */
#include "input/hit.h"

namespace velton {

std::optional<Hit> HitAt(const std::vector<Hit>& hits, double x, double y) {
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->Area.Contains(x, y)) return *it;
  }
  return std::nullopt;
}

std::string HitTest(const std::vector<Hit>& hits, double x, double y) {
  std::optional<Hit> h = HitAt(hits, x, y);
  return h ? h->ID : std::string();
}

namespace {

// Searches in the opposite direction to HitAt. In a window 400 wide "previous" spans 76 to 118 and
// "stop" 58 to 92; where they overlap, "previous" is found because it is listed earlier.
std::optional<Hit> firstContaining(const std::vector<Hit>& hits, double x, double y) {
  for (const Hit& h : hits) {
    if (h.Area.Contains(x, y)) return h;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Hit> FullscreenHitTest(const FullscreenControls& c, double x, double y) {
  const double w = c.Width, h = c.Height;
  if (c.Top && y <= 54) {
    const std::vector<Hit> top = {
        {"open", {w - 258, 8, 36, 36}, "ファイルを開く  Ctrl+O"},
        {"settings", {w - 214, 8, 36, 36}, "設定  Ctrl+,"},
        {"min", {w - 142, 8, 40, 36}, "最小化"},
        {"max", {w - 98, 8, 40, 36}, "全画面を終了"},
        {"close", {w - 54, 8, 42, 36}, "閉じる"},
    };
    if (auto hit = firstContaining(top, x, y)) return hit;
  }
  // The bottom overlay is the lowest 150 units: at a height of 1080 it starts at 930, and the seek
  // bar covers 959 to 981.
  const double b = h - 150;
  if (!c.Bottom || y < b) return std::nullopt;
  const double m = 0.42 * w;  // the middle of the transport
  const std::vector<Hit> bottom = {
      {"seek", {16, b + 29, w - 32, 22}, "クリック・ドラッグして再生位置を変更"},
      {"toggle", {m - 28, b + 55, 56, 56}, "再生 / 一時停止"},
      {"previous", {m - 92, b + 61, 42, 44}, "前の動画"},
      {"next", {m + 50, b + 61, 42, 44}, "次の動画"},
      {"videoqueue", {16, b + 67, 34, 34}, "再生中の動画リスト"},
      {"stop", {58, b + 67, 34, 34}, "停止して先頭へ"},
      {"mute", {w - 306, b + 69, 30, 30}, "ミュート"},
      {"volume", {w - 268, b + 73, 86, 22}, "クリック・ドラッグで音量調整"},
      {"rate", {w - 128, b + 69, 52, 30}, "再生速度"},
      {"fullscreen", {w - 62, b + 67, 34, 34}, "全画面を終了"},
  };
  return firstContaining(bottom, x, y);
}

}  // namespace velton
