#pragma once

#include "GameController/ChapterProgress/ChapterProgressService.h"
#include "tests/Playthrough/DesertRoad.h"
#include "tests/Playthrough/ShippedGameTest.h"

// The shipped game in the Desert story, played on the Desert's road (DesertRoad).
class DesertGameTest : public ShippedGameTest {
protected:
    static constexpr const char* Desert = DesertRoad::Desert;

    // From the hub to the pyramid's hall: the earlier stories are solved in the chapter
    // progress, the Desert story has no save.
    void WalkFromTheHubToTheHall() {
        Game::ChapterProgressService::Instance().SolveStory("Chapter7", "HomeStory");
        Game::ChapterProgressService::Instance().SolveStory("Chapter8", "CatacombsStory");
        StartGame();
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        ASSERT_NO_FATAL_FAILURE(road.EnterFromTheHub());
        ASSERT_NO_FATAL_FAILURE(road.FromTheStartToTheHall());
    }

    DesertRoad road{*this};
};
