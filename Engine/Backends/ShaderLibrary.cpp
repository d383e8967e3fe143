/*
 * Compiles the built-in GLSL programs on demand, picks one for a material and feeds it the
 * material's values. Build must succeed first, because Get relies on the sprite program as its
 * fallback. For a draw, Resolve turns a material into a program through ResolvedName and Get,
 * ResolveUniforms copies the material's values into a plain struct, and Apply uploads that struct
 * to the program in use. Linked programs and failed names are both remembered. Compiling and
 * applying need the GL context to be current.
 */
#include "Engine/Backends/ShaderLibrary.h"

#include "Engine/Platform/Log.h"
#include "Engine/Render/Material.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// The text starts right after the opening parenthesis because #version must come first in a
// shader. Locations 0, 1 and 2 must match the attribute pointers set in SpriteBatch::Build.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Shared by every fragment program: the material's tint and opacity, and the cut-off that
// mask drawing uses to keep only the solid part of a picture.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform vec4 u_baseColor;
uniform float u_fade;
uniform float u_alphaCutoff;
out vec4 fragColor;
void emit(vec4 c) {
    c *= u_baseColor;
    c.a *= clamp(u_fade, 0.0, 1.0);
    if (c.a <= u_alphaCutoff) discard;
    fragColor = c;
}
)";

constexpr const char* SpriteBody = R"(
void main() { emit(texture(u_texture, v_uv) * v_color); }
)";

// The noise depends only on the uv, so each point of the picture has a fixed threshold t and
// vanishes once u_value falls to it: with t = 0.5 it shows at 0.6 and is gone at 0.5. The edge
// colour is strongest just above t and fades out over the next 0.06. step(v, 0.999) turns it off
// at value 1, so a whole picture has no glowing rim.
constexpr const char* DissolveBody = R"(
uniform float u_value;
uniform vec4 u_edgeColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    // A threshold strictly inside (0, 1): value 1 keeps every pixel and value 0 none.
    float t = 0.01 + 0.98 * clamp(0.65 * noise(v_uv * 8.0) + 0.35 * noise(v_uv * 23.0), 0.0, 1.0);
    float v = clamp(u_value, 0.0, 1.0);
    if (t >= v) discard;
    float edge = (1.0 - smoothstep(0.0, 0.06, v - t)) * step(v, 0.999);
    c.rgb = mix(c.rgb, u_edgeColor.rgb, edge * u_edgeColor.a);
    emit(c);
}
)";

// The shift can push coordinates outside 0..1, so the repeating depends on the wrap mode;
// SpriteBatch::Submit binds its repeating sampler when the draw's state asks for it.
constexpr const char* TiledBody = R"(
uniform float u_tiling;
uniform vec4 u_offset;
void main() { emit(texture(u_texture, v_uv + vec2(u_tiling, 0.0) + u_offset.xy) * v_color); }
)";

// A negative u_height skips the fill cut; at 0.25 only the bottom quarter, v from 0.75 up,
// remains. The quantities weight the average colour and their sum sets its strength: 0.25 each of
// the first two colours gives their even mix at half strength. The 0.0001 test avoids dividing by
// zero.
constexpr const char* ColorMixBody = R"(
uniform float u_height;
uniform vec3 u_quantities;
uniform vec4 u_mixColors[3];
void main() {
    vec4 c = texture(u_texture, v_uv) * v_color;
    // Pictures are stored top row first: v grows downwards.
    if (u_height >= 0.0 && 1.0 - v_uv.y > u_height) discard;
    float total = u_quantities.x + u_quantities.y + u_quantities.z;
    if (total > 0.0001) {
        vec3 mixed = (u_mixColors[0].rgb * u_quantities.x + u_mixColors[1].rgb * u_quantities.y +
                      u_mixColors[2].rgb * u_quantities.z) / total;
        c.rgb *= mix(vec3(1.0), mixed, clamp(total, 0.0, 1.0));
    }
    emit(c);
}
)";

// Each axis is shifted by a sine wave running along the other, by at most 0.08 of the picture's
// size for a distortion of 1. About four waves fit across the picture.
constexpr const char* DistortionBody = R"(
uniform vec2 u_distortion;
void main() {
    vec2 uv = v_uv;
    uv.x += u_distortion.x * 0.08 * sin(v_uv.y * 25.0);
    uv.y += u_distortion.y * 0.08 * sin(v_uv.x * 25.0);
    emit(texture(u_texture, uv) * v_color);
}
)";

// The dot comes from the uv alone, so the quad's uvs must run from 0 to 1. d is 0 in the centre
// and 1 at the middle of each side; alpha is full up to 0.55, and the corners, at about 1.41, are
// fully transparent.
constexpr const char* ParticleBody = R"(
void main() {
    float d = length(v_uv * 2.0 - 1.0);
    emit(vec4(v_color.rgb, v_color.a * (1.0 - smoothstep(0.55, 1.0, d))));
}
)";

struct ProgramSource {
    const char* name;
    const char* body;
};

