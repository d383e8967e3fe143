/*
 * Walks the desert map as a graph, with room scenes as nodes and UI arrows and tappable hotspots
 * as edges, and checks that each way out ends where it claims. The first test opens the map, then
 * goes breadth-first from the Oasis: a room leaves the queue, its exits are noted and tapped one
 * by one, and new targets join the queue. The second enters rooms with no checkpoint reached and
 * checks that the locked ways do not show.
 */
#include "Framework/Navigation/BasicNavigatorBehaviour.h"
#include "GameController/Checkpoints/Checkpoint.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

#include <deque>
#include <set>

namespace {

// Everything reached and every one-shot already played, so that every exit of the map shows and
// no animation holds the player back.
DesertRoomTest::Seed EverythingDone() {
    DesertRoomTest::Seed seed;
    seed.environment = {{"desert blocking stones", "Reached"}, {"Pyramid Raise Barrier Near Camel", "DONE"},
                        {"Desert Pyramid Door", "Done"},       {"pyramid spikes door animator", "DONE"},
                        {"desert gallery urn", "DONE"},         {"Open Pyramid Tomb", "DONE"},
                        {"open bar from right board", "DONE"},  {"desert mummy torch fire", "DONE"},
                        {"desert centre board bulbs", "DONE"},  {"desert maze scarab", "5,5,0"},
                        {"desert maze block 1", "1,2,0"},       {"desert maze block 2", "4,2,0"},
                        {"desert coconut fall", "DONE"},        {"desert coconut broken", "DONE"}};
    return seed;
}

class MapWalkTest : public DesertRoomTest {
protected:
    // Jumps to a room scene through the controller without using an exit, so that each exit can be
    // tried from its own room wherever the last one led. Does nothing when already there.
    void GoTo(const std::string& roomScene) {
        if (CurrentRoomScene() == roomScene) return;
        Controller().SetCurrentScene(Controller().CurrentRoom()->FindSceneByName(roomScene));
        ASSERT_TRUE(Arrives(roomScene)) << roomScene;
    }
};

TEST_F(MapWalkTest, EveryArrowAndHotspotLeadsWhereTheMapSaysAndEveryRoomSceneIsReached) {
    Enter("Oasis");
    // A placed band sends the player straight back from the slingshot's close-up: the band stays unplaced.
    for (const auto& [name, checkpoint] : Controller().CheckpointService()->Checkpoints()) {
        if (name != "PLACED_RUBBER_BAND") Reach(name);
    }
    Seed seed = EverythingDone();
    for (const auto& [key, value] : seed.environment) Controller().EnvironmentStorage()->Set(key, value);

    std::set<std::string> visited{"Oasis"};
    std::deque<std::string> rooms{"Oasis"};
    int exits = 0;
    while (!rooms.empty()) {
        const std::string room = rooms.front();
        rooms.pop_front();
        GoTo(room);
        const auto scene = Controller().CurrentRoom()->FindSceneByName(room);
        // (what to tap, is it a UI arrow, where it leads)
        std::vector<std::tuple<std::string, bool, std::string>> ways;
        const std::pair<const char*, std::shared_ptr<Game::RoomScene>> arrows[] = {
            {"LeftArrow", scene->Left()}, {"RightArrow", scene->Right()}, {"TopArrow", scene->Top()},
            {"BottomArrow", scene->Bottom()}};
        for (const auto& [arrow, target] : arrows) {
            if (target) ways.emplace_back(arrow, true, target->Name());
        }
        for (auto* hotspot : world.GetWorld().FindObjectsOfType<Game::BasicNavigatorBehaviour>())
            ways.emplace_back(hotspot->GetGameObject().Name(), false, hotspot->targetSceneName);
        for (const auto& [control, isArrow, target] : ways) {
            SCOPED_TRACE(room + " -> " + control);
            GoTo(room);
            if (isArrow) {
                TapUi(control);
            } else {
                Tap(control);
            }
            ASSERT_TRUE(Arrives(target)) << "arrived at " << CurrentRoomScene();
            ++exits;
            // insert reports true just for a target not seen before, so a room is queued once and
            // the walk ends although the map has loops.
            if (visited.insert(target).second) rooms.push_back(target);
        }
    }
    // Reaching as many scenes as the room holds means that none is cut off. For the exit count
    // below, 5 scenes would need at least 2 * 4 = 8.
    EXPECT_EQ(visited.size(), Controller().CurrentRoom()->Scenes.size());
    EXPECT_GE(exits, 2 * (static_cast<int>(visited.size()) - 1));  // there and back for every room scene but the first
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

TEST_F(MapWalkTest, GatedHotspotsStayHiddenUntilTheirCheckpoint) {
    for (const char* room : {"Helicopter", "Hall", "Gallery", "MummyRoom", "Sphinx", "Tomb", "Cockpit", "Pyramid"}) {
        SCOPED_TRACE(room);
        // Enter places the player in the room directly, with no checkpoint reached. Hotspots to
        // other targets may show; the ten names below may not.
        Enter(room, {{}, {{"desert blocking stones", "Reached"}}, {}});
        for (auto* hotspot : world.GetWorld().FindObjectsOfType<Game::BasicNavigatorBehaviour>()) {
            const std::string target = hotspot->targetSceneName;
            EXPECT_TRUE(target != "Cockpit" && target != "Workshop" && target != "Gallery" && target != "PharaohShelf" &&
                        target != "MummyRoom" && target != "Crypt" && target != "Tomb" && target != "Sarcophagus" &&
                        target != "HelicopterPanel" && target != "Hall")
                << target;
        }
    }
}

}  // namespace
