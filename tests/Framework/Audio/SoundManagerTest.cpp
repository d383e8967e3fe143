/*
 * Checks when a sound component starts its audio source and when it holds back. Each test enters a
 * room or the hub first, because the play-once memory lives in the environment storage of the
 * story being played, then makes sounds and reads the outcome from the audio source. A key in that
 * storage is the whole memory, so it outlives the sound objects and goes when the story is reset.
 */
#include "Framework/Audio/BufferedSoundManager.h"
#include "Framework/Audio/SoundManager.h"
#include "tests/Framework/Interaction/RoomTestSupport.h"

namespace {

using Game::SoundManager;

class SoundManagerTest : public RoomTest {};

TEST_F(SoundManagerTest, PlayOnceSoundPlaysOncePerStoryAcrossVisitsUntilTheStoryIsReset) {
    EnterRoom("Hall");
    auto& creak = Sound("Creak", false, "door creak");
    creak.PlaySound();
    EXPECT_TRUE(IsPlaying(creak));
    EXPECT_EQ(Environment().Get("door creak"), SoundManager::PlayedMarker);

    // Without the stop, the source would still be playing and a refused second PlaySound could not
    // be told from an accepted one.
    creak.audioSource()->Stop();
    creak.PlaySound();
    EXPECT_FALSE(IsPlaying(creak));

    // Another visit: the scene's objects are made anew, the memory is the story's.
    EnterRoom("Study");
    EnterRoom("Hall");
    auto& again = Sound("Creak again", false, "door creak");
    again.PlaySound();
    EXPECT_FALSE(IsPlaying(again));

    EnterHub();
    Controller().ResetStory(Chapter, Story);
    EnterRoom("Hall");
    again.PlaySound();
    EXPECT_TRUE(IsPlaying(again));
}

TEST_F(SoundManagerTest, AnyStoredValueCountsAsPlayedAndKeysAreShared) {
    EnterRoom("Hall");
    // The value is set here rather than by PlaySound, and it still keeps the sound silent: a
    // stored value is enough.
    Environment().Set("bell", "DONE");
    auto& bell = Sound("Bell", false, "bell");
    bell.PlaySound();
    EXPECT_FALSE(IsPlaying(bell));

    auto& first = Sound("First", false, "shared");
    auto& second = Sound("Second", false, "shared");
    first.PlaySound();
    second.PlaySound();
    EXPECT_TRUE(IsPlaying(first));
    EXPECT_FALSE(IsPlaying(second));
}

TEST_F(SoundManagerTest, OutsideARoomAPlayOnceSoundPlaysWithoutBeingRemembered) {
    EnterHub();
    auto& chime = Sound("Chime", false, "chime");
    chime.PlaySound();
    EXPECT_TRUE(IsPlaying(chime));
    chime.audioSource()->Stop();
    chime.PlaySound();
    EXPECT_TRUE(IsPlaying(chime));
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SoundManagerTest, ASoundStillPlayingRestartsOnlyWhenOverridingIsAllowed) {
    struct Case {
        bool canOverride;
        bool restarts;
    };
    EnterRoom("Hall");
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.canOverride);
        auto& drip = Sound("Drip", true);
        drip.CanOverride = c.canOverride;
        drip.PlaySound();
        world.StepSeconds(0.5);
        // After half a second the source stands near 0.5 s. A restart sends it back below this
        // mark, while a refused one leaves it where it is.
        const float before = drip.audioSource()->Time();
        ASSERT_GT(before, 0.4f);
        drip.PlaySound();
        EXPECT_TRUE(IsPlaying(drip));
        EXPECT_EQ(drip.audioSource()->Time() < before, c.restarts);
    }
}

TEST_F(SoundManagerTest, PlayOnStartWaitsForTheFirstFrameOrForTheBufferedCopyToBeShown) {
    EnterRoom("Hall");
    auto& plain = Sound("Plain");
    plain.CanPlayOnStart = true;

    auto& object = world.CreateObject("Buffered");
    object.AddComponent<Engine::AudioSource>().SetClip(std::make_shared<Engine::AudioClip>("Buffered", 2.0f));
    auto& buffered = object.AddComponent<Game::BufferedSoundManager>();
    buffered.CanRepeat = true;
    buffered.CanPlayOnStart = true;

    EXPECT_FALSE(IsPlaying(plain));
    // One frame starts the plain sound. The buffered one has the same flag set but stays silent
    // until TriggerOnStart is called.
    world.Step();
    EXPECT_TRUE(IsPlaying(plain));
    EXPECT_FALSE(buffered.audioSource()->IsPlaying());

    buffered.TriggerOnStart();
    EXPECT_TRUE(buffered.audioSource()->IsPlaying());
}

}  // namespace