// Compiled looks names up here. The line and sprite shaders share a body but are linked as
// separate programs.
constexpr ProgramSource Sources[] = {
    {ShaderLibrary::SpriteShader, SpriteBody}, {"Dissolve", DissolveBody},   {ShaderLibrary::TiledShader, TiledBody},
    {"ColorMix", ColorMixBody},                {"Distortion", DistortionBody}, {ShaderLibrary::LineShader, SpriteBody},
    {ShaderLibrary::ParticleShader, ParticleBody},
};

GLuint Compile(GLenum kind, const std::string& source, const char* programName) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // Holds at least one zeroed byte, so the message is a valid empty string even when the
        // driver reports no text.
        std::vector<char> info(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, info.data());
        Log::Error("The shader \"{0}\" does not compile: {1}", programName, info.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Fills in the id and locations only on success; the name must be set beforehand, as the error
// messages use it. Both stages are compiled before either is checked, so the log shows the errors
// of both.
bool Link(ShaderProgram& program, const char* body) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource, program.name.c_str());
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, std::string(FragmentPrelude) + body, program.name.c_str());
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    const GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(id, sizeof(info), nullptr, info);
        Log::Error("The shader \"{0}\" does not link: {1}", program.name, info);
        glDeleteProgram(id);
        return false;
    }
    program.id = id;
    // A uniform that the body lacks, or that the linker drops as unused, gets -1, and Apply skips
    // it. The particle program, for one, reads no texture.
    program.viewProjection = glGetUniformLocation(id, "u_viewProjection");
    program.texture = glGetUniformLocation(id, "u_texture");
    program.baseColor = glGetUniformLocation(id, "u_baseColor");
    program.fade = glGetUniformLocation(id, "u_fade");
    program.alphaCutoff = glGetUniformLocation(id, "u_alphaCutoff");
    program.value = glGetUniformLocation(id, "u_value");
    program.edgeColor = glGetUniformLocation(id, "u_edgeColor");
    program.tiling = glGetUniformLocation(id, "u_tiling");
    program.offset = glGetUniformLocation(id, "u_offset");
    program.distortion = glGetUniformLocation(id, "u_distortion");
    program.height = glGetUniformLocation(id, "u_height");
    program.quantities = glGetUniformLocation(id, "u_quantities");
    program.mixColors = glGetUniformLocation(id, "u_mixColors");
    return true;
}

bool HasAnyFloat(const Material& material, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&material](const char* name) { return material.HasFloat(name); });
}

void SetColor(GLint location, const Color& color) {
    if (location >= 0) glUniform4f(location, color.r, color.g, color.b, color.a);
}

}  // namespace

ShaderLibrary::~ShaderLibrary() {
    // The library lives inside its context (see WindowBackend); deleting here is safe.
    for (auto& [name, program] : programs) {
        if (program.id) glDeleteProgram(program.id);
    }
}

bool ShaderLibrary::Build() {
    if (!Compiled(SpriteShader)) {
        Log::Error("The sprite shader could not be built; nothing can be drawn.");
        return false;
    }
    return true;
}

const ShaderProgram* ShaderLibrary::Compiled(std::string_view name) const {
    if (auto it = programs.find(name); it != programs.end()) return &it->second;
    // A failed program is not tried again; otherwise it would be recompiled and logged at every
    // draw.
    if (failed.count(name)) return nullptr;
    // Each program is compiled when first drawn with, so that the first frame waits only for those it needs.
    const auto source = std::find_if(std::begin(Sources), std::end(Sources),
                                     [name](const ProgramSource& candidate) { return name == candidate.name; });
    if (source == std::end(Sources)) return nullptr;
    ShaderProgram program;
    program.name = source->name;
    if (!Link(program, source->body)) {
        failed.emplace(name);
        if (name != SpriteShader) Log::Warning("The shader \"{0}\" is drawn with \"{1}\" instead.", source->name, SpriteShader);
        return nullptr;
    }
    // Map entries stay in place when others are added, so this pointer remains valid while the
    // library lives.
    return &programs.emplace(program.name, program).first->second;
}

// The first match wins: a material with an unknown shader name and both "_Value" and "_Height"
// becomes "Dissolve". Names chosen by parameter are returned without checking that they build; Get
// puts the sprite program in their place if they do not. Asking whether a name is available may
// compile it.
std::string ShaderLibrary::ResolvedName(const Material* material, std::string_view defaultShader) const {
    const auto available = [this](std::string_view name) { return Compiled(name) != nullptr; };
    if (!material) return available(defaultShader) ? std::string(defaultShader) : SpriteShader;
    if (available(material->Shader())) return material->Shader();
    if (material->HasFloat("_Value")) return "Dissolve";
    if (HasAnyFloat(*material, {"_DistortionX", "_DistortionY"})) return "Distortion";
    if (HasAnyFloat(*material, {"_Height", "_Color1Quantity", "_Color2Quantity", "_Color3Quantity"})) return "ColorMix";
    if (material->HasFloat("_Tiling") || material->HasVector("_Offset")) return TiledShader;
    return available(defaultShader) ? std::string(defaultShader) : SpriteShader;
}

