// A room where nothing happens costs a phone almost nothing: once it has settled, its frames
// make no heap allocation at all (every allocation of this executable is counted).

#include "Chapters/GameTypes.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/Platform/StoredSettings.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"
#include "GameController/Generics/ProviderRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The address sanitizer replaces the allocator itself; counting is left to the other builds.
#if defined(__SANITIZE_ADDRESS__)
#define GAME_COUNTS_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef GAME_COUNTS_ALLOCATIONS
#define GAME_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

#if GAME_COUNTS_ALLOCATIONS
void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
#endif

}  // namespace

#if GAME_COUNTS_ALLOCATIONS
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace {

TEST(StillRoom, SettledFramesAllocateNothing) {
    if (!GAME_COUNTS_ALLOCATIONS) GTEST_SKIP() << "the sanitizer's allocator is not counted";
    for (const bool pointerResting : {false, true}) {
        SCOPED_TRACE(pointerResting ? "the pointer resting over the room" : "no pointer");
        allocations = 0;
        Engine::Testing::TestWorld world;
        Engine::Testing::PointerDriver pointer(world);
        Engine::Paths::SetResourceRoot(GAME_SOURCE_DIR);
        Game::ProviderRegistry::ResetAll();
        Engine::StoredSettings::ResetInstance();
        Game::RegisterGameTypes();
        world.LoadScene("HomeLivingRoom");
        // The fade in, the music start and the first hint check are over after two seconds.
        world.Step(120);
        // Over the room's middle, where props can be hovered.
        if (pointerResting) pointer.MoveTo({640, 360});
        world.Step(2);
        // What the first frames saved is written by the save writer's thread, not by a frame.
        if (Engine::SaveWriter* writer = Engine::SaveWriter::Existing()) writer->Flush();
        counting = true;
        // Five seconds: the periodic checks (hint cooldown, music) run several times.
        world.Step(300);
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << "allocations in 300 frames of a still room";
        world.GetWorld().Shutdown();
        Engine::World::Reset();
        Game::ProviderRegistry::ResetAll();
    }
}

}  // namespace
