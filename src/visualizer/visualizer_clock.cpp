#include "visualizer/visualizer_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "visualizer/vis_math.h"

namespace velton {

namespace {

constexpr auto kMaxAge = std::chrono::milliseconds(1500);
constexpr double kMaxAgeS = 1.5;
constexpr double kMaxSlew = 0.06;

bool unset(TimePoint t) {
  return t == TimePoint{};
}

// Whole seconds plus the nanosecond remainder, so long uptimes keep
// nanosecond precision in the fraction.
double seconds(std::chrono::steady_clock::duration d) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d);
  const auto whole = ns / std::chrono::seconds(1);
  const auto rest = ns % std::chrono::seconds(1);
  return static_cast<double>(whole) + static_cast<double>(rest.count()) / 1e9;
}

}  // namespace

double visualInput::position(TimePoint now) const {
  double p = Position;
  if (State == 3 && !unset(SyncAt)) {
    // The raw rate on purpose: this guess follows the player as reported.
    p += visClamp(seconds(now - SyncAt), 0, 0.5) * Rate * 1000;
  }
  if (Length > 0) p = std::min(p, Length);
  return std::max(0.0, p);
}

double visualClockRate(double rate) {
  if (!std::isfinite(rate) || rate <= 0) return 1;
  return visClamp(rate, 0.25, 3);
}

double visualPlaybackClock::position(TimePoint now) {
  if (!initialized) return 0;
  if (now <= last) return positionMS;
  const TimePoint limit = progressAt + kMaxAge;
  const TimePoint t = std::min(now, limit);
  if (state == 3 && t > last) {
    const double dt = seconds(t - last);
    // Aim to absorb the error in about 0.8 s of playback, and follow that
    // aim with a 0.2 s time constant so the speed itself never steps.
    const double target = visClamp(phaseMS / (800 * rate), -kMaxSlew, kMaxSlew);
    const double s0 = slew;
    const double s1 = s0 + (target - s0) * (1 - std::exp(-dt / 0.2));
    slew = s1;
    const double adv = 1000 * dt * rate;
    // Trapezoid over the step: what is paid out of phaseMS is exactly what
    // the position gains beyond nominal speed.
    const double corr = (s0 + s1) / 2 * adv;
    positionMS += adv + corr;
    phaseMS -= corr;
  }
  // now, not t: time spent held at the limit must not be caught up later.
  last = now;
  if (length > 0) positionMS = std::min(positionMS, length);
  return std::max(0.0, positionMS);
}

bool visualPlaybackClock::observe(TimePoint now, const visualInput& in) {
  const double r = visualClockRate(in.Rate);
  TimePoint s = in.SyncAt;
  if (unset(s) || s > now) s = now;
  if (!std::isfinite(in.Position)) return false;
  const double p = std::max(0.0, in.Position);
  const double age = std::min(seconds(now - s), kMaxAgeS);

  // Playback starting from anything but pause (opening, stopped, ended) has
  // no continuity with what the clock showed.
  const bool restart = !initialized || in.Generation != generation || in.SeekSerial != seekSerial ||
                       (in.State == 3 && state != 3 && state != 4);
  if (restart) {
    *this = visualPlaybackClock{};
    initialized = true;
    generation = in.Generation;
    seekSerial = in.SeekSerial;
    state = in.State;
    length = in.Length;
    rate = r;
    positionMS = in.State == 3 ? p + age * 1000 * r : p;
    if (length > 0) positionMS = std::min(positionMS, length);
    last = now;
    observedAt = s;
    progressAt = s;
    rawMS = p;
    return true;
  }

  position(now);
  const int prev = state;
  state = in.State;
  rate = r;
  length = in.Length;

  if (in.State != 3) {
    phaseMS = 0;
    slew = 0;
    // Paused keeps the position the clock had reached, so resuming does not
    // jump back to a report that was already a little stale.
    if (in.State != 4) positionMS = p;
    observedAt = s;
    rawMS = p;
    progressAt = s;
    return false;
  }

  if (prev != 3) {
    progressAt = s;
    observedAt = TimePoint{};
  }
  if (!unset(observedAt) && s <= observedAt) return false;
  const double dObs =
      unset(observedAt) ? std::numeric_limits<double>::infinity() : seconds(s - observedAt);
  observedAt = s;
  // The same position again while playing is not progress: progressAt stays,
  // so the clock stops 1.5 s later if the player stays stuck.
  if (p == rawMS && prev == 3) return false;
  rawMS = p;
  progressAt = s;

  const double expected = p + age * 1000 * r;
  const double error = expected - positionMS;
  // Low-pass with a 0.55 s time constant; one report counts for at most
  // 0.5 s so a report after a long gap cannot take over entirely.
  const double k = std::exp(-std::min(dObs, 0.5) / 0.55);
  phaseMS += (1 - k) * (error - phaseMS);
  phaseMS = visClamp(phaseMS, -2000 * r, 2000 * r);
  return false;
}

}  // namespace velton
