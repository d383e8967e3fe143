/*
 * Checks how sprites, materials, sorting groups and masks are loaded, shared and measured.
 * Resource texts are registered with the world or written to a temporary resource folder, then a
 * scene or a direct load turns them into assets. The sharing tests compare asset pointers to show
 * that one path gives one object, and that a renderer gets its own material only once it asks for
 * it. The size tests follow a picture's pixels through its settings, pivot, flip and transform to
 * bounds in world units.
 */
#include "Engine/Core/AssetCache.h"
#include "Engine/Core/Transform.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteMask.h"
#include "Engine/Render/SpriteRenderer.h"
#include "RenderTestSupport.h"

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

// The colour's last two hex digits are its alpha, 0x80 = 128 of 255. The vector gives two of four
// components, and the others read back as zero.
constexpr const char* DissolveMaterial = R"({
  "shader": "Dissolve",
  "floats": { "_Value": 1 },
  "colors": { "_BaseColor": "#FF000080" },
  "vectors": { "_Offset": [0.5, 0] }
})";

// Both objects name the same sprite and material paths, which the sharing checks depend on. B
// leaves the other fields out, so the field checks look at A.
constexpr const char* TwoSpritesScene = R"({
  "scene": "Sprites",
  "objects": [
    { "id": "a", "name": "A", "transform": { "position": [2, 1, 0] },
      "components": [ { "type": "SpriteRenderer", "fields": {
          "sprite": "Home/padlock", "color": [1, 0, 0, 1], "flipX": true, "sortingOrder": 3,
          "maskInteraction": "VisibleOutsideMask", "material": "Materials/Dissolve" } } ] },
    { "id": "b", "name": "B",
      "components": [ { "type": "SpriteRenderer", "fields": { "sprite": "Home/padlock", "material": "Materials/Dissolve" } } ] }
  ]
})";

}  // namespace

TEST_F(RenderTest, OnePathGivesOneSharedSpriteAndScenesSetEveryField) {
    // The material text is registered before the scene is loaded, so that the path
    // Materials/Dissolve can be found when the scene names it.
    world.SetResource("Assets/Materials/Dissolve.material", DissolveMaterial);
    world.LoadSceneText("Sprites", TwoSpritesScene);

    auto* a = world.FindAny("A")->GetComponent<SpriteRenderer>();
    auto* b = world.FindAny("B")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(a && b && a->GetSprite());
    // These checks compare identity, not content: two equal sprites loaded separately would fail.
    EXPECT_EQ(a->GetSprite(), b->GetSprite());
    EXPECT_EQ(a->GetSprite(), AssetCache::Instance().Load<Sprite>("Home/padlock"));
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());

    EXPECT_EQ(a->GetColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(a->FlipX());
    EXPECT_EQ(a->SortingOrder(), 3);
    EXPECT_EQ(a->MaskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(world.Log().Count(LogLevel::Error), 0u);
}

TEST_F(RenderTest, MaterialInstanceReadsBackAndLeavesTheSharedAssetAlone) {
    world.SetResource("Assets/Materials/Dissolve.material", DissolveMaterial);
    world.LoadSceneText("Sprites", TwoSpritesScene);
    auto* a = world.FindAny("A")->GetComponent<SpriteRenderer>();
    auto* b = world.FindAny("B")->GetComponent<SpriteRenderer>();

    // The first GetMaterial call gives the renderer its own copy of the shared material, and later
    // calls return that same object. Values set through this reference are therefore seen by the
    // renderer.
    Material& own = a->GetMaterial();
    EXPECT_EQ(&own, &a->GetMaterial());
    EXPECT_TRUE(own.IsInstance());
    EXPECT_EQ(own.Shader(), "Dissolve");
    EXPECT_FLOAT_EQ(own.GetFloat("_Value"), 1.0f);
    EXPECT_EQ(own.GetColor("_BaseColor"), Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(own.GetVector("_Offset"), Vector4(0.5f, 0, 0, 0));

    own.SetFloat("_Value", 0.25f);
    own.SetColor("_Color1", Color(0, 1, 0, 1));
    own.SetVector("_Offset", Vector4(-2, 0, 0, 0));
    EXPECT_FLOAT_EQ(a->GetMaterial().GetFloat("_Value"), 0.25f);
    EXPECT_EQ(a->GetMaterial().GetColor("_Color1"), Color(0, 1, 0, 1));
    EXPECT_EQ(a->GetMaterial().GetVector("_Offset"), Vector4(-2, 0, 0, 0));
    // Once an instance exists it is drawn in place of the shared material.
    EXPECT_EQ(a->DrawnMaterial(), &own);

    // The asset and the other renderer using it keep their values.
    EXPECT_FLOAT_EQ(a->SharedMaterial()->GetFloat("_Value"), 1.0f);
    // This must be checked before the next line, because calling GetMaterial gives B an instance
    // too and B would then no longer draw the shared asset.
    EXPECT_EQ(b->DrawnMaterial(), b->SharedMaterial().get());
    EXPECT_FLOAT_EQ(b->GetMaterial().GetFloat("_Value"), 1.0f);

    // Parameters never given read as neutral values.
    EXPECT_FLOAT_EQ(own.GetFloat("_Missing"), 0.0f);
    // A missing float reads as 0, the same as one set to 0, so HasFloat is the way to tell them
    // apart.
    EXPECT_FALSE(own.HasFloat("_Missing"));
    EXPECT_EQ(own.GetColor("_Missing"), Color::White());
}

TEST_F(RenderTest, RendererWithoutMaterialGetsADefaultInstance) {
    auto& renderer = world.CreateObject("Plain").AddComponent<SpriteRenderer>();
    // Asking what is drawn creates nothing. Only the GetMaterial call below makes an instance,
    // using the default shader as there is no material to copy.
    EXPECT_EQ(renderer.DrawnMaterial(), nullptr);
    renderer.GetMaterial().SetFloat("_Value", 0.5f);
    EXPECT_EQ(renderer.GetMaterial().Shader(), Material::DefaultShader);
    EXPECT_FLOAT_EQ(renderer.DrawnMaterial()->GetFloat("_Value"), 0.5f);
}

TEST_F(RenderTest, MissingMaterialFileIsReportedAndLeavesNoMaterial) {
    world.LoadSceneText("Broken", R"({ "scene": "Broken", "objects": [ { "name": "S",
        "components": [ { "type": "SpriteRenderer", "fields": { "material": "Materials/Nowhere" } } ] } ] })");
    auto* renderer = world.FindAny("S")->GetComponent<SpriteRenderer>();
    // The component survives the failed load; just its material stays null, and the error names
    // the path that was asked for.
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SharedMaterial(), nullptr);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "Materials/Nowhere"));
}

