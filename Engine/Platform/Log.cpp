/*
 * Passes each message to stderr and to the installed sinks under one mutex, so entries from
 * several threads come out whole and in one order. The mutex is held while sinks run, so a sink
 * must not call Log itself. LogCapture is such a sink: its entries have a second mutex, taken
 * inside the first one, and its readers take only that second one.
 */
#include "Engine/Platform/Log.h"

#include <cstdio>
#include <map>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // The copy also ends the text with a null, which "%s" needs and a string_view does not
    // promise.
    LogEntry entry{level, std::string(message)};
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
    }
    for (auto& [token, sink] : state.sinks) {
        sink(entry);
    }
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Tokens only grow, so the map calls the sinks in the order they were added.
    int token = state.nextToken++;
    state.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(token);
}

void Log::SetEchoToStderr(bool echo) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

LogCapture::LogCapture() {
    token = Log::AddSink([this](const LogEntry& entry) {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    });
}

// RemoveSink waits for a Write in progress, so afterwards no sink call can reach this object's
// members.
LogCapture::~LogCapture() { Log::RemoveSink(token); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex);
    return entries;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex);
    for (const auto& entry : entries) {
        if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex);
    size_t count = 0;
    for (const auto& entry : entries) count += entry.level == level ? 1 : 0;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

}  // namespace Engine
