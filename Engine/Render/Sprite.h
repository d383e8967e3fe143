#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// A picture asset, shared by everything that names its resource path (so sprites compare by
// identity). The picture is "Assets/<path>.svg" (drawn at the size it covers on screen) or else
// "Assets/<path>.png". Headless only its size is known. A small optional sidecar
// ("<path>.sprite.json") gives the pixels per world unit, the pivot, and the size:
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "width": 256, "height": 128 }
// A PNG's size is read from its header; an SVG takes the sidecar's size (so that the scenes
// authored against it keep their layout) or else its own. A missing picture is a warning and
// still a usable sprite (PlaceholderPixels square unless the sidecar says otherwise), which the
// window backend draws as a stand-in shape.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;
    static constexpr float PlaceholderPixels = 100.0f;

    // Data the window backend attaches (its texture); headless there is none.
    struct BackendData {
        virtual ~BackendData() = default;
    };

    Sprite(std::string name, Vector2 pixelSize, float pixelsPerUnit = DefaultPixelsPerUnit,
           Vector2 pivot = {0.5f, 0.5f});

    // The resource path it was loaded from.
    const std::string& Name() const { return name; }
    Vector2 PixelSize() const { return pixelSize; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    // Normalised point of the picture at the object's origin ((0.5, 0.5) is the centre).
    Vector2 Pivot() const { return pivot; }
    // Size in world units at scale 1.
    Vector2 Size() const { return pixelSize / pixelsPerUnit; }
    // The picture's rectangle in the renderer's local space.
    Rect LocalRect() const;

    // The SVG or PNG file, when the picture exists; nothing means a stand-in.
    const std::optional<std::string>& PictureFile() const { return pictureFile; }
    bool HasPicture() const { return pictureFile.has_value(); }
    // An SVG picture, rasterised at the size it is drawn.
    bool IsVector() const { return vector; }

    BackendData* GetBackendData() const { return backendData.get(); }
    void SetBackendData(std::unique_ptr<BackendData> data) const { backendData = std::move(data); }

    // Never fails: a missing picture becomes a stand-in sprite; it and a damaged sidecar are logged.
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);

private:
    std::string name;
    Vector2 pixelSize;
    float pixelsPerUnit;
    Vector2 pivot;
    std::optional<std::string> pictureFile;
    bool vector = false;
    mutable std::unique_ptr<BackendData> backendData;
};

}  // namespace Engine
