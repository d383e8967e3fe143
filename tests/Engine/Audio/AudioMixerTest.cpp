/*
 * Checks how mixer levels are worked out: authored group values, replaced by the current snapshot,
 * replaced in turn by values set from code. The fixture loads one mixer from JSON, and the tests
 * read it through its exposed parameter names. Levels are in decibels, and a source's final gain
 * is its own volume times the gains of its group and that group's parents.
 */
#include "AudioTestSupport.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Decibels.h"
#include "Engine/Core/AssetCache.h"

#include <cmath>
#include <limits>

using namespace Engine;

namespace {

// MusicVolume names no property and stands for the group's Volume, while Cutoff names Lowpass.
// Unpaused says nothing about Music, so the authored -6 holds there.
constexpr const char* GameMixer = R"({
  "groups": { "Music": { "parent": "Master", "Volume": -6 }, "SFX": {}, "Voice": { "parent": "SFX" } },
  "exposed": { "MusicVolume": { "group": "Music" }, "Cutoff": { "group": "Master", "property": "Lowpass" } },
  "snapshots": { "Unpaused": { "Master": { "Lowpass": 22000 } },
                 "Paused": { "Master": { "Lowpass": 800 }, "Music": { "Volume": -20 } } }
})";

}  // namespace

class AudioMixerTest : public AudioTest {
protected:
    AudioMixerTest() {
        world.SetResource("Assets/Audio/GameMixer.mixer", GameMixer);
        mixer = AssetCache::Instance().Load<AudioMixer>("Audio/GameMixer");
    }

    float Parameter(const std::string& name) const {
        // Starts as NaN, which equals nothing, so a failed lookup cannot pass a later comparison
        // by chance.
        float value = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
        return value;
    }

    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, SnapshotAppliesAtOnceUnderValuesSetByCode) {
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->CurrentSnapshot(), mixer->FindSnapshot("Unpaused"));
    EXPECT_FLOAT_EQ(Parameter("Cutoff"), 22000);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -6);

    // The new values are read without stepping the world, so the short transition time is not
    // waited for.
    mixer->FindSnapshot("Paused")->TransitionTo(0.01f);
    EXPECT_FLOAT_EQ(Parameter("Cutoff"), 800);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -20);

    // A level set by code (the volume slider) stays through snapshot changes until cleared.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", std::log10(0.1f) * 20));
    mixer->FindSnapshot("Unpaused")->TransitionTo(0.01f);
    EXPECT_FLOAT_EQ(Parameter("Cutoff"), 22000);
    // log10(0.1) * 20 is -20, while Unpaused alone would give -6; reading -20 here proves that the
    // value set by code wins.
    EXPECT_NEAR(Parameter("MusicVolume"), -20, 1e-4);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -6);
}

TEST_F(AudioMixerTest, LevelsAreDecibelsAndAZeroSliderIsSilence) {
    // log10(0) is minus infinity, which is accepted and held at the minimum level. NaN is refused
    // further down.
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", std::log10(0.0f) * 20));
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), Decibels::MinDecibels);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->Gain(), 0.0f);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", 0));
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->Gain(), 1.0f);
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(mixer->SetFloat("Nothing", 0));
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "Nothing"));
    float unused = 0;
    EXPECT_FALSE(mixer->GetFloat("Nothing", unused));

    struct Case {
        float gain;
        float decibels;
    };
    // Half gain is 20 * log10(0.5), about -6.02 dB. Zero and negative gains have no logarithm and
    // share the floor of -80.
    for (const Case& c : {Case{1, 0}, Case{0.1f, -20}, Case{0.5f, -6.0206f}, Case{0, -80}, Case{-1, -80}}) {
        EXPECT_NEAR(Decibels::FromLinear(c.gain), c.decibels, 1e-3) << c.gain;
        // A negative gain ends at the same floor as 0, so it cannot be recovered on the way back.
        if (c.gain >= 0) {
            EXPECT_NEAR(Decibels::ToLinear(c.decibels), c.gain, 1e-4) << c.decibels;
        }
    }
}

TEST_F(AudioMixerTest, SourceGainRunsThroughItsGroupAndItsParents) {
    mixer->FindGroup("SFX")->SetAuthoredValue(AudioMixer::VolumeProperty, -20);
    world.LoadSceneText("Sounds", R"({ "scene": "Sounds", "objects": [ { "name": "Voice",
        "components": [ { "type": "AudioSource", "fields": { "volume": 0.5, "outputGroup": "Audio/GameMixer:Voice" } } ] } ] })");
    auto* source = world.FindAny("Voice")->GetComponent<AudioSource>();
    ASSERT_TRUE(source && source->OutputGroup());
    EXPECT_EQ(&source->OutputGroup()->Mixer(), mixer.get());
    // SFX at -20 dB is a factor of 0.1. Voice adds no change of its own, so the source's 0.5
    // becomes 0.05.
    EXPECT_NEAR(source->Gain(), 0.05f, 1e-5);

    const auto paused = AssetCache::Instance().Load<AudioMixerSnapshot>("Audio/GameMixer:Paused");
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(paused.get(), mixer->FindSnapshot("Paused"));
    // A part name after the colon that the mixer lacks gives null, and so does a path with no part
    // at all.
    EXPECT_EQ(AssetCache::Instance().Load<AudioMixerGroup>("Audio/GameMixer:Nobody"), nullptr);
    EXPECT_EQ(AssetCache::Instance().Load<AudioMixerGroup>("Audio/GameMixer"), nullptr);
}
