#pragma once

#include "Engine/Platform/Event.h"
#include "GameController/HintsProgress/SeenHintRepository.h"

#include <cstdint>
#include <string>

namespace Game {

// The hints already seen in a story, and the hint cooldown shared by all stories: once a hint is
// seen for the first time, hints not seen yet are held back for 99 seconds.
class SeenHintService {
public:
    static constexpr const char* LAST_SEEN_PLAYER_PREF_KEY = "LAST_SEEN_HINT_TIMESTAMP";
    static constexpr int64_t cooldownSeconds = 99;

    // storyFolder names the story in the analytics events.
    SeenHintService(SeenHintRepository& seenHintRepository, std::string storyFolder)
        : seenHintRepository(seenHintRepository), storyFolder(std::move(storyFolder)) {}

    // Whole seconds since 1970-01-01 00:00:00 UTC, read from the clock on every call.
    int64_t CurrentTimestamp() const;
    // When a hint was last seen for the first time, in any story; 0 when never. A stored time
    // in the future (a clock set back, an edited file) counts as a hint seen now and is stored
    // so, with a warning; the result never lies after the current time.
    int64_t LastSeenHintTimestamp() const;
    // Never negative and never overflowing, whatever the stored time.
    int64_t SecondsPassedSinceLastHint() const;
    bool OnCooldown() const { return SecondsPassedSinceLastHint() < cooldownSeconds; }
    int64_t SecondsUntilCooldown() const;

    static constexpr const char* FutureTimestampWarning =
        "The last hint was stored as seen at {0}, after the current time {1}; it counts as seen now.";

    const Engine::OrderedMap<std::string, SeenHint>& Seen() const { return seenHintRepository.Data(); }
    const std::string& FileStoragePath() const { return seenHintRepository.FileStoragePath(); }

    bool HasSeen(const Hint* hint) const;
    // Records that the hint is being shown: the analytics events, and the first time also the
    // cooldown restart (ResetCooldown), the save and SeenHintsChanged.
    void AddSeenHint(const Hint* hint);
    // Forgets the story's seen hints and deletes its file, then raises ResetStory. The cooldown runs on.
    void Reset();

    Engine::Event<Engine::EventArgs> ResetStory;
    Engine::Event<Engine::EventArgs> SeenHintsChanged;
    Engine::Event<Engine::EventArgs> ResetCooldown;

private:
    int64_t LastSeenBefore(int64_t now) const;

    SeenHintRepository& seenHintRepository;
    std::string storyFolder;
};

}  // namespace Game
