#pragma once

#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "tests/Chapters/Catacombs/CatacombsRoomTest.h"

#include <string>

// The Catacombs rooms with what a test of their props needs beside the room fixture: choosing an
// item in the inventory bar and reading what a prop says.
class CatacombsPropTest : public CatacombsRoomTest {
protected:
    // Selects the item by tapping its place in the inventory bar.
    void SelectItem(const std::string& item) {
        auto* content = world.FindAny("Hud/InventoryBar/Content");
        ASSERT_NE(content, nullptr);
        const auto& slots = content->GetTransform();
        for (size_t i = 0; i < slots.ChildCount(); ++i) {
            if (slots.GetChild(i).Find("PictureHolder/" + item)) {
                ASSERT_TRUE(pointer.TapUi(slots.GetChild(i).GetGameObject())) << item;
                world.Step();
                return;
            }
        }
        ADD_FAILURE() << "no " << item << " in the inventory bar";
    }
    static std::string Selected() {
        const auto& selected = Controller().InventoryService()->SelectedItem();
        return selected && selected->ItemDefinition ? selected->ItemDefinition->Name : "";
    }
    bool Says(const std::string& path) const { return Component<Game::StaticStoryText>(path).IsDisplaying(); }
    // Lets a story text shown by the prop finish, so that the next one can show.
    void LetItEnd(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] { return !Says(path); }, 10)) << path;
    }
    Engine::Vector3 CentreOf(const std::string& path) const {
        return Object(path).GetComponent<Engine::Collider2D>()->GetBounds().center;
    }
};
