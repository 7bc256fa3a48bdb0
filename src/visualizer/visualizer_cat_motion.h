// The dancing cat's motion: a choreography driven by the rhythm notes and the
// loudness picks the pose, turns the cat around with a paper-card flip, makes
// it jump, and moves two damped springs that squash it on hits and sway it
// to the beat. Pure arithmetic on a state record; time comes in as steps.
#pragma once

#include "visualizer/visual_frame.h"
#include "visualizer/visual_rhythm_notes.h"

namespace velton {

inline constexpr int kCatPoseSequence[6] = {1, 2, 3, 1, 5, 1};

// Where and how the pose image is drawn: feet position, on-screen height of
// the whole 1024 canvas, scales, lean and bend of the body, squash and shade.
struct catSpriteTransform {
  double x = 0, y = 0, size = 0, scaleX = 0, scaleY = 0, lean = 0, bend = 0, squash = 0, shade = 0;
};

struct catSpringStep {
  double x = 0, v = 0;
};

// The exact step of an underdamped spring toward target; stable for any dt.
catSpringStep catSpring(double x, double v, double target, double omega, double zeta, double dt);

// Horizontal scale of the card flip at t in 0..1: from 1 to nearly edge-on,
// then from edge-on to mirrored.
double catPaperFold(double t);

// The zero value (active false) is the cleared state: the next update resets.
struct catChoreography {
  bool active = false;
  double elapsed = 0;
  double beatPhase = 0;
  double beatPeriod = 0;
  double energy = 0;
  double motion = 0;
  int pose = 0;
  int beatCount = 0;
  int poseCycle = 0;
  double lastMS = 0;
  double lastNoteMS = 0;
  double lastBeatNoteMS = 0;
  double squash = 0;
  double squashVelocity = 0;
  double lean = 0;
  double leanVelocity = 0;
  double hitAt = 0;
  double hitPower = 0;
  double facing = 0;
  double lastTurnAt = 0;
  double lastPoseChange = 0;
  double turnProgress = 0;
  bool turning = false;
  bool turnPassed = false;
  int nextPose = 0;
  double jumpAt = 0;
  double lastJumpAt = 0;
  double jumpPower = 0;
  bool jumpLanded = false;

  // The state after a reset at media time ms.
  void reset(double ms);
  // One render step of dt seconds at the frame's loudness and the notes due.
  void update(bool reduced, double dt, const VisualFrame& frame, const VisualRhythmNotes& notes);
  catSpriteTransform softTransform(double W, double H) const;
};

}  // namespace velton
