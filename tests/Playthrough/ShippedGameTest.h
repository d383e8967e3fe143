#pragma once

#include "Chapters/GameTypes.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "tests/Playthrough/ShippedGame.h"

#include <gtest/gtest.h>

#include <iostream>

// The world and pointer a shipped-game test drives; a base of its own so that they exist before
// the ShippedGame that drives them.
struct ShippedGameWorld {
    Engine::Testing::TestWorld testWorld;
    Engine::Testing::PointerDriver testPointer{testWorld};
};

// A test of the whole game as it ships (see ShippedGame), on a save folder of its own.
class ShippedGameTest : public ::testing::Test, private ShippedGameWorld, public ShippedGame {
protected:
    ShippedGameTest() : ShippedGame(testWorld, testPointer) {
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Game::RegisterGameTypes();
    }

    ~ShippedGameTest() override {
        // What went wrong on the road is easier to see with the warnings and errors of the run.
        if (HasFailure()) {
            for (const auto& entry : world.Log().Entries()) {
                if (entry.level >= Engine::LogLevel::Warning) std::cerr << entry.message << '\n';
            }
        }
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }
};