TEST_F(RenderTest, SpriteSizeComesFromThePictureAndItsSettings) {
    // A picture on disk (only its header is read), with settings giving 50 pixels per unit and a
    // bottom-left pivot.
    const auto savedRoot = Paths::ResourceRoot();
    const auto root = world.PersistentPath() / "resources";
    std::filesystem::create_directories(root / "Assets" / "Home");
    {
        // The surrounding block closes the stream, so the bytes are on disk before the sprite is
        // loaded.
        std::ofstream png(root / "Assets" / "Home" / "door.png", std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0x01, 0x2C, 0, 0, 0, 0x64};  // 300 x 100
        png.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    Paths::SetResourceRoot(root);
    world.SetResource("Assets/Home/door.sprite", R"({ "pixelsPerUnit": 50, "pivot": [0, 0] })");

    const auto door = Sprite::Load("Home/door");
    // A sprite with no file still comes back as an object. It has no picture and measures 1 x 1
    // unit, so callers can lay it out.
    const auto missing = Sprite::Load("Home/nowhere");
    Paths::SetResourceRoot(savedRoot);

    EXPECT_TRUE(door->HasPicture());
    EXPECT_EQ(door->PixelSize(), Vector2(300, 100));
    // 300 / 50 = 6 and 100 / 50 = 2 units. With the pivot in the bottom-left corner the local
    // rectangle starts at (0, 0).
    EXPECT_EQ(door->Size(), Vector2(6, 2));
    EXPECT_EQ(door->LocalRect(), Rect(0, 0, 6, 2));
    EXPECT_FALSE(missing->HasPicture());
    EXPECT_EQ(missing->Size(), Vector2(1, 1));
}

TEST_F(RenderTest, AnSvgPictureKeepsTheSizeItsSettingsGiveElseItsOwn) {
    const auto savedRoot = Paths::ResourceRoot();
    const auto root = world.PersistentPath() / "resources";
    std::filesystem::create_directories(root / "Assets" / "Home");
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // when the lambda returns.
    const auto write = [&](const char* name, const char* text) { std::ofstream(root / "Assets" / "Home" / name) << text; };
    // The scene was laid out against the settings' size; a PNG beside the SVG is not used.
    write("tv.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"><rect/></svg>)");
    write("tv.png", "not read");
    // This file has an XML declaration, a line break inside the tag, single quotes and no width or
    // height, so the size has to come from the last two viewBox numbers.
    write("lamp.svg", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n viewBox='0 0 120.5 60'><rect/></svg>");
    // With no width, height or viewBox there is no size to use: the sprite ends up without a
    // picture and a warning names it.
    write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>");
    Paths::SetResourceRoot(root);
    world.SetResource("Assets/Home/tv.sprite", R"({ "pixelsPerUnit": 100, "width": 260, "height": 220 })");

    const auto tv = Sprite::Load("Home/tv");
    const auto lamp = Sprite::Load("Home/lamp");
    const auto broken = Sprite::Load("Home/broken");
    Paths::SetResourceRoot(savedRoot);

    EXPECT_TRUE(tv->IsVector());
    EXPECT_EQ(*tv->PictureFile(), (root / "Assets" / "Home" / "tv.svg").string());
    EXPECT_EQ(tv->PixelSize(), Vector2(260, 220));
    EXPECT_TRUE(lamp->IsVector());
    EXPECT_EQ(lamp->PixelSize(), Vector2(120.5f, 60));
    EXPECT_FALSE(broken->HasPicture());
    EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "Home/broken"));
}

