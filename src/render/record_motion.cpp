#include "render/record_motion.h"

#include <cmath>

namespace velton {

void advance(recordMotion& m, recordMotion::TimePoint now) {
  using namespace std::chrono;
  const recordMotion::TimePoint unset{};
  if (m.RecordLastTick != unset) {
    const double dt = duration<double>(now - m.RecordLastTick).count();
    // After a stall the record carries on where it was instead of jumping.
    if (dt > 0 && dt < kRecordLongestStep) {
      m.RecordAngle = std::fmod(m.RecordAngle + kRecordDegreesPerSecond * dt, 360.0);
    }
  }
  m.RecordLastTick = now;
  if (m.ArmNextTwitch == unset) m.ArmNextTwitch = now + kArmFirstWait;
  if (m.ArmTwitchStart != unset) {
    const auto e = now - m.ArmTwitchStart;
    if (e < kArmTwitchLength) {
      const double f = duration<double>(e) / duration<double>(kArmTwitchLength);
      m.ArmAngle = kArmTwitchDegrees * std::sin(M_PI * f);
    } else {
      m.ArmAngle = 0;
      m.ArmTwitchStart = unset;
      ++m.ArmTwitchCount;
      // The gaps wander between 3.0 and 5.2 s so that the twitches never
      // fall into a beat.
      m.ArmNextTwitch =
          now + milliseconds(3000 + static_cast<long long>(m.ArmTwitchCount) * 700 % 2200);
    }
  } else if (now >= m.ArmNextTwitch) {
    m.ArmTwitchStart = now;  // it shows from the next tick
  }
}

void rest(recordMotion& m) {
  m.RecordLastTick = {};
  m.ArmAngle = 0;
  m.ArmTwitchStart = {};
  m.ArmNextTwitch = {};
}

}  // namespace velton
