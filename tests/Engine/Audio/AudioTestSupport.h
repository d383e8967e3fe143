#pragma once

#include "Engine/Audio/AudioTypes.h"
#include "Engine/Core/CoreTypes.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

// A headless world with the core and audio types registered.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Engine::RegisterCoreTypes();
        Engine::RegisterAudioTypes();
    }

    Engine::Testing::TestWorld world;
};
