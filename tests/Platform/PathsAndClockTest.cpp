/*
 * Checks the process-wide settings for folders and time, and the JSON text writer. Paths and clock
 * are static, so these tests save or reset them around their changes.
 */
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Paths.h"

#include <gtest/gtest.h>

TEST(Paths, CommandLineFlagsSetTheRoots) {
    const auto savedData = Engine::Paths::PersistentDataPath();
    const auto savedRoot = Engine::Paths::ResourceRoot();
    // A value may follow as the next argument or after an equals sign, and unknown flags are
    // passed over. The last flag has no value, so reading one would run past the array.
    const char* argv[] = {"game", "--save-dir", "/tmp/saves", "--other", "--root=/opt/game", "--save-dir"};
    Engine::Paths::ApplyCommandLine(6, argv);
    EXPECT_EQ(Engine::Paths::PersistentDataPath(), "/tmp/saves") << "a trailing flag without a value changes nothing";
    EXPECT_EQ(Engine::Paths::ResourceRoot(), "/opt/game");
    Engine::Paths::SetPersistentDataPath(savedData);
    Engine::Paths::SetResourceRoot(savedRoot);
}

TEST(Clock, GameTimeAndWallClockAreInjectable) {
    Engine::Clock::Reset();
    EXPECT_EQ(Engine::Clock::Time(), 0);
    Engine::Clock::SetFrame(12.5, 0.02f);
    EXPECT_EQ(Engine::Clock::Time(), 12.5);
    EXPECT_FLOAT_EQ(Engine::Clock::DeltaTime(), 0.02f);

    const int64_t now = Engine::Clock::UtcNowSeconds();
    EXPECT_GT(now, 1'600'000'000) << "seconds since 1970";
    Engine::Clock::SetUtcNowOverride(5'000'000'000);  // past 2038: needs 64 bits
    EXPECT_EQ(Engine::Clock::UtcNowSeconds(), 5'000'000'000);
    Engine::Clock::Reset();
    EXPECT_GE(Engine::Clock::UtcNowSeconds(), now);
}

TEST(JsonText, WritesIndentedAsciiKeepingKeyOrderAndReadsItBack) {
    Engine::Json json;
    json["zeta"] = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2";
    // Added after zeta although it sorts before it, so sorted output would differ from the
    // expected text.
    json["alpha"] = Engine::Json::array();
    const std::string text = Engine::JsonText::ToIndentedAscii(json);
    EXPECT_EQ(text, "{\n  \"zeta\": \"caf\\u00e9 \\u20ac \\ud83c\\udfb2\",\n  \"alpha\": []\n}");
    EXPECT_EQ(Engine::JsonText::Parse(text), json);
    EXPECT_FALSE(Engine::JsonText::Parse("{\"cut\": [1, 2").has_value());
    EXPECT_FALSE(Engine::JsonText::Parse("").has_value());
}
