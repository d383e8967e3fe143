#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace WindowTests {

// An X display for the window tests: the one in DISPLAY, or a private Xvfb started on first use
// (and stopped when the test program ends). Tests skip only when Xvfb is not installed.
class TestDisplay {
public:
    enum class State { Ready, XvfbMissing, Failed };

    // Makes sure DISPLAY names a working display.
    static State Ensure();
    // Why Ensure did not give a display.
    static const std::string& Problem();
};

// GTEST_SKIP or FAIL unless a display is ready; use at the start of a test.
#define REQUIRE_TEST_DISPLAY()                                                                         \
    do {                                                                                               \
        const auto displayState = ::WindowTests::TestDisplay::Ensure();                                \
        if (displayState == ::WindowTests::TestDisplay::State::XvfbMissing)                            \
            GTEST_SKIP() << ::WindowTests::TestDisplay::Problem();                                     \
        ASSERT_EQ(displayState, ::WindowTests::TestDisplay::State::Ready) << ::WindowTests::TestDisplay::Problem(); \
    } while (false)

struct ProcessResult {
    int exitCode = -1;
    bool timedOut = false;
    std::string output;  // stdout and stderr together
};

// Runs a program with extra or removed environment variables (a value of nothing removes it),
// collecting its output; killed after the timeout.
ProcessResult RunProcess(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::optional<std::string>>& environment = {},
                         std::chrono::seconds timeout = std::chrono::seconds(60));

// The game executable built beside this test program.
std::filesystem::path GameExecutable();

}  // namespace WindowTests
