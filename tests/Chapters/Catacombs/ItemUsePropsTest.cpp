#include "tests/Chapters/Catacombs/CatacombsPropTest.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Props/CatacombsItemUseProps.h"
#include "Engine/Audio/AudioSource.h"

namespace {

class ItemUsePropsTest : public CatacombsPropTest {};

struct PropRow {
    const char* room;
    std::vector<std::string> reached;
    const char* item;
    const char* prop;        // the object tapped
    const char* checkpoint;  // reached with the item
    const char* given;       // an item given in exchange, or nullptr
    const char* shownAfter;  // an object shown once the checkpoint is reached
    const char* lockedSound = nullptr;  // the prop's locked sound, where it has one
};

// Matches are held all along the road: the wrong item for every prop here.
const PropRow rows[] = {
    {"Entrance", {"PICKED_UP_SPIDER_KEY"}, "SpiderKey", "TorchHolder/TorchChained/ChainedTorch", "UNLOCKED_TORCH", nullptr,
     "TorchHolder/TorchPickup/Torch", "TorchHolder/TorchChained/ChainedTorch/LockedSound"},
    {"Candles", {"LIT_CANDLES", "PICKED_UP_TORCH"}, "Torch", "TorchBracket/TorchBracketBurning/Bracket", "LIT_TORCH",
     "TorchWithFire", nullptr},
    {"Crypt", {"LIT_TORCH"}, "TorchWithFire", "Web/WebIntact/Spiderweb", "BURNED_SPIDERWEB", nullptr, nullptr},
    {"WineCellar", {"PICKED_UP_TAP"}, "Tap", "Cask/CaskStanding/CaskTap/CaskTapHole/TapHole", "PLACED_TAP", nullptr,
     "Cask/CaskStanding/CaskTap/CaskTapFitted/CaskTap"},
    {"WineCellar", {"PICKED_UP_SKULL_KEY", "BURNED_SPIDERWEB"}, "SkullKey", "Ladder/LadderChained/LadderLock",
     "UNLOCKED_LADDER", nullptr, "Ladder/LadderUnlocked/LadderDrop/LadderFolded/Ladder"},
    {"Armoury", {"PICKED_UP_BRUSH"}, "Brush", "Armour/ArmourDusty/Armour", "BRUSHED_ARMOUR", nullptr,
     "Armour/ArmourBrushed/Armour/Engraving"},
    {"Armoury", {"BRUSHED_ARMOUR", "PICKED_UP_ARMOUR_HEAD"}, "ArmourHead", "Armour/ArmourBrushed/Head/ArmourHeadless/Neck",
     "PLACED_ARMOUR_HEAD", nullptr, "Armour/ArmourBrushed/Head/ArmourHeadOn/Head"},
    {"DollCloset", {"PICKED_UP_CLOSET_KEY"}, "ClosetKey", "ClosetDoor/DollClosetLocked/ClosetDoor", "OPENED_DOLL_CLOSET",
     nullptr, nullptr, "ClosetDoor/DollClosetLocked/ClosetDoor/LockedSound"},
};

// Without an item and with a wrong one a prop says why and keeps the inventory; with its item it
// takes it and reaches its checkpoint, at the end of its animation where it has one.
TEST_F(ItemUsePropsTest, EveryPropTakesOnlyItsItemAndSaysWhyOtherwise) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.prop);
        Enter(row.room, {row.reached, {}, {row.item, "Matches"}});
        ASSERT_TRUE(Object(row.prop).ActiveInHierarchy());

        Tap(row.prop);
        EXPECT_TRUE(Says(row.prop));
        if (row.lockedSound) { EXPECT_TRUE(Object(row.lockedSound).GetComponent<Engine::AudioSource>()->IsPlaying()); }
        LetItEnd(row.prop);
        SelectItem("Matches");
        Tap(row.prop);
        EXPECT_TRUE(Says(row.prop));
        world.StepSeconds(2);
        EXPECT_FALSE(Reached(row.checkpoint));
        EXPECT_TRUE(HasItem(row.item));
        EXPECT_TRUE(HasItem("Matches"));
        LetItEnd(row.prop);

        SelectItem(row.item);
        Tap(row.prop);
        ASSERT_TRUE(StepUntil([&] { return Reached(row.checkpoint); }));
        EXPECT_FALSE(HasItem(row.item));
        EXPECT_TRUE(HasItem("Matches"));
        if (row.given) { EXPECT_TRUE(HasItem(row.given)); }
        world.Step(3);
        EXPECT_FALSE(Controller().IsAnimationPlaying());
        if (row.shownAfter) { EXPECT_NE(Find(row.shownAfter), nullptr) << row.shownAfter; }
        EXPECT_FALSE(WarnedAnything());
        world.Log().Clear();
    }
}

