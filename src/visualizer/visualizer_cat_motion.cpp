/*
 * Each update takes notes newer than the last one seen, turns them into spring kicks, turns and
 * jumps, then advances the turn, the landing and both springs by one step. softTransform only
 * reads the resulting state, so it belongs after update. Note ages and beat intervals are measured
 * in media time, while turns, jumps and their cooldowns run on elapsed, the sum of the clamped
 * steps.
 */
#include "visualizer/visualizer_cat_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "visualizer/visualizer_clock.h"

namespace velton {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurnSeconds = 0.64;
constexpr double kJumpSeconds = 0.58;  // from take-off to landing
constexpr double kEdgeOn = 0.028;      // the card never gets thinner than this

// Expects s in 0..1. Slope and curvature are zero at both ends, so a fold starts and stops without
// a jerk; 0.5 maps to 0.5.
double smootherstep(double s) {
  return s * s * s * (s * (6 * s - 15) + 10);
}

// Moves value toward target by the fraction a first-order lag of the given
// rate covers in dt.
double approach(double value, double target, double rate, double dt) {
  // The exponential makes two half steps equal one full step, so the result does not depend on the
  // frame rate.
  return value + (target - value) * (1 - std::exp(-rate * dt));
}

}  // namespace

// Needs omega above 0 and zeta below 1, otherwise wd is zero or NaN and the divisions break down.
catSpringStep catSpring(double x, double v, double target, double omega, double zeta, double dt) {
  if (!(dt > 0)) return {x, v};
  const double d = x - target;
  const double zw = zeta * omega;
  const double wd = omega * std::sqrt(1 - zeta * zeta);
  const double k = std::exp(-zw * dt);
  const double s = std::sin(wd * dt), c = std::cos(wd * dt);
  return {target + k * (((d * zw + v) / wd) * s + d * c),
          k * (v * c - ((omega * omega * d + zw * v) / wd) * s)};
}

double catPaperFold(double t) {
  if (t < 0.44) return std::max(kEdgeOn, std::cos(smootherstep(t / 0.44) * kPi / 2));
  // The sign flips at 0.5 while the card is at its thinnest, which hides the mirroring.
  if (t <= 0.56) return t < 0.5 ? kEdgeOn : -kEdgeOn;
  const double s = std::clamp((t - 0.56) / 0.44, 0.0, 1.0);
  return -std::max(kEdgeOn, std::sin(smootherstep(s) * kPi / 2));
}

void catChoreography::reset(double ms) {
  *this = catChoreography{};
  active = true;
  beatPeriod = 0.5;
  motion = 1;
  pose = 1;
  lastMS = ms;
  // One less than ms, so a note stamped exactly at the reset time still counts as new.
  lastNoteMS = ms - 1;
  lastBeatNoteMS = -1;
  hitAt = -10;
  facing = 1;
  nextPose = 1;
  jumpAt = -10;
  // Far enough back that the jump cooldown has already passed, whereas lastTurnAt stays 0 and the
  // first turn must wait 4.5 s.
  lastJumpAt = -10;
  jumpLanded = true;
}

