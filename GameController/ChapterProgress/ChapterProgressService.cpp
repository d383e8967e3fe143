/*
 * Works out which chapters are completed, available or locked from the recorded stories, the story
 * structure and the unlock order, and records newly solved stories. Results are computed anew on
 * each call, so they follow the repository without any cache to refresh. SolveStory fills gaps in
 * earlier chapters, records the story and then raises the change event. Story completion comes
 * from the checkpoint and player progress services, by walking the checkpoint requirements.
 */
#include "GameController/ChapterProgress/ChapterProgressService.h"

#include "GameController/Analytics/AnalyticsService.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/Generics/StoryResourceFolderManager.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace Game {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The greatest position in the unlock order whose chapter is in the list, or -1.
int LastUnlockPosition(const std::vector<std::string>& chapters) {
    // Gaps do not matter: with the order A, B, C and the list A, C the result is 2. Chapters
    // outside the order are ignored.
    const auto& order = StoryResourceFolderManager::ChapterUnlockOrder();
    int last = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        if (Contains(chapters, order[static_cast<size_t>(i)])) last = i;
    }
    return last;
}

}  // namespace

bool ChapterProgressService::IsSolved(const std::string& chapterName, const std::string& storyName) const {
    const auto* stories = repository.SolvedStories().Find(chapterName);
    return stories && stories->Contains(storyName);
}

bool ChapterProgressService::IsSolved(const SolvedStory& solvedStory) const {
    return IsSolved(solvedStory.ChapterName, solvedStory.Name);
}

void ChapterProgressService::SolveStory(const std::string& chapterName, const std::string& storyName) {
    // With the order A, B, C and nothing recorded, solving a story of C first records the first
    // story of B, then that of A. The list is complete before recording starts, so the writes
    // cannot disturb the search.
    for (const auto& pending : GetPreviousUnsolvedChapters(chapterName)) {
        Record(pending.chapter, pending.firstStory);
    }
    // The repository would ignore a repeat, but Record would still send the analytics event again.
    if (!IsSolved(chapterName, storyName)) Record(chapterName, storyName);
    // Raised even when the story was solved before and nothing was recorded.
    SolvedStoriesChanged.Raise(this, Engine::EventArgs{});
}

void ChapterProgressService::Record(const std::string& chapterName, const std::string& storyName) {
    repository.AddSolvedStory({storyName, chapterName});
    AnalyticsService::FinishStory(storyName);
}

std::vector<std::string> ChapterProgressService::CompletedChapters() const {
    std::vector<std::string> completed;
    // The result follows the order of the story structure, not the unlock order.
    for (const auto& entry : StoryResourceFolderManager::StoryResourceStructure()) {
        const std::string& chapter = entry.first;
        const auto& stories = entry.second;
        // all_of is true for an empty range, so a chapter without stories would otherwise count as
        // completed.
        if (stories.empty()) continue;
        const bool allSolved = std::all_of(stories.begin(), stories.end(),
                                           [&](const std::string& story) { return IsSolved(chapter, story); });
        if (allSolved) completed.push_back(chapter);
    }
    return completed;
}

std::vector<ChapterProgressService::PendingChapter> ChapterProgressService::GetPreviousUnsolvedChapters(
    const std::string& currentChapter) const {
    std::vector<PendingChapter> pending;
    const auto& order = StoryResourceFolderManager::ChapterUnlockOrder();
    const auto& structure = StoryResourceFolderManager::StoryResourceStructure();
    bool passedCurrent = false;
    // Walks from the end: chapters after the current one and the current one itself are skipped. A
    // chapter missing from the order therefore gives an empty list.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!passedCurrent) {
            passedCurrent = *it == currentChapter;
            continue;
        }
        const auto* stories = structure.Find(*it);
        if (!stories || stories->empty()) continue;
        // Only the first story is tested, so a chapter with that one solved is not pending even if
        // others are open.
        if (!IsSolved(*it, stories->front())) pending.push_back({*it, stories->front()});
    }
    return pending;
}

