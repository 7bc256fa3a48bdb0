// The turning record's motion: the record's angle and the tone arm's brief
// twitches, advanced by the turntable timer. Plain arithmetic on a test
// clock; the window only supplies the time.
#pragma once

#include <chrono>

namespace velton {

// A zero time point means unset.
struct recordMotion {
  using TimePoint = std::chrono::steady_clock::time_point;
  double RecordAngle = 0;  // degrees, kept across pauses
  TimePoint RecordLastTick{};
  double ArmAngle = 0;  // degrees
  TimePoint ArmTwitchStart{}, ArmNextTwitch{};
  int ArmTwitchCount = 0;  // never reset during the window's life
};

inline constexpr double kRecordDegreesPerSecond = 50;
inline constexpr double kRecordLongestStep = 0.25;  // seconds; a longer gap does not turn it
inline constexpr std::chrono::milliseconds kArmFirstWait{3200};
inline constexpr std::chrono::milliseconds kArmTwitchLength{160};
inline constexpr double kArmTwitchDegrees = 0.3;

// One tick at now: turn the record, then run the arm's schedule.
void advance(recordMotion& m, recordMotion::TimePoint now);
// The animation stopped: the arm comes to rest and the clock forgets the
// last tick; the record keeps its angle and the twitch count goes on.
void rest(recordMotion& m);

}  // namespace velton
