/*
 * Checks when an AudioSource counts as playing and what it tells the sound output. The fixture
 * loads a scene with one speaker whose clip lasts half a second, and stepping the world moves
 * playback on. No real sound is needed: the end of a sound follows from the clip's stated length,
 * and the last test installs a recording backend to see the calls.
 */
#include "AudioTestSupport.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetCache.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records what the sources ask of the sound output.
class RecordingBackend : public AudioBackend {
public:
    std::optional<float> ClipLength(const AudioClip&) override { return std::nullopt; }
    void Play(const AudioSource&) override { calls.push_back("play"); }
    void Stop(const AudioSource&) override { calls.push_back("stop"); }
    void Update(const AudioSource&, float gain) override { lastGain = gain; }
    void Forget(const AudioSource&) override { calls.push_back("forget"); }

    std::vector<std::string> calls;
    // Real gains are not negative, so -1 marks that no Update has arrived yet.
    float lastGain = -1;
};

}  // namespace

class AudioSourceTest : public AudioTest {
protected:
    AudioSourceTest() {
        // Set before the scene is loaded, because the scene's "Sounds/click" is looked up there
        // and takes its length from this text.
        world.SetResource("Assets/Sounds/click.clip", R"({ "length": 0.5 })");
        world.LoadSceneText("Sounds", R"({ "scene": "Sounds", "objects": [ { "name": "Speaker",
            "components": [ { "type": "AudioSource", "fields": { "clip": "Sounds/click", "volume": 0.5 } } ] } ] })");
        source = world.FindAny("Speaker")->GetComponent<AudioSource>();
    }

    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, SoundStopsOnceItsLengthHasPassed) {
    ASSERT_TRUE(source && source->GetClip());
    EXPECT_FLOAT_EQ(source->GetClip()->Length(), 0.5f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    world.StepSeconds(0.4);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.4f, 0.02f);
    world.StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());

    // Playing again starts from the beginning, also while it plays.
    source->Play();
    world.StepSeconds(0.3);
    source->Play();
    world.StepSeconds(0.3);
    // The two stretches of 0.3 s would pass the 0.5 s length if the second Play had not restarted
    // the sound.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.3f, 0.02f);
}

TEST_F(AudioSourceTest, LoopingSoundPlaysUntilStopped) {
    source->SetLoop(true);
    source->Play();
    world.StepSeconds(1.2);
    EXPECT_TRUE(source->IsPlaying());
    // 1.2 s is two full rounds of 0.5 s and 0.2 s of the third; unlike an animation state's time,
    // the time wraps.
    EXPECT_NEAR(source->Time(), 0.2f, 0.02f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcesAndMissingClipsStaySilent) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());

    // Playing while disabled is refused with a warning that names the object.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "Speaker"));

    source->SetEnabled(true);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ClipWithoutLengthFileTakesTheDefaultLength) {
    const auto clip = AssetCache::Instance().Load<AudioClip>("Sounds/unknown");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), AudioClip::DefaultLength);
    // A second load returns the same clip object, so the fallback clip is cached too.
    EXPECT_EQ(clip, AssetCache::Instance().Load<AudioClip>("Sounds/unknown"));
}

TEST_F(AudioSourceTest, BackendHearsPlayStopGainAndTheEnd) {
    RecordingBackend backend;
    // The backend is a local object known by pointer, so it must be taken out again before the
    // test returns.
    AudioOutput::SetBackend(&backend);
    source->Play();
    world.Step();
    EXPECT_FLOAT_EQ(backend.lastGain, 0.5f);
    // The sound runs out during these steps, and the backend hears that as a stop although nobody
    // called Stop.
    world.StepSeconds(0.5);
    EXPECT_FALSE(source->IsPlaying());
    // Destroying the object makes the source send "forget"; the source pointer must not be used
    // after this.
    Destroy(source->GetGameObject());
    world.Step();
    AudioOutput::SetBackend(nullptr);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"play", "stop", "forget"}));
}
