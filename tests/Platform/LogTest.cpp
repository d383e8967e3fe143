/*
 * Checks that a LogCapture records the formatted messages written during its lifetime, with their
 * levels, including those from several threads at once. The fixture keeps the messages off stderr.
 */
#include "Engine/Platform/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using Engine::Log;
using Engine::LogCapture;
using Engine::LogLevel;

class LogTest : public ::testing::Test {
protected:
    // The echo setting is static and outlives a test, so TearDown switches it back on for the
    // tests that follow.
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override { Log::SetEchoToStderr(true); }
};

TEST_F(LogTest, CaptureSeesFormattedPositionalMessages) {
    LogCapture capture;
    Log::Warning("Tried to find not existing {0} with ID '{1}'.", "T", "key");
    // The placeholders are numbered, not taken in turn: {1} comes first in the text but receives
    // the second argument.
    Log::Error("There is no story '{1}' in chapter '{0}'.", "Chapter1", "HomeStory");
    // Braces without a number are ordinary text and must not be treated as a placeholder.
    Log::Info("plain text with {braces} kept");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Tried to find not existing T with ID 'key'."));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "There is no story 'HomeStory' in chapter 'Chapter1'."));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "plain text with {braces} kept"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "Tried to find"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LogTest, CaptureSeesOnlyWhatIsWrittenWhileItLives) {
    Log::Warning("before");
    // Declared outside the block because the capture, and the entries it holds, are gone before
    // the comparison.
    std::vector<Engine::LogEntry> seen;
    {
        LogCapture capture;
        Log::Warning("during");
        seen = capture.Entries();
    }
    Log::Warning("after");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, "during");
}

TEST_F(LogTest, EntriesFromSeveralThreadsArriveWholeAndOnce) {
    LogCapture capture;
    constexpr int threads = 8;
    constexpr int perThread = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) Log::Warning("worker {0} message {1}", t, i);
        });
    }
    // Reading before all workers have finished would miss entries and make the count of 8 * 500 =
    // 4000 unreliable.
    for (auto& worker : workers) worker.join();

    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(threads * perThread));
    std::set<std::string> distinct;
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.level, LogLevel::Warning);
        distinct.insert(entry.message);
    }
    // Each worker and message number pair occurs once, so a repeated entry would make the set
    // smaller than the list.
    EXPECT_EQ(distinct.size(), entries.size());
    EXPECT_TRUE(distinct.count("worker 7 message 499"));
}
