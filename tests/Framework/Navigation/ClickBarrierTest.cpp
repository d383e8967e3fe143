/*
 * Checks when the click barrier's collider is on and that it swallows taps meant for objects in
 * the room. The tests load TestHall, change the state of the controller or the interface, and step
 * a frame before looking, because the barrier is expected to follow that state by the next frame.
 */
#include "tests/Framework/Navigation/RoomTestSupport.h"

#include "Engine/Physics/Collider2D.h"
#include "GameController/Hints/HintService.h"

#include <functional>

namespace {

class ClickBarrierTest : public RoomSceneTest {
protected:
    bool BarrierEnabled() const {
        // Needs a loaded scene that holds a ClickBarrier; neither lookup is checked for null.
        return Engine::World::Current().Find("ClickBarrier")->GetComponent<Engine::BoxCollider2D>()->Enabled();
    }
};

TEST_F(ClickBarrierTest, BlocksTapsWhileAnAnimationTransactionIsOpen) {
    EnterScene("TestHall");
    const Game::AnimTransactionPtr transaction = Controller().StartAnimationTransaction();
    world.Step();
    world.Log().Clear();

    // Tap reports true although the room stays Hall, so its result doesn't show who received the
    // tap. The navigation guard would refuse with a warning during an animation, so a count of
    // zero shows that the tap stopped earlier.
    EXPECT_TRUE(pointer.Tap("Door"));
    EXPECT_EQ(CurrentRoomSceneName(), "Hall");
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 0u);  // the door never heard the tap

    Controller().FinishAnimationTransaction(transaction);
    world.Step();
    EXPECT_TRUE(pointer.Tap("Door"));
    EXPECT_EQ(CurrentRoomSceneName(), "Study");
}

TEST_F(ClickBarrierTest, IsEnabledForAnOpenTransactionAPendingHintOfThisRoomSceneOrTheSoundsPanel) {
    struct Case {
        const char* name;
        // Deferred so that it runs after the reset and the scene load of its row.
        std::function<void()> arrange;
        bool enabled;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"open transaction", [] { Controller().StartAnimationTransaction(); }, true},
        {"hint of this room scene",
         [] { Controller().HintService()->SetToBeDisplayed(Controller().HintService()->Find("KEY_FOUND")); }, true},
        {"hint of another room scene",
         [] { Controller().HintService()->SetToBeDisplayed(Controller().HintService()->Find("DOOR_OPENED")); }, false},
        {"sounds panel shown", [] { Engine::World::Current().Find("RoomInterface")->GetTransform().Find("SoundsPanel")
                                        ->GetGameObject().SetActive(true); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::ProviderRegistry::ResetAll();
        EnterScene("TestHall");
        c.arrange();
        world.Step();
        EXPECT_EQ(BarrierEnabled(), c.enabled);
    }
}

}  // namespace
