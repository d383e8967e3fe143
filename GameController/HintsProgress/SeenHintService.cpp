/*
 * Tracks which hints of one story were seen, and a cooldown whose start time lies in the stored
 * settings under one key for all stories. The time queries go through LastSeenBefore, which also
 * corrects a stored time in the future.
 */
#include "GameController/HintsProgress/SeenHintService.h"

#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/StoredSettings.h"
#include "GameController/Analytics/AnalyticsService.h"

#include <algorithm>

namespace Game {

int64_t SeenHintService::CurrentTimestamp() const { return Engine::Clock::UtcNowSeconds(); }

int64_t SeenHintService::LastSeenHintTimestamp() const {
    return LastSeenBefore(CurrentTimestamp());
}

int64_t SeenHintService::LastSeenBefore(int64_t now) const {
    auto& settings = Engine::StoredSettings::Instance();
    const int64_t stored = settings.GetInt(LAST_SEEN_PLAYER_PREF_KEY, 0);
    if (stored > now) {
        Engine::Log::Warning(FutureTimestampWarning, stored, now);
        // Stored so that the cooldown runs from this moment; otherwise each call would return its
        // own current time and the wait would not shrink.
        settings.SetInt(LAST_SEEN_PLAYER_PREF_KEY, now);
        return now;
    }
    // A time before 1970 means long ago; kept within [0, now] the differences below cannot overflow.
    return std::max(stored, std::min<int64_t>(0, now));
}

int64_t SeenHintService::SecondsPassedSinceLastHint() const {
    // One clock reading serves both uses, so the difference cannot fall below zero.
    const int64_t now = CurrentTimestamp();
    return now - LastSeenBefore(now);
}

int64_t SeenHintService::SecondsUntilCooldown() const {
    // After 30 seconds this gives 99 - 30 = 69; after 120, the -21 becomes 0.
    return std::max<int64_t>(0, cooldownSeconds - SecondsPassedSinceLastHint());
}

bool SeenHintService::HasSeen(const Hint* hint) const {
    if (!hint) {
        Engine::Log::Warning("Asked whether no hint was seen in '{0}'.", storyFolder);
        return false;
    }
    const std::string_view name = hint->CheckpointName();
    for (const auto& [seenName, seen] : Seen()) {
        if (seenName == name) return true;
    }
    return false;
}

void SeenHintService::AddSeenHint(const Hint* hint) {
    if (!hint) {
        Engine::Log::Warning("Tried to mark no hint as seen in '{0}'.", storyFolder);
        return;
    }
    const std::string hintName = hint->ID();
    AnalyticsService::ShowHint(storyFolder, hintName);
    // A repeated showing ends here: it is reported once more but does not restart the cooldown.
    if (Seen().Contains(hintName)) return;
    AnalyticsService::ShowHintFirstTime(storyFolder, hintName);
    // Stored before ResetCooldown is raised, so its handlers find the new cooldown running;
    // HasSeen still says false for this hint until Add below.
    Engine::StoredSettings::Instance().SetInt(LAST_SEEN_PLAYER_PREF_KEY, CurrentTimestamp());
    ResetCooldown.Raise(this, Engine::EventArgs{});
    seenHintRepository.Add(SeenHint(*hint));
    SeenHintsChanged.Raise(this, Engine::EventArgs{});
}

void SeenHintService::Reset() {
    seenHintRepository.Reset();
    ResetStory.Raise(this, Engine::EventArgs{});
}

}  // namespace Game
