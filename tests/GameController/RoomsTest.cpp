/*
 * Checks how a story's rooms data becomes scene objects linked to their neighbours, and how rooms
 * and scenes are looked up and compared. A test stores JSON for the home story first and then asks
 * the room service for it, because the service keeps the objects of its first load. What the
 * reader refuses is seen in two places: the scenes that remain and the warnings or errors in the
 * log.
 */
#include "GameController/Rooms/RoomService.h"
#include "GameController/Scenes/BookNavigatorScene.h"
#include "GameController/Scenes/PictureNavigatorScene.h"
#include "tests/GameController/ProgressTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Game::Room;
using Game::RoomScene;
using Game::RoomService;

class RoomsTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Gives the stories plain rooms data, so that a test needs to supply only the home
        // story's; HomeRoom replaces that one later.
        SetEmptyStoryFiles("rooms");
    }

    // Must run before the test's first lookup, since data stored after the load is not seen until
    // the providers are reset. The reference is to the service's own room.
    Room& HomeRoom(const std::string& json) {
        SetHomeFile("rooms", json);
        return *RoomService::Instance().Find(Chapter7, Home);
    }

    // Turns a missing neighbour into "-", so the table can compare plain strings without
    // dereferencing null.
    static std::string NameOf(const std::shared_ptr<RoomScene>& scene) { return scene ? scene->Name() : "-"; }
};

// Hall names Kitchen before Kitchen has been listed, so linking must not depend on the order of
// the records.
TEST_F(RoomsTest, NeighboursLinkForwardAndMissingOnesAreEmpty) {
    Room& room = HomeRoom(R"({"scenes": [
        {"name": "Hall", "sceneName": "HomeHall", "right": "Kitchen", "left": "", "top": null},
        {"name": "Kitchen", "sceneName": "HomeKitchen", "left": "Hall", "top": "Attic", "bottom": "Cellar"},
        {"name": "Attic", "sceneName": "HomeAttic", "bottom": "Kitchen", "left": "kitchen"}
    ]})");

    struct Case {
        const char* scene;
        std::string left, right, top, bottom;
    };
    const Case cases[] = {
        {"Hall", "-", "Kitchen", "-", "-"},        // empty, null and absent keys
        {"Kitchen", "Hall", "-", "Attic", "-"},    // a later scene links; an unknown name does not
        {"Attic", "-", "-", "-", "Kitchen"},       // names are case-sensitive
    };
    for (const auto& c : cases) {
        auto scene = room.FindSceneByName(c.scene);
        // Stops the test here, because the lines below dereference the scene.
        ASSERT_TRUE(scene) << c.scene;
        EXPECT_EQ(NameOf(scene->Left()), c.left) << c.scene;
        EXPECT_EQ(NameOf(scene->Right()), c.right) << c.scene;
        EXPECT_EQ(NameOf(scene->Top()), c.top) << c.scene;
        EXPECT_EQ(NameOf(scene->Bottom()), c.bottom) << c.scene;
        EXPECT_EQ(scene->Room(), &room);
    }
    EXPECT_EQ(room.FindSceneByName("Kitchen")->Left(), room.FindSceneByName("Hall"))
        << "links are the room's own objects";
    EXPECT_EQ(room.FindSceneByName("Kitchen")->SceneName(), "HomeKitchen");
    EXPECT_EQ(room.FindSceneByName("hall"), nullptr);
    // Cellar and the lower-case kitchen match no scene, yet an unknown neighbour is just left
    // empty, without a warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(RoomsTest, TheServiceFindsRoomsByChapterAndStory) {
    HomeRoom(R"({"scenes": [{"name": "Hall", "sceneName": "HomeHall"}]})");
    auto& service = RoomService::Instance();

    Room* home = service.Find("Chapter7", "HomeStory");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->ChapterName, "Chapter7");
    EXPECT_EQ(home->StoryName, "HomeStory");
    // Both keys must match: TempleStory exists, but under Chapter10.
    EXPECT_EQ(service.Find("Chapter7", "TempleStory"), nullptr);
    EXPECT_EQ(service.Find("Chapter11", "HomeStory"), nullptr);
    EXPECT_EQ(service.Rooms().Size(), 4u);

    std::vector<std::string> stories;
    for (const auto& [chapter, rooms] : service.Rooms()) {
        for (const auto& [story, room] : rooms) stories.push_back(chapter + "/" + story);
    }
    // The order is that of the chapters, not of their text: sorted as strings, Chapter10 would
    // come first.
    EXPECT_EQ(stories, (std::vector<std::string>{"Chapter7/HomeStory", "Chapter8/CatacombsStory",
                                                 "Chapter9/DesertStory", "Chapter10/TempleStory"}));
    // Data without scenes still yields a room, so the lookup gives an empty room and not null.
    EXPECT_EQ(service.Find("Chapter8", "CatacombsStory")->Scenes.size(), 0u);
    // Loaded once: later lookups give the same objects.
    EXPECT_EQ(service.Find("Chapter7", "HomeStory")->FindSceneByName("Hall"), home->FindSceneByName("Hall"));
}

