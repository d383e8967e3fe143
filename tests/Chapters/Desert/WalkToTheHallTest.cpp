#include "tests/Chapters/Desert/DesertGameTestSupport.h"

namespace {

class WalkToTheHallTest : public DesertGameTest {};

TEST_F(WalkToTheHallTest, FromTheHubThroughTheHelicopterAndTheGeneratorIntoThePyramid) {
    ASSERT_NO_FATAL_FAILURE(WalkFromTheHubToTheHall());
    for (const auto& entry : world.Log().Entries()) EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.message;
}

}  // namespace
