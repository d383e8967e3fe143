#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// A picture asset, shared by everything that names its resource path (so sprites compare by
// identity). Headless only its size is known: the pixel size is read from the PNG's header under
// Assets/, and a small optional sidecar ("<path>.sprite.json") gives the pixels per world unit,
// the pivot, and the size to use when the picture is missing:
//   { "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "width": 256, "height": 128 }
// A missing picture is still a usable sprite (PlaceholderPixels square unless the sidecar says
// otherwise); the window backend draws it as a placeholder with its name.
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

    // The PNG file, when the picture exists; nothing means a placeholder.
    const std::optional<std::string>& PictureFile() const { return pictureFile; }
    bool HasPicture() const { return pictureFile.has_value(); }

    BackendData* GetBackendData() const { return backendData.get(); }
    void SetBackendData(std::unique_ptr<BackendData> data) const { backendData = std::move(data); }

    // Never fails: a missing picture becomes a placeholder sprite, a damaged sidecar is logged.
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);

private:
    std::string name;
    Vector2 pixelSize;
    float pixelsPerUnit;
    Vector2 pivot;
    std::optional<std::string> pictureFile;
    mutable std::unique_ptr<BackendData> backendData;
};

}  // namespace Engine
