/*
 * Checks the notice that tells the player saving has failed, and how stored values reach the disk.
 * Values set in a story's storage are written through the save writer, and the notice picks up the
 * outcome on a later world step, so the tests step the world before reading it. The problem comes
 * from a real failed write in one test and from a direct report in another. The last test counts
 * file writes through a hook in the file layer.
 */
#include "Engine/Core/World.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Hud/SaveNotice/SaveProblemNoticeBehaviour.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace {

class SaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::ProviderRegistry::ResetAll();
    }
    void TearDown() override {
        Game::ProviderRegistry::ResetAll();
        // The hook refers to local variables of the test that set it, so it must not stay in place
        // for the next test.
        Engine::Files::SetBeforeRenameHook(nullptr);
    }

    Engine::Testing::TestWorld world;
};

TEST_F(SaveNoticeTest, TheNoticeShowsWhileSavesFailAndGoesOnceASaveSucceeds) {
    auto& notice = Game::SaveProblemNoticeBehaviour::Create();
    world.Step();
    EXPECT_FALSE(notice.Showing());

    // A folder the game cannot write into: the file holding the folder's place.
    ASSERT_TRUE(Engine::Files::WriteAtomic(world.PersistentPath() / "Chapter9", "in the way"));
    auto* storage = Game::EnvironmentStorageProvider::Instance().GetStorage("Chapter9", "DesertStory");
    storage->Set("Lever", "PULLED");
    world.Step();
    // Flush returns false when a write failed, so the test knows the failure has happened before
    // it looks for the notice.
    EXPECT_FALSE(Engine::SaveWriter::Instance().Flush());
    world.Step();
    ASSERT_TRUE(notice.Showing());
    EXPECT_NE(notice.ShownText().find("Your progress cannot be saved: not a directory."), std::string::npos)
        << notice.ShownText();

    // Across a scene load too: the notice is kept.
    world.AddScene("Next", R"({"scene": "Next", "objects": []})");
    world.LoadScene("Next");
    world.Step();
    EXPECT_TRUE(notice.Showing());

    ASSERT_TRUE(Engine::Files::Delete(world.PersistentPath() / "Chapter9"));
    // Only Door is set after the obstacle is gone, yet the file must also hold PULLED: the failed
    // change has to stay in the storage until a save succeeds.
    storage->Set("Door", "OPEN");
    world.Step();
    EXPECT_TRUE(Engine::SaveWriter::Instance().Flush());
    world.Step();
    EXPECT_FALSE(notice.Showing());
    const auto text = Engine::Files::Read(world.PersistentPath() / storage->FileStoragePath());
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("PULLED"), std::string::npos) << "the change that failed is saved with the next";
}

TEST_F(SaveNoticeTest, TheNoticeSitsAtTheTopBetweenTheSettingsButtonAndTheRoomTitle) {
    auto& notice = Game::SaveProblemNoticeBehaviour::Create();
    Engine::SaveWriter::Instance().ReportProblem({world.PersistentPath(), "Read-only file system"});
    world.Step();
    ASSERT_TRUE(notice.Showing());
    // The reported reason is put inside a sentence, so its first letter becomes lower case.
    EXPECT_EQ(notice.ShownText(), "Your progress cannot be saved: read-only file system. The game tries again at the next save.");
    Engine::GameObject* band = world.FindAny(std::string(Game::SaveProblemNoticeBehaviour::ObjectName) + "/Band");
    ASSERT_NE(band, nullptr);
    auto* rect = band->GetComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // In the room's 1920-wide canvas units, anchored at the top left: the settings button ends at
    // 165, the room title starts at 1920 - 230 - 560 = 1130, the inventory bar 170 below the top.
    EXPECT_EQ(rect->AnchorMin(), (Engine::Vector2{0, 1}));
    // With the pivot at the top left, the anchored position is the band's own top left corner. Its
    // y is negative below the top, so -y plus the height gives the lower edge.
    EXPECT_EQ(rect->Pivot(), (Engine::Vector2{0, 1}));
    EXPECT_GE(rect->AnchoredPosition().x, 165);
    EXPECT_LE(rect->AnchoredPosition().x + rect->SizeDelta().x, 1130);
    EXPECT_LE(-rect->AnchoredPosition().y + rect->SizeDelta().y, 170);
}

// Many values stored in one frame, in two stories: after the frame each file is written once.
TEST_F(SaveNoticeTest, ABurstOfStoredValuesInOneFrameWritesEachFileOnce) {
    std::mutex mutex;
    std::map<std::string, int> writes;
    Engine::Files::SetBeforeRenameHook([&](const std::filesystem::path& temporary) {
        std::lock_guard guard(mutex);
        // Counted by the folder the temporary file lies in, which is the story's name.
        ++writes[temporary.parent_path().filename().string()];
    });
    auto& provider = Game::EnvironmentStorageProvider::Instance();
    // Run as a system so that all the calls fall inside one frame. Dial0 to Dial3 are each set ten
    // times, ending at 36 to 39.
    world.GetWorld().AddSystem(Engine::FramePhase::PointerInput, [&] {
        for (int i = 0; i < 40; ++i) {
            provider.GetStorage("Chapter7", "HomeStory")->Set("Dial" + std::to_string(i % 4), std::to_string(i));
            provider.GetStorage("Chapter10", "TempleStory")->Set({"A", "B"}, {std::to_string(i), "x"});
        }
    });
    world.Step();
    ASSERT_TRUE(Engine::SaveWriter::Instance().Flush());
    std::lock_guard guard(mutex);
    EXPECT_EQ(writes["HomeStory"], 1);
    EXPECT_EQ(writes["TempleStory"], 1);
    // No third folder was written.
    EXPECT_EQ(writes.size(), 2u);
}

}  // namespace
