/*
 * Follows the background music player through hub, rooms, stories and scene loads, then checks the
 * mixer levels that volume settings and fades produce. In the music tests, entering a room or
 * reaching a checkpoint makes the player pick a resource path, build that music from its JSON
 * template as a child object unless it already has it, and fade it in, while the music before it
 * is stopped. The mixer tests work on a mixer made in memory and read its levels in decibels. The
 * tests move time with the world's steps, so volumes can be checked at chosen moments.
 */
#include "Engine/Audio/AudioMixer.h"
#include "Framework/Audio/BackgroundAudioBehaviour.h"
#include "Framework/Audio/BackgroundSoundtrackBehaviour.h"
#include "Framework/Audio/FadeInAudio.h"
#include "Framework/Audio/GeneralAudioMixerBehaviour.h"
#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsRepository.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "tests/Framework/Interaction/RoomTestSupport.h"

#include <cmath>

namespace {

using Game::BackgroundAudioBehaviour;
using Game::BackgroundSoundtrackBehaviour;

// A music template: a looping audio source and its music behaviour.
std::string MusicTemplate(const std::string& name, float fadeInDuration = 3.0f, bool withBehaviour = true) {
    // The text starts with a comma so that it can follow the AudioSource entry directly. Without
    // the behaviour it is empty, and the component list is still valid JSON with one entry.
    std::string behaviour = withBehaviour ? R"(, {"type": "BackgroundAudioBehaviour", "fields": {"FadeInDuration": )" +
                                                std::to_string(fadeInDuration) + "}}"
                                          : "";
    return R"({"objects": [{"name": ")" + name + R"(", "components": [
        {"type": "AudioSource", "fields": {"clip": "Sounds/)" + name + R"(", "loop": true}})" + behaviour + "]}]}";
}

class SoundtrackTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        world.SetResource("Music/Calm", MusicTemplate("Calm"));
        world.SetResource("Music/Warm", MusicTemplate("Warm"));
        world.SetResource("Music/Attic", MusicTemplate("Attic", 0.0f));
    }

    // The player as a scene holds it: the hub music is a child of the player.
    BackgroundSoundtrackBehaviour& CreatePlayer() {
        auto& object = world.CreateObject("Music Player");
        auto& hub = object.CreateChild("Hub Music");
        auto& source = hub.AddComponent<Engine::AudioSource>();
        source.SetClip(std::make_shared<Engine::AudioClip>("Hub", 1.0f));
        source.SetLoop(true);
        auto& player = object.AddComponent<BackgroundSoundtrackBehaviour>();
        player.pictureNavigatorAudioSource = hub.AddComponent<BackgroundAudioBehaviour>();
        return player;
    }

    // Null when the player has no current music, as after a template that could not be used.
    static Engine::AudioSource* Playing(const BackgroundSoundtrackBehaviour& player) {
        auto* music = player.CurrentAudioSource();
        return music ? music->AudioSource() : nullptr;
    }
    static std::string PlayingPath(const BackgroundSoundtrackBehaviour& player) {
        return player.CurrentAudioSourceResourcePath().value_or("<none>");
    }
};

TEST_F(SoundtrackTest, MusicFollowsTheRoomAndTheReachedCheckpoints) {
    EnterHub();
    auto& player = CreatePlayer();
    world.Step();
    EXPECT_EQ(PlayingPath(player), BackgroundSoundtrackBehaviour::PICTURE_NAVIGATOR_SOURCE);
    Engine::AudioSource* hub = Playing(player);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsPlaying());

    EnterRoom("Hall");
    EXPECT_EQ(PlayingPath(player), "Music/Calm");
    EXPECT_FALSE(hub->IsPlaying());
    EXPECT_EQ(hub->Volume(), 0.0f);
    Engine::AudioSource* calm = Playing(player);
    ASSERT_NE(calm, nullptr);
    EXPECT_TRUE(calm->IsPlaying());
    EXPECT_EQ(calm->GetGameObject().Parent(), &player.GetGameObject());
    EXPECT_EQ(calm->GetGameObject().Name(), "Music/Calm");
    world.StepSeconds(1.5);
    // Halfway through the 3 s fade the volume is half of its target: 0.5 * 1.5 / 3 = 0.25. The
    // tolerance takes up the length of a frame.
    EXPECT_NEAR(calm->Volume(), 0.25f, 0.02f);
    world.StepSeconds(2.0);
    // By now 3.5 s have passed, more than the fade needs, so the volume rests at its full 0.5.
    EXPECT_FLOAT_EQ(calm->Volume(), 0.5f);

    // The same music in the next room goes on undisturbed.
    const float playedFor = calm->Time();
    EnterRoom("Study");
    EXPECT_EQ(Playing(player), calm);
    EXPECT_FLOAT_EQ(calm->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(calm->Time(), playedFor);

    // Reaching the checkpoint of the conditional music cuts the old music and fades the new one in.
    auto& progress = *Controller().PlayerProgressService();
    progress.ReachCheckpoint(Controller().CheckpointService()->Find("KEY_TAKEN"));
    EXPECT_EQ(PlayingPath(player), "Music/Warm");
    EXPECT_FALSE(calm->IsPlaying());
    EXPECT_EQ(calm->Volume(), 0.0f);
    Engine::AudioSource* warm = Playing(player);
    ASSERT_NE(warm, nullptr);
    // Read before a step has run, so the new music is still at the start of its fade.
    EXPECT_LT(warm->Volume(), 0.01f);
    world.StepSeconds(3.1);
    EXPECT_FLOAT_EQ(warm->Volume(), 0.5f);

    // A room without an entry plays the story's global music; a fade of 0 s sets its volume at once.
    EnterRoom("Attic");
    EXPECT_EQ(PlayingPath(player), "Music/Attic");
    EXPECT_FLOAT_EQ(Playing(player)->Volume(), 0.5f);

    // Back in the hub, the hub music, and a music used before is not loaded again.
    EnterHub();
    EXPECT_EQ(Playing(player), hub);
    EXPECT_TRUE(hub->IsPlaying());
    EnterRoom("Study");
    // KEY_TAKEN stays reached, so Study now asks for the warm music, and the source built earlier
    // serves again.
    EXPECT_EQ(Playing(player), warm);
    // Hub Music, Calm, Warm and Attic make four children. Loading Warm a second time would have
    // added a fifth.
    EXPECT_EQ(player.GetGameObject().GetTransform().ChildCount(), 4u);
}

