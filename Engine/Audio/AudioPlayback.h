#pragma once

#include "Engine/Core/FrameSystem.h"
#include "Engine/Core/HandleList.h"

namespace Engine {

class AudioSource;

// Once per frame, in the render phase: ends the plays whose clip has run out and hands every
// playing source's gain to the audio backend. Sources add themselves when they are created.
class AudioPlayback : public FrameSystem {
public:
    static constexpr FramePhase Phase = FramePhase::Render;
    static constexpr int Order = 10;

    void Add(AudioSource& source) { sources.Add(source); }
    void Run(World& world) override;

private:
    HandleList<AudioSource> sources;
};

}  // namespace Engine
