/*
 * Plays the shipped templates and animator controllers with the behaviours that use them, without
 * a display. Each test enters a room or the hub, builds the object, and steps the world once
 * before acting on it. After that only time passes, so an ending that the test sees must come from
 * the shipped data and the behaviour together.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Template.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/BackgroundAudioBehaviour.h"
#include "Framework/Audio/BackgroundSoundtrackBehaviour.h"
#include "Framework/Hud/StoryTexts/PopUpStory.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/BasicPickupBehaviour.h"
#include "GameController/Inventory/InventoryService.h"
#include "RoomTestSupport.h"

namespace {

// The templates and animator controllers shipped under Scenes/Templates, played headless.
class AuthoredTemplatesTest : public RoomTest {
protected:
    // Makes every test here fail on a logged error, even if its own checks pass. The log is read
    // before the base class tears down.
    void TearDown() override {
        EXPECT_EQ(world.Log().Count(Engine::LogLevel::Error), 0u);
        RoomTest::TearDown();
    }

    Engine::GameObject& Instantiate(const std::string& path) {
        auto shipped = Engine::Template::Load(path);
        EXPECT_NE(shipped, nullptr) << path;
        // The namespace is needed: the bare name would find this method instead.
        return Engine::Instantiate(*shipped);
    }
    // Called before the behaviour that works with the animator is added. The check catches a
    // controller that does not load from its path.
    Engine::Animator& Animated(Engine::GameObject& object, const std::string& controller) {
        object.AddComponent<Engine::SpriteRenderer>();
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(Engine::AssetCache::Instance().Load<Engine::AnimatorController>(controller));
        EXPECT_NE(animator.Controller(), nullptr) << controller;
        return animator;
    }
};

TEST_F(AuthoredTemplatesTest, TheStoryPanelTemplateTakesTheTypedText) {
    EnterRoom("Hall");
    Instantiate("Scenes/Templates/Interaction/StoryPanel");
    auto& remark = world.CreateObject("Remark").AddComponent<Game::StaticStoryText>();
    remark.key = "NOTE";
    world.Step();
    remark.DisplayText();
    // Half a second is enough for the whole text to be typed, and two seconds in all for the panel
    // to close by itself.
    world.StepSeconds(0.5);
    EXPECT_TRUE(PanelObject().ActiveSelf());
    EXPECT_EQ(world.FindAny("Story Panel/Panel/Text")->GetComponent<Engine::Text>()->GetText(), "Hello");
    world.StepSeconds(1.5);
    EXPECT_FALSE(PanelObject().ActiveSelf());
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(AuthoredTemplatesTest, ThePopUpControllerShowsThePictureAndEndsWithFinish) {
    EnterRoom("Hall");
    auto& object = TappableObject("Letter");
    auto& animator = Animated(object, "Scenes/Templates/Interaction/PopUpStory.controller");
    auto& popUp = object.AddComponent<Game::PopUpStory>();
    auto& sound = Sound("Paper");
    popUp.soundManager = sound;
    world.Step();

    ASSERT_TRUE(pointer.Tap("Letter"));
    EXPECT_TRUE(popUp.IsShown());
    EXPECT_TRUE(animator.IsInState("Show"));
    EXPECT_TRUE(IsPlaying(sound));
    // Nothing in the test closes the picture, so the behaviour and the animator must both have
    // come to their end by now.
    world.StepSeconds(2.6);
    EXPECT_FALSE(popUp.IsShown());
    EXPECT_TRUE(animator.IsInState("Hidden"));
}

TEST_F(AuthoredTemplatesTest, ThePickUpControllerEndsWithTheItemTaken) {
    EnterRoom("Hall");
    auto& object = TappableObject("Key on the floor");
    Animated(object, "Scenes/Templates/Interaction/PickUp.controller");
    auto& pickup = object.AddComponent<Game::BasicPickupBehaviour>();
    pickup.itemName = "Key";
    pickup.checkpointName = "KEY_TAKEN";
    world.Step();

    ASSERT_TRUE(pointer.Tap("Key on the floor"));
    // The game counts as busy while the pick-up plays. After 0.6 seconds it must be free again,
    // with the item in the inventory.
    EXPECT_TRUE(Controller().IsAnimationPlaying());
    world.StepSeconds(0.6);
    EXPECT_FALSE(Controller().IsAnimationPlaying());
    EXPECT_TRUE(Controller().InventoryService()->HasItem("Key"));
}

TEST_F(AuthoredTemplatesTest, TheMusicPlayerTemplatePlaysTheHubMusic) {
    EnterHub();
    auto& object = Instantiate("Scenes/Templates/Audio/MusicPlayer");
    world.Step();
    auto* player = object.GetComponent<Game::BackgroundSoundtrackBehaviour>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->CurrentAudioSource(), nullptr);
    // Compares addresses, so it must be this very child and not just some source that plays.
    EXPECT_EQ(&player->CurrentAudioSource()->GetGameObject(), world.FindAny("Music Player/Hub Music"));
    EXPECT_TRUE(player->CurrentAudioSource()->AudioSource()->IsPlaying());
    // The music plays from the first step, but its volume has to be 0.5 only after 3.1 seconds.
    world.StepSeconds(3.1);
    EXPECT_FLOAT_EQ(player->CurrentAudioSource()->AudioSource()->Volume(), 0.5f);
}

}  // namespace