TEST_F(SoundtrackTest, OnePlayerSurvivesSceneLoadsAndTheCopiesInLaterScenesRemoveThemselves) {
    const std::string scene = R"({"objects": [{"template": "Scenes/Templates/Audio/MusicPlayer"}]})";
    world.AddScene("Book", scene);
    world.AddScene("Hub", scene);
    auto players = [this] { return world.GetWorld().FindObjectsOfType<BackgroundSoundtrackBehaviour>(); };

    EnterHub();
    world.LoadScene("Book");
    world.Step();
    auto* player = BackgroundSoundtrackBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    auto* hub = Playing(*player);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsPlaying());

    for (const char* next : {"Hub", "Book"}) {
        SCOPED_TRACE(next);
        world.LoadScene(next);
        // This frame gives the copy from the new scene the chance to remove itself before the
        // players are counted.
        world.Step();
        EXPECT_EQ(players(), std::vector<BackgroundSoundtrackBehaviour*>{player});
        EXPECT_EQ(BackgroundSoundtrackBehaviour::Instance(), player);
        EXPECT_TRUE(hub->IsPlaying());
    }
    EnterRoom("Hall");
    EXPECT_EQ(PlayingPath(*player), "Music/Calm");
}

TEST_F(SoundtrackTest, AMissingOrBrokenMusicTemplateWarnsAndLeavesSilence) {
    SetStoryFile("soundtracks", R"({"global_soundtrack": "Music/Attic", "rooms": [
        {"room_name": "Hall", "default_soundtrack": "Music/Missing"},
        {"room_name": "Study", "default_soundtrack": "Music/Broken"}]})");
    // This template loads, but its object has an AudioSource alone. It is the second way to fail,
    // beside a path with no resource.
    world.SetResource("Music/Broken", MusicTemplate("Broken", 3.0f, false));
    EnterRoom("Attic");
    auto& player = CreatePlayer();
    world.Step();
    // Each row looks for a text of its own, so the second cannot pass on the first one's warning.
    for (const auto& [room, warning] : {std::pair{"Hall", "could not be loaded"},
                                        std::pair{"Study", "has no BackgroundAudioBehaviour"}}) {
        SCOPED_TRACE(room);
        auto* before = Playing(player);
        ASSERT_NE(before, nullptr);
        EnterRoom(room);
        EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, warning));
        EXPECT_EQ(player.CurrentAudioSource(), nullptr);
        EXPECT_FALSE(before->IsPlaying());

        // Attic has no entry and falls back to the global music. This shows that the player
        // recovers after a failure, and it gives the next row a playing source to cut.
        EnterRoom("Attic");
        EXPECT_EQ(PlayingPath(player), "Music/Attic");
        EXPECT_TRUE(Playing(player)->IsPlaying());
    }
}

TEST_F(SoundtrackTest, PassingFromOneStoryToAnotherWarnsAndFollowsTheNewStory) {
    world.SetResource("Data/Chapter8/CatacombsStory/rooms", R"({"scenes": [{"name": "Crypt", "sceneName": "CatacombsCrypt"}]})");
    world.SetResource("Data/Chapter8/CatacombsStory/checkpoints", R"({"checkpoints": [{"name": "LIT", "required": []}]})");
    world.SetResource("Data/Chapter8/CatacombsStory/soundtracks", R"({"global_soundtrack": "Music/Crypt", "rooms": [
        {"room_name": "Crypt", "default_soundtrack": "Music/Crypt",
         "conditionals": [{"checkpoint_name": "LIT", "soundtrack": "Music/Warm"}]}]})");
    world.SetResource("Music/Crypt", MusicTemplate("Crypt"));
    EnterRoom("Hall");
    auto& player = CreatePlayer();
    world.Step();
    // Kept before the switch, because Controller() hands out the new story's progress service
    // afterwards.
    auto* homeProgress = Controller().PlayerProgressService();

    Controller().SetCurrentScene(Game::RoomService::Instance().Find("Chapter8", "CatacombsStory")->FindSceneByName("Crypt"));
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, BackgroundSoundtrackBehaviour::StoryChangeWarning));
    EXPECT_EQ(PlayingPath(player), "Music/Crypt");

    // Only the story being played changes the music now.
    homeProgress->ReachCheckpoint(Game::CheckpointServiceProvider::Instance().GetInstance(Chapter, Story)->Find("KEY_TAKEN"));
    // The old story's progress has just moved while the Catacombs are being played, so the music
    // must stay.
    EXPECT_EQ(PlayingPath(player), "Music/Crypt");
    Controller().PlayerProgressService()->ReachCheckpoint(Controller().CheckpointService()->Find("LIT"));
    EXPECT_EQ(PlayingPath(player), "Music/Warm");
}

