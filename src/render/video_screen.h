// The video window's screen: the black area the engine's picture is laid
// over, the empty state, the set-up card and the control bar under the
// picture; and the bottom overlay that carries the same controls over the
// picture in fullscreen.
#pragma once

#include <string>

#include "render/painter.h"

namespace velton {

struct Application;
struct Window;

// Where the controls of the control bar go in a client of width x height
// units (window not in fullscreen). Computed apart from drawing so that the
// pointer and the tests can see the same boxes.
struct VideoBarLayout {
  Box Area;  // the picture: the video host is placed over it
  Box Name, Times, Seek, Transport, Queue, Stop, Volume, Rate, Fullscreen, Footer;
};
VideoBarLayout videoBarLayout(double width, double height, bool fullscreen);

// The bottom overlay's controls in an overlay of width x height units.
struct VideoOverlayLayout {
  Box Name, Times, Seek, Transport, Queue, Stop, Volume, Rate, Fullscreen, Footer;
};
VideoOverlayLayout videoOverlayLayout(double width, double height);

// The screen below the title bar (full paint); in fullscreen only the black area.
void Video(Painter& p, Application& app, Window& w, double width, double height);
// The bottom overlay's content.
void VideoOverlay(Painter& p, Application& app, Window& w, double width, double height);

// The picture area of a client W x H units: the whole client in fullscreen.
Box videoArea(double W, double H, bool fullscreen);

namespace video_texts {
inline constexpr const char* kNoFile = "ファイルを開いて再生";
inline constexpr const char* kTagline = "映像を、美しい時間に。";
inline constexpr const char* kDropHint = "動画をドロップするか、ファイルを開いてください";
inline constexpr const char* kQueueTip = "再生中の動画リスト";
inline constexpr const char* kStopTip = "停止して先頭へ";
inline constexpr const char* kFullscreenTip = "全画面  ";
inline constexpr const char* kLeaveFullscreenTip = "全画面を終了  ";
}  // namespace video_texts

}  // namespace velton
