// The fullscreen video window's overlays on the headless windows: the
// pointer over them reaches the owner at the owner's coordinates, their
// controls act through the owner's fullscreen hit test, and painting them
// leaves the owner's hits as its own last paint left them.
#include <gtest/gtest.h>

#include "app/overlay_proc.h"
#include "app/window_proc.h"
#include "player_fixture.h"

namespace velton {
namespace {

struct OverlayProcTest : PlayerFixture {
  void SetUp() override {
    withoutEngine();
    headless::SetScreen({1366, 768, 1});
    ASSERT_TRUE(start());
    v = NewWindow(app(), MediaKind::Video, 0);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->BottomOverlay, 0u);
    ASSERT_NE(v->TopOverlay, 0u);
  }
  intptr_t to(WindowHandle h, EventType type, double x, double y) {
    Event e = MakeEvent(type);
    e.point = PointF{x, y};
    return HandleWindowEvent(h, e);
  }
  void click(WindowHandle h, double x, double y) {
    to(h, EventType::MouseDown, x, y);
    to(h, EventType::MouseUp, x, y);
  }
  Window* v = nullptr;
};

TEST_F(OverlayProcTest, TheBottomOverlaysControlsActForTheOwnerAndItsPaintAddsNoHits) {
  const auto* rec = headless::Find(v->Hwnd);
  const std::vector<int> before{rec->Spec.X, rec->Spec.Y, rec->Spec.Width, rec->Spec.Height};
  FullscreenToggle(app(), *v);
  ASSERT_TRUE(v->Fullscreen);
  EXPECT_FALSE(headless::Find(v->BottomOverlay)->Visible);

  // The pointer at the bottom edge of the window brings the overlay up.
  to(v->Hwnd, EventType::MouseMove, 683, 760);
  EXPECT_TRUE(v->BottomControlsVisible);
  const auto* bottom = headless::Find(v->BottomOverlay);
  EXPECT_TRUE(bottom->Visible);
  EXPECT_EQ(bottom->Spec.Y, 618);
  EXPECT_EQ(bottom->Spec.Height, 150);

  // Over the overlay's fullscreen button (W - 62, 67, 34, 34) in its own
  // coordinates: the owner hovers it and shows the hand.
  to(v->BottomOverlay, EventType::MouseMove, 1366 - 62 + 17, 67 + 17);
  EXPECT_EQ(v->Hover, "fullscreen");
  EXPECT_EQ(to(v->BottomOverlay, EventType::SetCursor, 1366 - 62 + 17, 67 + 17), kCursorHand);

  // The owner's hits are those of its own paint, before and after the overlay paints.
  int width = 0, height = 0;
  headless::Paint(v->Hwnd, width, height);
  const size_t hits = v->Hits.size();
  const auto overlay = headless::Paint(v->BottomOverlay, width, height);
  EXPECT_EQ(width, 1366);
  EXPECT_EQ(height, 150);
  EXPECT_EQ(v->Hits.size(), hits);
  EXPECT_EQ(app().Overlays.at(v->BottomOverlay).Back.Width, 1366);

  // Its click leaves fullscreen, back to the same place.
  click(v->BottomOverlay, 1366 - 62 + 17, 67 + 17);
  EXPECT_FALSE(v->Fullscreen);
  EXPECT_EQ((std::vector<int>{rec->Spec.X, rec->Spec.Y, rec->Spec.Width, rec->Spec.Height}),
            before);
  EXPECT_FALSE(headless::Find(v->BottomOverlay)->Visible);
}

TEST_F(OverlayProcTest, TheTopOverlaysButtonsAreTheTitleBarsInFullscreen) {
  FullscreenToggle(app(), *v);
  to(v->Hwnd, EventType::MouseMove, 683, 10);
  ASSERT_TRUE(v->TopControlsVisible);
  EXPECT_TRUE(headless::Find(v->TopOverlay)->Visible);
  int width = 0, height = 0;
  EXPECT_FALSE(headless::Paint(v->TopOverlay, width, height).empty());
  EXPECT_EQ(height, 54);
  // "max" (w - 98, 8, 40, 36) leaves fullscreen.
  click(v->TopOverlay, 1366 - 98 + 20, 8 + 18);
  EXPECT_FALSE(v->Fullscreen);
}

TEST_F(OverlayProcTest, WithControlsHiddenAPressOnThePictureTogglesAndNoOverlayIsShown) {
  FullscreenToggle(app(), *v);
  to(v->Hwnd, EventType::MouseMove, 683, 384);
  EXPECT_TRUE(v->ControlsHidden);
  EXPECT_FALSE(headless::Find(v->TopOverlay)->Visible);
  EXPECT_FALSE(headless::Find(v->BottomOverlay)->Visible);
  EXPECT_EQ(to(v->Hwnd, EventType::SetCursor, 683, 384), kCursorNone);
  // Nothing is dragged or focused by that press; it toggles playback only.
  to(v->Hwnd, EventType::MouseDown, 683, 384);
  EXPECT_TRUE(v->Dragging.empty());
  // Destroying an overlay forgets it.
  to(v->BottomOverlay, EventType::Destroy, 0, 0);
  EXPECT_EQ(app().Overlays.count(v->BottomOverlay), 0u);
}

}  // namespace
}  // namespace velton