const ShaderProgram& ShaderLibrary::Get(std::string_view name) const {
    if (const ShaderProgram* program = Compiled(name)) return *program;
    return programs.find(SpriteShader)->second;
}

const ShaderProgram& ShaderLibrary::Resolve(const Material* material, std::string_view defaultShader) {
    const std::string name = ResolvedName(material, defaultShader);
    // insert reports true only when the shader name is new to the set, so the warning comes once
    // per name, however many materials use it.
    if (material && name != material->Shader() && reportedUnknown.insert(material->Shader()).second) {
        Log::Warning("The shader \"{0}\" of material \"{1}\" is not known; it is drawn with \"{2}\".", material->Shader(),
                     material->Name(), name);
    }
    return Get(name);
}

ShaderLibrary::Uniforms ShaderLibrary::ResolveUniforms(const Material* material, float alphaCutoff) {
    const auto number = [material](const char* name, float fallback) {
        return material && material->HasFloat(name) ? material->GetFloat(name) : fallback;
    };
    // The first name the material has wins, so "_BaseColor" goes before "_Color". A null material
    // gives the fallback.
    const auto color = [material](std::initializer_list<const char*> names, const Color& fallback) {
        if (material) {
            for (const char* name : names) {
                if (material->HasColor(name)) return material->GetColor(name);
            }
        }
        return fallback;
    };
    Uniforms uniforms;
    uniforms.alphaCutoff = alphaCutoff;
    uniforms.baseColor = color({"_BaseColor", "_Color"}, Color::White());
    uniforms.fade = number("_Fade", 1.0f);
    uniforms.value = number("_Value", 1.0f);
    uniforms.edgeColor = color({"_EdgeColor"}, Color{1.0f, 0.62f, 0.2f, 1.0f});
    uniforms.tiling = number("_Tiling", 0.0f);
    uniforms.offset = material && material->HasVector("_Offset") ? material->GetVector("_Offset") : Vector4{};
    uniforms.distortion = {number("_DistortionX", 0.0f), number("_DistortionY", 0.0f)};
    // Stored as 0.5 + 0.5 x level; without it the picture is whole.
    if (material && material->HasFloat("_Height")) {
        // 0.5 gives 0, 0.75 gives 0.5 and 1 gives 1; values outside that range are clamped.
        // Without the property, height keeps its default of -1, which the shader takes as no cut.
        uniforms.height = std::clamp((material->GetFloat("_Height") - 0.5f) / 0.5f, 0.0f, 1.0f);
    }
    uniforms.quantities = {number("_Color1Quantity", 0.0f), number("_Color2Quantity", 0.0f), number("_Color3Quantity", 0.0f)};
    uniforms.mixColors = {color({"_Color1"}, Color{0.9f, 0.2f, 0.2f, 1}), color({"_Color2"}, Color{0.95f, 0.85f, 0.2f, 1}),
                          color({"_Color3"}, Color{0.2f, 0.4f, 0.95f, 1})};
    return uniforms;
}

void ShaderLibrary::Apply(const ShaderProgram& program, const Uniforms& uniforms) {
    // Texture unit 0 is the one SpriteBatch::Submit binds the picture to.
    if (program.texture >= 0) glUniform1i(program.texture, 0);
    if (program.alphaCutoff >= 0) glUniform1f(program.alphaCutoff, uniforms.alphaCutoff);
    SetColor(program.baseColor, uniforms.baseColor);
    if (program.fade >= 0) glUniform1f(program.fade, uniforms.fade);
    if (program.value >= 0) glUniform1f(program.value, uniforms.value);
    SetColor(program.edgeColor, uniforms.edgeColor);
    if (program.tiling >= 0) glUniform1f(program.tiling, uniforms.tiling);
    if (program.offset >= 0) glUniform4f(program.offset, uniforms.offset.x, uniforms.offset.y, uniforms.offset.z, uniforms.offset.w);
    if (program.distortion >= 0) glUniform2f(program.distortion, uniforms.distortion.x, uniforms.distortion.y);
    if (program.height >= 0) glUniform1f(program.height, uniforms.height);
    if (program.quantities >= 0) glUniform3f(program.quantities, uniforms.quantities.x, uniforms.quantities.y, uniforms.quantities.z);
    if (program.mixColors >= 0) {
        // The array uniform takes three consecutive vec4s: colour i starts at i * 4, so the second
        // fills values 4 to 7.
        GLfloat values[12];
        for (int i = 0; i < 3; ++i) {
            values[i * 4 + 0] = uniforms.mixColors[i].r;
            values[i * 4 + 1] = uniforms.mixColors[i].g;
            values[i * 4 + 2] = uniforms.mixColors[i].b;
            values[i * 4 + 3] = uniforms.mixColors[i].a;
        }
        glUniform4fv(program.mixColors, 3, values);
    }
}

}  // namespace Engine
