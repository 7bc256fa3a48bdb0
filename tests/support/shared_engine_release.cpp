// Every test program releases the shared engine after its last test, so that
// none of the engine's threads still runs when the process exits: the leak
// checker stops every thread at exit to scan its stack and thread-local
// data, and a thread caught idling in the engine could hand it a torn
// thread-local range and crash the check after the tests had passed.
#include <gtest/gtest.h>

#include "engine/media_fixtures.h"

namespace velton::testing {
namespace {

struct sharedEngineRelease : ::testing::Environment {
  void TearDown() override { ReleaseSharedTestEngine(); }
};

[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new sharedEngineRelease);

}  // namespace
}  // namespace velton::testing
