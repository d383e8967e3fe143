// One input stands for the settings file beside every kind of asset: a sprite's, a sound clip's,
// a material's, a tile's and a mixer's. Each is loaded through the asset cache and used: drawn
// on a renderer, played by a source, its snapshots applied.

#include "FuzzSupport.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Json.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = Fuzz::Text(data, size);
    Fuzz::Session session;
    auto& world = session.World();
    for (const char* suffix : {".sprite", ".clip", ".material", ".tile", ".mixer"}) {
        world.SetResource(std::string("Assets/Fuzzed/Asset") + suffix, text);
    }
    auto& cache = Engine::AssetCache::Instance();
    auto sprite = cache.Load<Engine::Sprite>("Fuzzed/Asset");
    auto clip = cache.Load<Engine::AudioClip>("Fuzzed/Asset");
    auto material = cache.Load<Engine::Material>("Fuzzed/Asset");
    auto tile = cache.Load<Engine::Tile>("Fuzzed/Asset");
    auto mixer = cache.Load<Engine::AudioMixer>("Fuzzed/Asset");

    auto& object = world.CreateObject("Fuzzed");
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(tile && tile->GetSprite() ? tile->GetSprite() : sprite);
    if (material) renderer.SetSharedMaterial(material);
    renderer.GetMaterial().SetFloat("_Value", 0.5f);
    (void)renderer.GetBounds();
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetClip(clip);
    source.Play();
    // The mixer's own names, as the game's code would use them.
    if (const auto json = Engine::JsonText::Parse(text); mixer && json && json->is_object()) {
        for (const char* part : {"snapshots", "exposed"}) {
            const auto found = json->find(part);
            if (found == json->end() || !found->is_object()) continue;
            for (const auto& [name, value] : found->items()) {
                if (auto* snapshot = mixer->FindSnapshot(name)) snapshot->TransitionTo(0);
                float read = 0;
                mixer->SetFloat(name, -80.0f);
                (void)mixer->GetFloat(name, read);
                mixer->ClearFloat(name);
            }
        }
    }
    world.Step(3);
    return 0;
}