void catChoreography::update(bool reduced, double dt, const VisualFrame& frame,
                             const VisualRhythmNotes& notes) {
  double rate = visualClockRate(notes.Rate);
  double t = notes.MS;
  if (!(notes.Rate > 0)) {
    rate = 1;
    t = frame.MS;
  }
  // A seek or a gap in time starts the dance over.
  if (!active || t < lastMS - 100 || t - lastMS > 1500 * rate) reset(t);
  lastMS = t;

  dt = std::clamp(dt, 0.0, 0.1);
  // std::clamp lets NaN through, and one NaN step would spoil elapsed and the springs for good.
  if (std::isnan(dt)) dt = 0;
  elapsed += dt;

  const double loud = std::clamp(5.0 * frame.RMS, 0.0, 1.0);
  energy = approach(energy, loud, loud > energy ? 8 : 5, dt);
  if (energy < 0.00001) energy = 0;
  motion = approach(motion, reduced ? 0.18 : 1.0, 12, dt);

  const int count = std::clamp(notes.Count, 0, kVisualRhythmNotesMax);
  for (int i = 0; i < count; ++i) {
    const double n = notes.Items[i].MS;
    // Future notes leave lastNoteMS alone and are met again later. Notes must come in ascending
    // time, since one older than the last seen is dropped.
    if (n > t || n <= lastNoteMS) continue;
    lastNoteMS = n;
    // A note heard too long ago gets no reaction, nor does one in silence.
    if ((t - n) / rate > 180 || frame.RMS <= 0.00003f) continue;
    const double s = std::clamp(notes.Items[i].Strength, 0.0, 1.0);
    const double power = std::clamp(s * notes.Volume, 0.0, 1.3);
    if (!(s >= 0.18 && power > 0)) continue;

    if (lastBeatNoteMS >= 0) {
      // Dividing by rate gives real seconds: notes 600 ms apart at rate 1 move a period of 0.5 to
      // 0.52.
      const double interval = (n - lastBeatNoteMS) / rate / 1000;
      if (interval >= 0.24 && interval <= 1.2)
        beatPeriod = 0.8 * beatPeriod + 0.2 * std::clamp(interval, 0.3, 0.85);
    }
    lastBeatNoteMS = n;
    beatCount += 1;

    // The kick goes into velocity, not position, so the squash builds smoothly and close hits add
    // up.
    squashVelocity += 3.5 * power * motion;
    hitAt = elapsed;
    hitPower = power;

    if (!reduced && !turning && s >= 0.7 && elapsed - lastTurnAt >= 4.5) {
      turning = true;
      turnPassed = false;
      turnProgress = 0;
      lastTurnAt = elapsed;
      // Most turns keep the pose; only after 12 s without a change does the cycle advance.
      nextPose = pose;
      if (elapsed - lastPoseChange >= 12) {
        poseCycle = (poseCycle + 1) % 6;
        nextPose = kCatPoseSequence[poseCycle];
      }
    }
    // Tested after the turn, so a note that has just started one cannot also start a jump.
    if (!reduced && !turning && s >= 0.85 && beatCount % 8 == 0 && elapsed - lastJumpAt >= 3.5) {
      jumpAt = lastJumpAt = elapsed;
      jumpPower = power;
      jumpLanded = false;
    }
  }

  if (turning) {
    double f = turnProgress + dt / kTurnSeconds;
    if (!turnPassed && f >= 0.5) {
      turnPassed = true;
      if (nextPose != pose) {
        pose = nextPose;
        lastPoseChange = elapsed;
      }
      // The midpoint frame is shown exactly edge-on, where the pose changes.
      f = 0.5;
    }
    turnProgress = std::min(1.0, f);
    // The fold ends at -1, so flipping facing here keeps the drawn scale unchanged once turning is
    // off.
    if (f >= 1) {
      turning = false;
      facing = -facing;
    }
  }

  if (!jumpLanded && elapsed - jumpAt >= kJumpSeconds) {
    squashVelocity += 3 * jumpPower * motion;
    hitAt = elapsed;
    hitPower = jumpPower;
    jumpLanded = true;
  }

  // Phase is accumulated, so a new beatPeriod changes the speed without making the sway jump.
  beatPhase += dt / beatPeriod;

  const catSpringStep sq = catSpring(squash, squashVelocity, 0, 18, 0.65, dt);
  squash = sq.x;
  squashVelocity = sq.v;
  if (squash > 0.23) {
    squash = 0.23;
    // Dropping the outward velocity lets the spring return at once instead of pressing against the
    // limit.
    squashVelocity = std::min(0.0, squashVelocity);
  }
  squash = std::max(-0.075, squash);

  // Sways left and right once per two beats.
  const catSpringStep ln = catSpring(
      lean, leanVelocity, 0.1 * std::sin(kPi * beatPhase) * energy * motion, 13, 0.78, dt);
  lean = ln.x;
  leanVelocity = ln.v;
}

catSpriteTransform catChoreography::softTransform(double W, double H) const {
  const double size = std::min(0.76 * H, 0.84 * W);
  // A pulse on every beat plus the hit spring.
  const double sq = std::clamp(
      0.025 * energy * motion * (0.5 - 0.5 * std::cos(2 * kPi * beatPhase)) + squash, -0.08, 0.25);
  double sx = facing;
  if (turning) sx *= catPaperFold(turnProgress);
  double lift = 0;
  const double a = elapsed - jumpAt;
  if (a > 0.1 && a < kJumpSeconds) {
    // Lift begins 0.1 s after the trigger, peaks at 0.34 s and is back to zero at kJumpSeconds.
    const double s = std::sin((a - 0.1) / 0.48 * kPi);
    lift = s * s * size * 0.095 * jumpPower * motion;
  }
  catSpriteTransform r;
  r.x = 0.5 * W;
  r.y = 0.86 * H - lift;
  r.size = size;
  r.scaleX = sx / std::sqrt(1 - sq);
  r.scaleY = 1 - sq;  // area preserving
  r.lean = lean;
  r.bend = -0.017 * leanVelocity;
  r.squash = sq;
  r.shade = 0.26 * std::abs(sx) + 0.74;  // darker while edge-on
  return r;
}

}  // namespace velton
