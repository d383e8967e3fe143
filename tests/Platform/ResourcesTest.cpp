/*
 * Checks that lookups resolve against a resource root, stay inside it, and prefer overrides to the
 * files on disk. The fixture builds a small tree in a TempFolder and points the root at it before
 * a test runs. The root and the overrides are reached through static calls and outlive a test, so
 * the fixture puts the old root back and clears the overrides on both sides of it.
 */
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using Engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Engine::Paths::ResourceRoot();
        // The root is a subfolder, so secret.json can lie one level above it and still be removed
        // with the temp folder.
        root = folder.path / "root";
        Engine::Paths::SetResourceRoot(root);
        Resources::ClearOverrides();
        Engine::Files::WriteAtomic(root / "Data" / "Chapter7" / "HomeStory" / "checkpoints.json", "{\"checkpoints\": []}");
        Engine::Files::WriteAtomic(root / "Data" / "global_languages.json", "{}");
        Engine::Files::WriteAtomic(root / "Assets" / "Home" / "padlock.png", "png");
        // A file beside the root that no resource path may reach.
        Engine::Files::WriteAtomic(folder.path / "secret.json", "{\"secret\": true}");
    }
    void TearDown() override {
        Resources::ClearOverrides();
        Engine::Paths::SetResourceRoot(previous);
    }

    TempFolder folder;
    std::filesystem::path root;
    std::filesystem::path previous;
};

TEST_F(ResourcesTest, TextAssetsAreFoundByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Data/Chapter7/HomeStory/checkpoints"), "{\"checkpoints\": []}");
    EXPECT_EQ(Resources::LoadText("Data/global_languages"), "{}");
    EXPECT_FALSE(Resources::LoadText("Data/Chapter7/HomeStory/hints").has_value());
    EXPECT_FALSE(Resources::LoadText("Data/Chapter7/HomeStory").has_value()) << "a folder is not an asset";
    EXPECT_EQ(Resources::FindFile("Assets/Home/padlock", ".png"), (root / "Assets/Home/padlock.png").string());
    EXPECT_FALSE(Resources::FindFile("Assets/Home/padlock", ".ogg").has_value());
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootFindNothing) {
    // The climbing paths aim at a file that exists: "Data/Chapter7/../../../secret" goes two
    // folders down and three up, ending at secret.json beside the root. A lookup that merely
    // joined the path to the root would find it.
    for (const char* path : {"../secret", "Data/../../secret", "/etc/hostname", "", "Data/Chapter7/../../../secret"}) {
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    }
    // Joining an absolute path with the filesystem operator/ drops the left side, so the root
    // alone would not hold this one back.
    const std::string absolute = (folder.path / "secret").string();
    EXPECT_FALSE(Resources::LoadText(absolute).has_value());
    EXPECT_FALSE(Resources::FindFile("../secret", ".json").has_value());
    // A ".." inside a name is not a climb.
    Engine::Files::WriteAtomic(root / "Data" / "a..b.json", "ok");
    EXPECT_EQ(Resources::LoadText("Data/a..b"), "ok");
}

TEST_F(ResourcesTest, OverridesComeFirstUntilCleared) {
    Resources::SetOverride("Data/Chapter7/HomeStory/checkpoints", "{\"override\": 1}");
    // No file lies behind this key: the override alone makes the asset, and clearing must make it
    // vanish again.
    Resources::SetOverride("Data/Chapter8/CatacombsStory/hints", "{}");
    EXPECT_EQ(Resources::LoadText("Data/Chapter7/HomeStory/checkpoints"), "{\"override\": 1}");
    EXPECT_EQ(Resources::LoadText("Data/Chapter8/CatacombsStory/hints"), "{}");
    Resources::ClearOverrides();
    EXPECT_EQ(Resources::LoadText("Data/Chapter7/HomeStory/checkpoints"), "{\"checkpoints\": []}");
    EXPECT_FALSE(Resources::LoadText("Data/Chapter8/CatacombsStory/hints").has_value());
}