// Gives each test a mixer with two groups whose volumes are exposed by name. The behaviours under
// test must be given these same names, as levels are set and read through them.
class MixerTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        mixer = std::make_shared<Engine::AudioMixer>("Mixer");
        mixer->ExposeParameter("MusicVolume", *mixer->AddGroup("Music"), Engine::AudioMixer::VolumeProperty);
        mixer->ExposeParameter("SfxVolume", *mixer->AddGroup("SFX"), Engine::AudioMixer::VolumeProperty);
    }
    float Level(const std::string& parameter) const {
        // If GetFloat wrote nothing, 1000 would come back, far from the levels the tests expect.
        float value = 1000;
        mixer->GetFloat(parameter, value);
        return value;
    }
    std::shared_ptr<Engine::AudioMixer> mixer;
};

TEST_F(MixerTest, SliderValuesBecomeDecibels) {
    struct Case {
        float value;
        float multiplier;
        float decibels;
    };
    auto& behaviour = world.CreateObject("Music slider").AddComponent<Game::GeneralAudioMixerBehaviour>();
    behaviour.generalAudioMixer = mixer;
    behaviour.volumeParameter = "MusicVolume";
    // The level is multiplier * log10(value): 20 * log10(0.5) is about -6.02, and 10 * log10(0.1)
    // is -10. A slider at 0 has no finite logarithm, so the result is held at -80.
    for (const Case& c : {Case{1.0f, 20, 0}, Case{0.1f, 20, -20}, Case{0.5f, 20, -6.0206f}, Case{0.1f, 10, -10},
                          Case{0.0f, 20, -80}}) {
        SCOPED_TRACE(c.value);
        behaviour.multiplier = c.multiplier;
        behaviour.ChangeSoundVolume(c.value);
        EXPECT_NEAR(Level("MusicVolume"), c.decibels, 0.001f);
    }
}

TEST_F(MixerTest, StoredVolumesReachTheMixerBeforeThePlayersFirstFrame) {
    Game::PlayerPrefsRepository::Instance().SetMusicSound(0.1f);
    EnterHub();
    auto& object = world.CreateObject("Music Player");
    auto& player = object.AddComponent<BackgroundSoundtrackBehaviour>();
    player.audioMixer = mixer;
    player.musicVolumeParam = "MusicVolume";
    player.sfxVolumeParam = "SfxVolume";
    world.Step();
    // The stored 0.1 becomes 20 * log10(0.1) = -20 dB in the first frame. This test stores no SFX
    // volume, so the default is expected there.
    EXPECT_NEAR(Level("MusicVolume"), -20.0f, 0.001f);
    EXPECT_NEAR(Level("SfxVolume"), 20 * std::log10(Game::PlayerPrefsRepository::DEFAULT_SFX_VALUE), 0.001f);
}

TEST_F(MixerTest, TheMixerFadeMovesTheLinearLevelToItsTarget) {
    mixer->SetFloat("MusicVolume", -80);
    auto& owner = world.CreateObject("Fader").AddComponent<Game::GeneralAudioMixerBehaviour>();
    world.Step();
    // The fade runs on the linear level, not on decibels. It starts from -80 dB, which is 0.0001,
    // and goes to 0.5 within 1 s, so halfway it stands near 0.25, or about -12 dB. A fade linear
    // in decibels would be near -43 dB there.
    owner.StartSequence(Game::FadeInAudio::StartFade(mixer, nullptr, "MusicVolume", 1.0f, 0.5f));
    world.StepSeconds(0.5);
    EXPECT_NEAR(Level("MusicVolume"), 20 * std::log10(0.25f), 0.5f);
    world.StepSeconds(0.6);
    EXPECT_NEAR(Level("MusicVolume"), 20 * std::log10(0.5f), 0.001f);

    // With a duration of 0 the end is reached as the sequence starts, with no step needed. The
    // target 2 is limited to 1, which is 0 dB; unlimited it would be about 6 dB.
    owner.StartSequence(Game::FadeInAudio::StartFade(mixer, nullptr, "MusicVolume", 0.0f, 2.0f));
    EXPECT_NEAR(Level("MusicVolume"), 0.0f, 0.001f);
}

}  // namespace
