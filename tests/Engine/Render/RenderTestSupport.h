#pragma once

#include "Engine/Core/CoreTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

// A headless world with the core and render types registered.
class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        Engine::RegisterCoreTypes();
        Engine::RegisterRenderTypes();
    }

    Engine::Testing::TestWorld world;
};
