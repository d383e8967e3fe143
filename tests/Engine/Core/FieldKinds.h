/*
 * Provides component types whose fields and methods can be reached by name, as test data for scene
 * loading, queries and method calls. Holder::RegisterTypes describes the enum, the Link record and
 * the component to the type registry and installs a loader for Picture assets. Each Holder method
 * writes its name and converted argument to lastCall, so a test can see which one ran and with
 * what value. SpecialHolder builds on the Holder registration, so Holder is registered first.
 */
#pragma once

#include "Engine/Core/AssetCache.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace CoreTests {

enum class Mood { Calm, Angry };

// An asset kind of a higher layer, with a loader that counts its loads.
struct Picture {
    std::string path;
    // A static local of an inline function is one counter for the whole program, even when several
    // test sources include this header. Returning a reference lets callers reset it.
    static int& Loads() {
        static int loads = 0;
        return loads;
    }
};

// Link keeps a handle to Holder while Holder contains Link by value. Link must be complete before
// Holder, so Holder is only declared here.
class Holder;

// Registered as a record and not as a component. Holder uses it both as a single field and as the
// element of a list.
struct Link {
    std::string label;
    Engine::Handle<Engine::GameObject> object;
    Engine::Handle<Holder> holder;
};

// A component with a field of every kind scene files support.
class Holder : public Engine::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double precise = 0;
    std::string text;
    Engine::Vector2 flat;
    Engine::Vector3 point;
    Engine::Vector4 quad;
    Engine::Quaternion turn;
    Engine::Color colour;
    Engine::Rect area;
    Mood mood = Mood::Calm;
    std::string easing;
    std::vector<int> numbers;
    std::vector<bool> switches;
    std::vector<Link> links;
    Link link;
    std::shared_ptr<Engine::Template> prefab;
    std::shared_ptr<Picture> picture;
    std::shared_ptr<Picture> samePicture;
    Engine::Handle<Engine::GameObject> target;
    Engine::Handle<Holder> peer;
    Engine::Handle<Engine::Component> anyComponent;
    Engine::MethodCall call;

    // Not registered as a field. It stays empty until a method runs, so an empty value after a
    // call by name means that the call was refused.
    std::string lastCall;
    void Ping() { lastCall = "Ping"; }
    void Say(const std::string& word) { lastCall = "Say " + word; }
    void Count(int value) { lastCall = "Count " + std::to_string(value); }
    void Toggle(bool value) { lastCall = value ? "Toggle on" : "Toggle off"; }
    // std::to_string prints six decimals, so a value of 2 gives "Scale 2.000000".
    void Scale(float value) { lastCall = "Scale " + std::to_string(value); }

    // Test worlds call this in their constructors, so it runs many times in one process and each
    // run repeats the same registrations.
    static void RegisterTypes() {
        auto& registry = Engine::TypeRegistry::Instance();
        registry.RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        registry.RegisterRecord<Link>().Field("label", &Link::label).Field("object", &Link::object).Field("holder", &Link::holder);
        // The order of the Field calls matters to tests that read the field list: "flag" is
        // expected first.
        registry.Register<Holder>("Holder")
            .Field("flag", &Holder::flag)
            .Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("precise", &Holder::precise)
            .Field("text", &Holder::text)
            .Field("flat", &Holder::flat)
            .Field("point", &Holder::point)
            .Field("quad", &Holder::quad)
            .Field("turn", &Holder::turn)
            .Field("colour", &Holder::colour)
            .Field("area", &Holder::area)
            .Field("mood", &Holder::mood)
            .Field("easing", &Holder::easing)
            .Field("numbers", &Holder::numbers)
            .Field("switches", &Holder::switches)
            .Field("links", &Holder::links)
            .Field("link", &Holder::link)
            .Field("prefab", &Holder::prefab)
            .Field("picture", &Holder::picture)
            .Field("samePicture", &Holder::samePicture)
            .Field("target", &Holder::target)
            .Field("peer", &Holder::peer)
            .Field("anyComponent", &Holder::anyComponent)
            .Field("call", &Holder::call)
            .Method("Ping", &Holder::Ping)
            .Method("Say", &Holder::Say)
            .Method("Count", &Holder::Count)
            .Method("Toggle", &Holder::Toggle)
            .Method("Scale", &Holder::Scale);
        // A path that contains "missing" yields null and is not counted, which gives tests a
        // failing asset without any file. Other paths produce a Picture that remembers its path
        // and raise the counter by one.
        Engine::AssetCache::Instance().RegisterLoader<Picture>([](const std::string& path) -> std::shared_ptr<Picture> {
            if (path.find("missing") != std::string::npos) return nullptr;
            ++Picture::Loads();
            return std::make_shared<Picture>(Picture{path});
        });
        // The counter outlives a single world, so each registration starts it from zero again.
        Picture::Loads() = 0;
    }
};

// A type derived from Holder, found by queries for Holder and inheriting its fields and methods.
class SpecialHolder : public Holder {
public:
    int extra = 0;
    // Hides Holder::Ping and does not override it, since that one is not virtual. A direct call
    // through a Holder reference still writes "Ping"; only the Method entry below makes a call by
    // name reach this version.
    void Ping() { lastCall = "Special ping"; }
    // Naming Holder as the base brings in its fields and methods, so only the additions are
    // listed.
    static void RegisterType() {
        Engine::TypeRegistry::Instance()
            .Register<SpecialHolder, Holder>("SpecialHolder")
            .Field("extra", &SpecialHolder::extra)
            .Method("Ping", &SpecialHolder::Ping);
    }
};

}  // namespace CoreTests
