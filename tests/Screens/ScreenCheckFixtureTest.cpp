// The screen check on a small screen holding one of each fault it finds, and things it must let be.

#include "tests/Screens/ScreenCheck.h"

#include "Chapters/GameTypes.h"
#include "Engine/Backends/FontLibrary.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A world object that takes taps.
class TapTarget : public Engine::Component {
public:
    // Does nothing on a tap. The tests rely only on the handler being there: Back, Front and
    // Backdrop get it, Bare does not.
    void OnPointerUpAsButton() override {}
};

class ScreenCheckFixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        // The boxes are placed for a 1280x720 screen. Label A spans 100 to 160 px from the top and
        // Label B 110 to 170, so their lines collide. Apart starts at 160, so its box still
        // crosses Label B's by 10 px; it passes because laid-out lines are compared, not boxes.
        // Edge starts at 1280 - 60 = 1220 and runs off the right side. In Narrow, "a" fits the 60
        // px width but "screwdriver" does not.
        world.LoadSceneText("Screen", R"({ "objects": [
            { "name": "Canvas", "components": [ { "type": "Canvas" } ],
              "children": [
                { "name": "Label A", "components": [
                    { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                           "anchoredPosition": [100, -100], "sizeDelta": [300, 60] } },
                    { "type": "Text", "fields": { "text": "Red tap", "fontSize": 40 } } ] },
                { "name": "Label B", "components": [
                    { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                           "anchoredPosition": [150, -110], "sizeDelta": [300, 60] } },
                    { "type": "Text", "fields": { "text": "Green tap", "fontSize": 40 } } ] },
                { "name": "Apart", "components": [
                    { "type": "RectTransform", "fields": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                           "anchoredPosition": [100, -160], "sizeDelta": [300, 60] } },
                    { "type": "Text", "fields": { "text": "Blue tap", "fontSize": 40 } } ] },
                { "name": "Edge", "components": [
                    { "type": "RectTransform", "fields": { "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [0, 0],
                                                           "anchoredPosition": [-60, 100], "sizeDelta": [300, 60] } },
                    { "type": "Text", "fields": { "text": "Half off", "fontSize": 40 } } ] },
                { "name": "Narrow", "components": [
                    { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                           "anchoredPosition": [100, 100], "sizeDelta": [60, 200] } },
                    { "type": "Text", "fields": { "text": "a screwdriver", "fontSize": 40 } } ] } ] } ] })");
        Engine::Screen::SetSize(1280, 720);
        auto& camera = world.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        AddBox("Back", {2, 0, 0}, 1).AddComponent<TapTarget>();
        // Nearer the camera (z -1 against 0) and 3 wide: it spans x 0.5 to 3.5 and y -1.5 to 1.5,
        // which encloses Back's 1.5 to 2.5 and -0.5 to 0.5.
        AddBox("Front", {2, 0, -1}, 3).AddComponent<TapTarget>();
        AddBox("Bare", {2, 0.2f, 0.5f}, 1);  // no pointer handler: no tappable area
        // Reaches from -20 to 20 behind everything else, so it stands for a full-screen blocker,
        // which the check exempts.
        AddBox("Backdrop", {0, 0, 1}, 40).AddComponent<TapTarget>();
        auto& picture = world.CreateObject("Stand-in");
        // No picture file exists under this name, and the expected fault quotes the name.
        picture.AddComponent<Engine::SpriteRenderer>().SetSprite(Engine::AssetCache::Instance().Load<Engine::Sprite>("Test/Nowhere/Thing"));
        world.Step();
    }

    // Adds a square collider centred on the position. It returns the object so that a caller can
    // chain a tap handler, or leave it out as Bare does.
    Engine::GameObject& AddBox(const std::string& name, Engine::Vector3 position, float size) {
        auto& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::BoxCollider2D>().SetSize({size, size});
        return object;
    }

    bool Found(const std::vector<std::string>& faults, const std::string& start) {
        for (const std::string& fault : faults) {
            // Searching backwards from position 0 can match only at the start, so the rest of the
            // fault's wording is free to change.
            if (fault.rfind(start, 0) == 0) return true;
        }
        return false;
    }

    Engine::Testing::TestWorld world;
    Engine::FontLibrary fonts;
};

TEST_F(ScreenCheckFixtureTest, FindsEachFaultOnceAndLetsTheRestBe) {
    const std::vector<std::string> faults = ScreenCheck::Faults(fonts, {});
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    for (const auto& entry : world.Log().Entries()) all += "\n  logged: " + entry.message;
    // Printed only when an expectation below fails; it then shows every fault and log entry.
    SCOPED_TRACE(all);

    EXPECT_TRUE(Found(faults, "Canvas/Label B: its text overlaps the text of Canvas/Label A"));
    EXPECT_TRUE(Found(faults, "Canvas/Edge: its text"));
    EXPECT_TRUE(Found(faults, "Canvas/Narrow: the word \"screwdriver\" is wider than its 60 px wide box"));
    EXPECT_TRUE(Found(faults, "Back: its tappable area is covered entirely by Front"));
    EXPECT_TRUE(Found(faults, "Stand-in: Test/Nowhere/Thing has no picture"));
    // Found is also satisfied by duplicates, so the count is what catches a repeated or unexpected
    // fault.
    EXPECT_EQ(faults.size(), 5u) << "the apart label, the bare collider, the backdrop and the front box are fine";
}

TEST_F(ScreenCheckFixtureTest, LooksOnlyWhereItIsAsked) {
    ScreenCheck::Options options;
    options.pictures = false;
    options.within = {world.FindAny("Canvas/Edge")};
    const std::vector<std::string> faults = ScreenCheck::Faults(fonts, options);
    // Layout alone would give four faults here; only Edge's may remain.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(Found(faults, "Canvas/Edge: its text"));
}

}  // namespace
