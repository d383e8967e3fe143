#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"

#include <epoxy/gl.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

class Material;

// One linked GLSL ES 3 program and the places of its uniforms (-1 when it has none).
struct ShaderProgram {
    std::string name;
    GLuint id = 0;
    GLint viewProjection = -1;
    GLint texture = -1;
    GLint baseColor = -1;
    GLint fade = -1;
    GLint alphaCutoff = -1;
    GLint value = -1;
    GLint edgeColor = -1;
    GLint tiling = -1;
    GLint offset = -1;
    GLint distortion = -1;
    GLint height = -1;
    GLint quantities = -1;
    GLint mixColors = -1;
};

// The shaders materials name, and what each reads from the material (every one also takes the
// tint "_BaseColor" (or "_Color") and the opacity "_Fade"):
//   "Sprite"      the picture times the renderer's colour (the default of sprites and tiles)
//   "Dissolve"    "_Value": 1 whole, 0 dissolved away through a noise pattern, with a glowing
//                 edge in "_EdgeColor"
//   "Tiled"       "_Tiling" shifts the picture along its width and "_Offset" (x, y) moves it,
//                 both in picture sizes, the picture repeating
//   "ColorMix"    "_Color1Quantity".."_Color3Quantity" (0..1) mix "_Color1".."_Color3" into the
//                 picture; "_Height" (0.5 empty .. 1 full) fills it from the bottom
//   "Distortion"  "_DistortionX", "_DistortionY" ripple the picture sideways and up and down
//   "Line"        a line's colours (the default of line renderers)
//   "Particle"    a soft round dot (the default of particle systems)
// A shader name that is not known is drawn by what its parameters ask for ("_Value":
// Dissolve, "_DistortionX/Y": Distortion, "_Height" or a colour quantity: ColorMix, "_Tiling" or
// "_Offset": Tiled), else with the renderer's default; a program that fails to build falls back
// to "Sprite".
class ShaderLibrary {
public:
    static constexpr const char* SpriteShader = "Sprite";
    static constexpr const char* LineShader = "Line";
    static constexpr const char* ParticleShader = "Particle";
    static constexpr const char* TiledShader = "Tiled";

    ShaderLibrary() = default;
    ~ShaderLibrary();
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;

    // Compiles the sprite program (the others are compiled when first used); false when it does
    // not build.
    bool Build();

    // The program that draws a material (nullptr: the renderer kind's default shader).
    const ShaderProgram& Resolve(const Material* material, std::string_view defaultShader);
    // The name of the program Resolve picks, without logging (tests, and the look of lines).
    std::string ResolvedName(const Material* material, std::string_view defaultShader) const;
    const ShaderProgram& Get(std::string_view name) const;

    // The values a material gives a program's uniforms, defaults for the missing ones. Kept with
    // each recorded draw, so that a frame can be compared with the last and drawn again.
    struct Uniforms {
        float alphaCutoff = -1.0f;
        Color baseColor = Color::White();
        float fade = 1.0f;
        float value = 1.0f;
        Color edgeColor;
        float tiling = 0.0f;
        Vector4 offset;
        Vector2 distortion;
        float height = -1.0f;
        Vector3 quantities;
        std::array<Color, 3> mixColors;

        // Nothing drawn with them can be seen (fully transparent).
        bool Invisible() const { return baseColor.a <= 0 || fade <= 0; }
        bool operator==(const Uniforms& other) const = default;
    };
    static Uniforms ResolveUniforms(const Material* material, float alphaCutoff);
    // Sets them on the program (in use).
    static void Apply(const ShaderProgram& program, const Uniforms& uniforms);

private:
    // The program by that name, compiled now if it was not yet; nullptr when unknown or broken.
    const ShaderProgram* Compiled(std::string_view name) const;

    // Filled as programs are first asked for (a cache, hence mutable).
    mutable std::map<std::string, ShaderProgram, std::less<>> programs;
    mutable std::set<std::string, std::less<>> failed;
    std::set<std::string, std::less<>> reportedUnknown;
};

}  // namespace Engine
