/*
 * Drives the SDL audio backend against SDL_mixer's own channels, with SDL_AUDIODRIVER choosing
 * between the dummy driver and one that cannot open. The fixture points the resource root at a
 * temporary folder holding one generated WAV file. Each test sets the driver before Open, makes a
 * source through AddSource, steps the world and then calls Play. The resource root and the
 * environment belong to the whole process, so TearDown puts them back.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Backends/SdlAudio.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Testing/TestWorld.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// 16-bit mono PCM of a soft tone.
void WriteWave(const fs::path& file, float seconds) {
    constexpr uint32_t rate = 22050;
    // 1.5 seconds give 33075 samples, so 66150 bytes of data at two bytes each.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The number's bytes go out as they lie in memory, which matches WAV's little-endian fields
    // only on a little-endian machine.
    const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The sine is turned into a signed value first, because converting a negative double straight
    // to an unsigned type is undefined.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))));
}

class AudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = world.PersistentPath() / "root";
        WriteWave(root / "Assets" / "Test" / "tone.wav", 1.5f);
        Engine::Paths::SetResourceRoot(root);
    }
    void TearDown() override {
        // The world goes first, while the backend its sources play through is still open.
        world.GetWorld().Shutdown();
        audio.Close();
        Engine::Paths::SetResourceRoot(originalRoot);
        unsetenv("SDL_AUDIODRIVER");
    }

    Engine::AudioSource& AddSource(const std::string& clip) {
        auto& source = world.CreateObject("Speaker").AddComponent<Engine::AudioSource>();
        source.SetClip(Engine::AudioClip::Load(clip));
        return source;
    }

    Engine::Testing::TestWorld world;
    Engine::SdlAudio audio;
    fs::path root;
    // Read when the fixture is constructed, before SetUp replaces the root.
    fs::path originalRoot = Engine::Paths::ResourceRoot();
};

TEST_F(AudioBackendTest, PlaysClipsFromAssetsAtTheSourcesGain) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.Open());
    EXPECT_EQ(Engine::AudioOutput::Backend(), &audio);

    auto& source = AddSource("Test/tone");
    EXPECT_NEAR(source.GetClip()->Length(), 1.5f, 0.01f) << "the real length replaces the default";
    source.SetLoop(true);
    source.SetVolume(0.5f);
    world.Step();
    source.Play();
    const auto channel = audio.ChannelOf(source);
    ASSERT_TRUE(channel.has_value());
    // A volume of -1 asks without changing anything. SDL_mixer's full volume is 128, so a gain of
    // 0.5 reads 64 here and 0.25 reads 32 below.
    EXPECT_EQ(Mix_Volume(*channel, -1), MIX_MAX_VOLUME / 2);
    source.SetVolume(0.25f);
    world.Step();
    EXPECT_EQ(Mix_Volume(*channel, -1), MIX_MAX_VOLUME / 4);

    // Playing again restarts on one channel; stopping frees it.
    source.Play();
    ASSERT_TRUE(audio.ChannelOf(source).has_value());
    source.Stop();
    EXPECT_FALSE(audio.ChannelOf(source).has_value());
    source.Play();
    Engine::Destroy(source.GetGameObject());
    world.Step();
    // With -1 this counts the playing channels of the whole mixer, so a looping clip that outlived
    // its destroyed object would show up.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioBackendTest, AMissingClipPlaysSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio.Open());
    auto& source = AddSource("Test/nothing-here");
    world.Step();
    source.Play();
    // The second Play shows that the warning comes once per missing clip and not once per call.
    source.Play();
    EXPECT_FALSE(audio.ChannelOf(source).has_value());
    EXPECT_TRUE(source.IsPlaying()) << "the source keeps its playing time";
    EXPECT_EQ(world.Log().Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Warning, "Test/nothing-here is missing from Assets"));
}

TEST_F(AudioBackendTest, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio.Open());
    EXPECT_EQ(Engine::AudioOutput::Backend(), nullptr);
    EXPECT_TRUE(world.Log().Contains(Engine::LogLevel::Info, "the game runs silent"));
    auto& source = AddSource("Test/tone");
    world.Step();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