TEST_F(RoomsTest, RoomsAndRoomScenesCompareByKeyAndOtherScenesByIdentity) {
    Room home("Chapter7", "HomeStory"), sameKey("Chapter7", "HomeStory"), desert("Chapter9", "DesertStory");
    EXPECT_TRUE(home == sameKey);
    EXPECT_FALSE(home == desert);
    EXPECT_TRUE(Game::SameRoom(nullptr, nullptr));
    EXPECT_FALSE(Game::SameRoom(&home, nullptr));
    EXPECT_TRUE(Game::SameRoom(&home, &sameKey));
    // Equal objects must hash alike, or unordered containers would not find them.
    EXPECT_EQ(std::hash<Room>{}(home), std::hash<Room>{}(sameKey));

    // Same name in different rooms: equal, the room is not compared.
    RoomScene hall("Hall", "HomeHall", &home), otherHall("Hall", "DesertHall", &desert), attic("Attic", "A", &home);
    EXPECT_TRUE(hall == otherHall);
    EXPECT_FALSE(hall == attic);
    EXPECT_TRUE(Game::SameRoomScene(nullptr, nullptr));
    EXPECT_FALSE(Game::SameRoomScene(nullptr, &hall));
    EXPECT_EQ(std::hash<RoomScene>{}(hall), std::hash<RoomScene>{}(otherHall));

    // Held as shared pointers, the hubs are compared by address, so two of the same type and scene
    // name still differ.
    std::shared_ptr<Game::IScene> hub1 = std::make_shared<Game::PictureNavigatorScene>();
    std::shared_ptr<Game::IScene> hub2 = std::make_shared<Game::PictureNavigatorScene>();
    EXPECT_NE(hub1, hub2) << "two hubs are different scenes";
    EXPECT_EQ(hub1->SceneName(), "PictureNavigatorScene");
    EXPECT_EQ(Game::BookNavigatorScene().SceneName(), "BookNavigatorScene");
}

// Hall lacks its sceneName and Kitchen has a number as neighbour, so both records are dropped with
// one warning each. Attic survives, and its link to the dropped Hall adds no third warning.
TEST_F(RoomsTest, BadRoomsDataIsLoggedAndReadAsFarAsItGoes) {
    Room& room = HomeRoom(R"({"scenes": [
        {"name": "Hall"}, {"name": "Kitchen", "sceneName": "HomeKitchen", "left": 3},
        {"name": "Attic", "sceneName": "HomeAttic", "right": "Hall"}]})");
    ASSERT_EQ(room.Scenes.size(), 1u);
    EXPECT_EQ(room.Scenes[0]->Name(), "Attic");
    EXPECT_EQ(room.Scenes[0]->Right(), nullptr) << "the dropped scene is no neighbour";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);

    // Without the reset the service would keep the room it has loaded and never read the new data.
    Game::ProviderRegistry::ResetAll();
    SetHomeFile("rooms", "not json");
    log.Clear();
    EXPECT_EQ(RoomService::Instance().Find(Chapter7, Home)->Scenes.size(), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Data/Chapter7/HomeStory/rooms"));
}

// Both records are kept, but names resolve to the first. The second record's "left" is therefore
// set on the first scene: Scenes[0] gets itself as right and left, while Scenes[1] stays without a
// left neighbour.
TEST_F(RoomsTest, DuplicateSceneNamesFindTheFirst) {
    Room& room = HomeRoom(R"({"scenes": [
        {"name": "Hall", "sceneName": "First", "right": "Hall"},
        {"name": "Hall", "sceneName": "Second", "left": "Hall"}]})");
    ASSERT_EQ(room.Scenes.size(), 2u);
    EXPECT_EQ(room.FindSceneByName("Hall")->SceneName(), "First");
    EXPECT_EQ(room.Scenes[0]->Right(), room.Scenes[0]);
    EXPECT_EQ(room.Scenes[0]->Left(), room.Scenes[0]) << "each record links the first scene of its name";
    EXPECT_EQ(room.Scenes[1]->Left(), nullptr);
}

}  // namespace