TEST_F(RenderTest, SpriteBoundsFollowTransformAndFlip) {
    auto& object = world.CreateObject("Board");
    object.GetTransform().SetPosition({10, 0, 0});
    object.GetTransform().SetLocalScale({2, 3, 1});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    // Without a sprite the bounds are empty, whatever the scale.
    EXPECT_EQ(renderer.GetBounds().Size(), Vector3(0, 0, 0));

    // 200 x 100 pixels at 100 per unit, pivot at the left edge.
    renderer.SetSprite(std::make_shared<Sprite>("Test/wide", Vector2(200, 100), 100.0f, Vector2(0, 0.5f)));
    Bounds bounds = renderer.GetBounds();
    // The sprite is 2 x 1 units and the scale makes it 4 x 3. From the pivot at x = 10 it reaches
    // right to 14, and half its height, 1.5, lies on each side of y = 0.
    EXPECT_EQ(bounds.Min(), Vector3(10, -1.5f, 0));
    EXPECT_EQ(bounds.Max(), Vector3(14, 1.5f, 0));

    renderer.SetFlipX(true);
    bounds = renderer.GetBounds();
    // Flipping mirrors the picture about its pivot, not its centre, so the sprite now reaches left
    // from 10 to 6.
    EXPECT_EQ(bounds.Min(), Vector3(6, -1.5f, 0));
    EXPECT_EQ(bounds.Max(), Vector3(10, 1.5f, 0));
}

TEST_F(RenderTest, SortingGroupThatDecidesIsTheOutermostEnabledOne) {
    auto& outer = world.CreateObject("Outer");
    auto& inner = outer.CreateChild("Inner");
    auto& leaf = inner.CreateChild("Leaf");
    EXPECT_EQ(SortingGroup::Enclosing(leaf), nullptr);

    // The inner group is added first, so the later switch to the outer one shows that place in the
    // hierarchy decides. A disabled group is passed over and the inner one counts again.
    auto& innerGroup = inner.AddComponent<SortingGroup>();
    EXPECT_EQ(SortingGroup::Enclosing(leaf), &innerGroup);
    auto& outerGroup = outer.AddComponent<SortingGroup>();
    EXPECT_EQ(SortingGroup::Enclosing(leaf), &outerGroup);
    outerGroup.SetEnabled(false);
    EXPECT_EQ(SortingGroup::Enclosing(leaf), &innerGroup);
}

TEST_F(RenderTest, SpriteMaskIsSwitchedByItsEnabledFlag) {
    world.LoadSceneText("Mask", R"({ "scene": "Mask", "objects": [ { "name": "M",
        "components": [ { "type": "SpriteMask", "enabled": false, "fields": { "sprite": "Desert/window" } } ] } ] })");
    auto* mask = world.FindAny("M")->GetComponent<SpriteMask>();
    ASSERT_TRUE(mask && mask->GetSprite());
    EXPECT_FALSE(mask->Enabled());
    mask->SetEnabled(true);
    EXPECT_TRUE(mask->IsActiveAndEnabled());
    // One unit square is also the size of a sprite without a picture.
    EXPECT_EQ(mask->GetBounds().Size(), Vector3(1, 1, 0));
}
