#include "Engine/Core/Template.h"
#include "GameController/Checkpoints/Checkpoint.h"
#include "GameController/Languages/LanguageService.h"
#include "tests/Chapters/Desert/DesertRoomTestSupport.h"

namespace {

// What the shipped data of the Desert story promises beyond the checks shared by every story:
// the texts in four languages, a hint in the story's name scheme for every checkpoint, a template
// for every item and a scene for every room scene that loads cleanly.
class DesertDataTest : public DesertRoomTest {};

TEST_F(DesertDataTest, EveryTextHasFourLanguagesAndEveryCheckpointItsHint) {
    Enter("Oasis");
    const auto& texts = Controller().LanguageService()->Data();
    for (const auto& [key, text] : texts) {
        EXPECT_EQ(text.Strings.size(), 4u) << key;
        for (const auto& [language, value] : text.Strings) EXPECT_FALSE(value.empty()) << key;
    }
    for (const auto& [name, checkpoint] : Controller().CheckpointService()->Checkpoints()) {
        EXPECT_NE(texts.Find("DESERT_HINT_" + name), nullptr) << name;
    }
    for (const char* item : {"Shovel", "Stone", "Dates", "RubberBand", "Scarab", "BlueScarab", "SafeKey", "Screwdriver",
                             "MagnifyingGlass", "PurpleCrystal", "Goblet", "Tabla", "Ankh", "Crystal"}) {
        const auto* definition = Controller().ItemDefinitionService()->Find(item);
        ASSERT_NE(definition, nullptr) << item;
        EXPECT_NE(Engine::Template::Load(definition->ResourcePath), nullptr) << item;
        EXPECT_NE(texts.Find(item), nullptr) << item;
    }
}

TEST_F(DesertDataTest, EveryRoomSceneLoadsWithoutAWarning) {
    Enter("Oasis");
    std::vector<std::string> names;
    for (const auto& scene : Controller().CurrentRoom()->Scenes) names.push_back(scene->Name());
    EXPECT_EQ(names.size(), 29u);
    for (const auto& name : names) {
        Enter(name);
        world.Step(120);
        EXPECT_EQ(CurrentRoomScene(), name);
    }
    EXPECT_EQ(WarningsAndErrors(), std::vector<std::string>{});
}

}  // namespace
