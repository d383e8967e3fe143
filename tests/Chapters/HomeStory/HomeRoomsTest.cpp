#include "Framework/Navigation/BasicNavigatorBehaviour.h"
#include "GameController/Rooms/RoomService.h"
#include "HomeRoomTestSupport.h"

#include <deque>
#include <map>
#include <set>

namespace {

// The Home story's rooms as shipped, walked through their arrows and hotspots alone.
class HomeRoomsTest : public HomeRoomTest {
protected:
    // Taps one exit and reports the room scene it leads to ("" when it leads nowhere).
    std::string Follow(const std::string& from, const std::function<void()>& tapExit) {
        MoveTo(from);
        tapExit();
        const bool moved = StepUntil([&] { return CurrentRoomSceneName() != from; }, 2);
        world.StepSeconds(0.6);
        return moved ? CurrentRoomSceneName() : "";
    }
};

TEST_F(HomeRoomsTest, EveryRoomSceneIsReachedFromTheLivingRoomByArrowsAndHotspots) {
    // The closet stands open, so that its inside can be looked into, and the caught fish hangs on
    // the rod, whose hook shows the catch.
    Seed({"NewspaperRevealed", "ClosetOpened", "MatchesPickedUp", "BurnerLit", "FrogTourDone", "FrogPickedUp",
          "FrogBrought", "MosquitoesEaten", "FishCaught"});
    Environment().Set("Pond Fishing Rod State", "UP_WITH_FISH");
    Enter("HomeLivingRoom");
    std::set<std::string> reached = {"LivingRoom"};
    std::deque<std::string> open = {"LivingRoom"};
    while (!open.empty()) {
        const std::string scene = open.front();
        open.pop_front();
        MoveTo(scene);
        std::vector<std::string> arrows, hotspots;
        for (const char* arrow : {"LeftArrow", "RightArrow", "TopArrow", "BottomArrow"}) {
            if (Find(std::string("Arrows/") + arrow)) arrows.push_back(arrow);
        }
        for (auto* hotspot : Engine::World::Current().FindObjectsOfType<Game::BasicNavigatorBehaviour>()) {
            hotspots.push_back(hotspot->GetGameObject().Name());
        }
        if (Find("RodSpot/FishingRod/Hook")) hotspots.push_back("RodSpot/FishingRod/Hook");
        auto visit = [&](const std::string& target, const std::string& exit) {
            EXPECT_FALSE(target.empty()) << exit << " of " << scene << " leads nowhere";
            if (!target.empty() && reached.insert(target).second) open.push_back(target);
        };
        for (const auto& arrow : arrows) visit(Follow(scene, [&] { TapUi(arrow); }), arrow);
        for (const auto& hotspot : hotspots) visit(Follow(scene, [&] { Tap(hotspot); }), hotspot);
    }
    const auto* room = Game::RoomService::Instance().Find(Chapter, Story);
    ASSERT_NE(room, nullptr);
    for (const auto& scene : room->Scenes) EXPECT_TRUE(reached.count(scene->Name())) << scene->Name() << " is never reached";
    EXPECT_EQ(reached.size(), room->Scenes.size());
    EXPECT_TRUE(LoggedNothingBad());
}

}  // namespace