// The item stays in the bar, selected, until the end of the animation; a tap meanwhile does nothing.
TEST_F(ItemUsePropsTest, TheBrushLeavesTheBarOnlyWhenTheArmourIsClean) {
    Enter("Armoury", {{"PICKED_UP_BRUSH"}, {}, {"Brush"}});
    const std::string armour = "Armour/ArmourDusty/Armour";
    SelectItem("Brush");
    Tap(armour);
    EXPECT_TRUE(Component<Game::CatacombsBrushArmour>(armour).IsAnimating());
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    world.StepSeconds(0.5);
    EXPECT_TRUE(HasItem("Brush"));
    EXPECT_EQ(Selected(), "Brush");
    Tap(armour);
    EXPECT_EQ(Object(armour).GetComponent<Engine::Animator>()->TriggerHistory().size(), 1u);
    ASSERT_TRUE(StepUntil([] { return Reached("BRUSHED_ARMOUR"); }));
    EXPECT_FALSE(HasItem("Brush"));
    EXPECT_EQ(Selected(), "");
}

// The torch's chain waits for the release; the ladder's lock turns at the press, before the
// finger is lifted.
TEST_F(ItemUsePropsTest, TheTorchChainTurnsOnTheReleaseTheLadderLockOnThePress) {
    Enter("Entrance", {{"PICKED_UP_SPIDER_KEY"}, {}, {"SpiderKey"}});
    SelectItem("SpiderKey");
    const std::string torch = "TorchHolder/TorchChained/ChainedTorch";
    pointer.PressAtWorld(CentreOf(torch));
    world.Step();
    EXPECT_FALSE(Triggered(torch, "Unlock"));
    pointer.ReleaseAtWorld(CentreOf(torch));
    world.Step();
    EXPECT_TRUE(Triggered(torch, "Unlock"));

    Enter("WineCellar", {{"PICKED_UP_SKULL_KEY", "BURNED_SPIDERWEB"}, {}, {"SkullKey"}});
    SelectItem("SkullKey");
    const std::string lock = "Ladder/LadderChained/LadderLock";
    pointer.PressAtWorld(CentreOf(lock));
    world.Step();
    EXPECT_TRUE(Triggered(lock, "Unlock"));
    EXPECT_FALSE(Controller().IsAnimationPlaying());  // no transaction: the player may walk away
    pointer.ReleaseAtWorld(CentreOf(lock));
    ASSERT_TRUE(StepUntil([] { return Reached("UNLOCKED_LADDER"); }));
}

// Each crystal, in any order, sets its own checkpoint; the light gains that crystal's source, and
// the crystal shows in its socket only from then on.
TEST_F(ItemUsePropsTest, EachCrystalSetDownReachesItsOwnCheckpoint) {
    Enter("LightBeams", {{"PICKED_UP_CRYSTAL_RED", "PICKED_UP_CRYSTAL_GREEN", "PICKED_UP_CRYSTAL_BLUE"}, {},
                         {"CrystalRed", "CrystalGreen", "CrystalBlue", "Matches"}});
    auto shown = [&](const char* source) { return Object(std::string("LightPuzzle/") + source + "/Sprite").ActiveInHierarchy(); };
    for (const char* source : {"RedCrystal", "GreenCrystal", "BlueCrystal"}) EXPECT_FALSE(shown(source)) << source;
    SelectItem("CrystalGreen");
    Tap("CrystalHolders");
    EXPECT_TRUE(Reached("PLACED_CRYSTAL_GREEN"));
    EXPECT_FALSE(Reached("PLACED_CRYSTAL_RED"));
    world.Step();
    EXPECT_TRUE(shown("GreenCrystal"));
    EXPECT_FALSE(shown("RedCrystal"));
    EXPECT_FALSE(HasItem("CrystalGreen"));
    EXPECT_TRUE(HasItem("CrystalRed"));

    Tap("CrystalHolders");  // nothing selected: the set-down crystal left the bar
    EXPECT_TRUE(Says("CrystalHolders"));
    LetItEnd("CrystalHolders");
    SelectItem("Matches");
    Tap("CrystalHolders");
    EXPECT_TRUE(Says("CrystalHolders"));
    EXPECT_TRUE(HasItem("Matches"));
    for (const char* crystal : {"CrystalBlue", "CrystalRed"}) {
        SelectItem(crystal);
        Tap("CrystalHolders");
    }
    for (const char* placed : {"PLACED_CRYSTAL_RED", "PLACED_CRYSTAL_GREEN", "PLACED_CRYSTAL_BLUE"}) {
        EXPECT_TRUE(Reached(placed)) << placed;
    }
    EXPECT_FALSE(HasItem("CrystalRed"));
    EXPECT_FALSE(HasItem("CrystalBlue"));
}

}  // namespace