std::vector<std::string> ChapterProgressService::AvailableChapters() const {
    std::vector<std::string> available = CompletedChapters();
    const auto& order = StoryResourceFolderManager::ChapterUnlockOrder();
    const int count = static_cast<int>(order.size());
    const int last = LastUnlockPosition(available);
    // Adds the chapter after the furthest completed one, unless that is already the last.
    if (last < count - 1) available.push_back(order[static_cast<size_t>(last + 1)]);
    // For a new player `last` is -1: the line above adds position 0 and this one position 1, so
    // two chapters are open. A single completed chapter at the end of the order also leaves size
    // 1, but then the range test fails.
    if (available.size() == 1 && last + 2 < count) available.push_back(order[static_cast<size_t>(last + 2)]);
    return available;
}

std::vector<std::string> ChapterProgressService::UnavailableChapters() const {
    const std::vector<std::string> available = AvailableChapters();
    std::vector<std::string> unavailable;
    for (const auto& chapter : StoryResourceFolderManager::AllChapters()) {
        if (!Contains(available, chapter)) unavailable.push_back(chapter);
    }
    return unavailable;
}

const std::vector<std::string>& ChapterProgressService::ToBeContinuedChapters() const {
    return StoryResourceFolderManager::ToBeContinuedChapters();
}

// Gives the furthest completed chapter in the unlock order, not the one it opens; empty when no
// chapter in the order is completed.
std::optional<std::string> ChapterProgressService::LastUnlockedChapter() const {
    const int last = LastUnlockPosition(CompletedChapters());
    if (last < 0) return std::nullopt;
    return StoryResourceFolderManager::ChapterUnlockOrder()[static_cast<size_t>(last)];
}

int ChapterProgressService::LastAvailableChapterIndex() const {
    const std::vector<std::string> available = AvailableChapters();
    if (available.empty()) return -1;
    const std::vector<std::string> chapters = StoryResourceFolderManager::AllChapters();
    // The index counts in AllChapters, not in the unlock order, and belongs to the chapter
    // AvailableChapters added last.
    const auto it = std::find(chapters.begin(), chapters.end(), available.back());
    return it == chapters.end() ? -1 : static_cast<int>(it - chapters.begin());
}

float ChapterProgressService::StoryCompletionProgress(const std::string& chapter, const std::string& story) const {
    const float total = GetCheckpointCount(chapter, story);
    // Avoids dividing by zero for a story without checkpoints. With 4 checkpoints and 1 unreached,
    // the result is 1 - 1/4 = 0.75.
    if (total <= 0.0f) return 0.0f;
    const float unreached = static_cast<float>(GetUnreachedCheckpoints(chapter, story).size());
    return 1.0f - unreached / total;
}

float ChapterProgressService::GetCheckpointCount(const std::string& chapter, const std::string& story) const {
    const auto* checkpoints = CheckpointServiceProvider::Instance().GetInstance(chapter, story);
    return checkpoints ? static_cast<float>(checkpoints->Checkpoints().Size()) : 0.0f;
}

float ChapterProgressService::GetReachedCheckpointCount(const std::string& chapter, const std::string& story) const {
    return GetCheckpointCount(chapter, story) - static_cast<float>(GetUnreachedCheckpoints(chapter, story).size());
}

std::vector<const Checkpoint*> ChapterProgressService::GetUnreachedCheckpoints(const std::string& chapter,
                                                                               const std::string& story) const {
    // Breadth-first search from the top nodes down through their requirements, so the list starts
    // with the unreached top nodes.
    std::vector<const Checkpoint*> unreached;
    const auto* checkpoints = CheckpointServiceProvider::Instance().GetInstance(chapter, story);
    const auto* progress = PlayerProgressServiceProvider::Instance().GetInstance(chapter, story);
    if (!checkpoints || !progress) return unreached;

    std::unordered_set<const Checkpoint*> met;
    std::deque<const Checkpoint*> queue;
    auto visit = [&](const Checkpoint* checkpoint) {
        // A reached checkpoint ends its branch: if C requires B, B requires A and B is reached, a
        // walk from C lists C alone.
        if (!checkpoint || met.count(checkpoint) || progress->HasReached(checkpoint->Name)) return;
        // Marked before it is queued, so a checkpoint required by several others is listed once
        // and a cycle cannot loop forever.
        met.insert(checkpoint);
        unreached.push_back(checkpoint);
        queue.push_back(checkpoint);
    };
    for (const Checkpoint* top : checkpoints->GetTopNodes()) visit(top);
    while (!queue.empty()) {
        const Checkpoint* current = queue.front();
        queue.pop_front();
        for (const Checkpoint* required : current->Required) visit(required);
    }
    return unreached;
}

}  // namespace Game
