#include "Engine/Platform/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesFormattedPositionalMessages) {
    Engine::LogCapture capture;
    Engine::Log::Warning("Tried to find not existing {0} with ID '{1}'.", "T", "key");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Tried to find not existing T with ID 'key'."));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
}
