// Screen and world conversions of the orthographic camera, and which camera is the main one.

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Render/Camera.h"
#include "Engine/Testing/PointerDriver.h"
#include "Engine/Testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Camera;
using Engine::Screen;
using Engine::Vector3;

// Compares axis by axis, so a failure names the axis, within 0.001 for the rounding in the
// conversions.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(CameraTest, ConvertsBetweenScreenAndWorld) {
    struct Row {
        const char* what;
        int width, height;
        Vector3 cameraPosition;
        float cameraTurn;  // degrees about the view axis
        float size;
        Vector3 screen;
        Vector3 world;
    };
    // The size is half the visible height, so at size 5 and 1080 pixels one unit is 1080 / 10 =
    // 108 pixels. Screen z is the distance in front of the camera: 4 from a camera at -10 gives
    // world z -6. With the camera turned by 90 degrees its right is world up, so 108 pixels to the
    // right is (0, 1, 0).
    const std::vector<Row> rows = {
        {"screen centre", 1920, 1080, {0, 0, -10}, 0, 5, {960, 540, 10}, {0, 0, 0}},
        {"top right corner", 1920, 1080, {0, 0, -10}, 0, 5, {1920, 1080, 10}, {5 * 1920.0f / 1080, 5, 0}},
        {"bottom left, moved camera", 1920, 1080, {3, -2, -10}, 0, 5, {0, 0, 4}, {3 - 5 * 1920.0f / 1080, -7, -6}},
        {"portrait screen", 1080, 1920, {0, 0, -10}, 0, 6.4f, {1080, 960, 10}, {6.4f * 1080 / 1920, 0, 0}},
        {"camera turned a quarter", 1920, 1080, {0, 0, -10}, 90, 5, {960 + 108, 540, 10}, {0, 1, 0}},
        {"zoomed in", 1000, 1000, {0, 0, -10}, 0, 0.5f, {1000, 500, 10}, {0.5f, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::Testing::TestWorld world;
        Engine::Testing::PointerDriver pointer(world);
        Camera& camera = pointer.CreateMainCamera(row.size);
        camera.GetTransform().SetPosition(row.cameraPosition);
        camera.GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, row.cameraTurn));
        // The size changes after the camera is made, so the conversions have to use the current
        // one.
        Screen::SetSize(row.width, row.height);
        ExpectNear(camera.ScreenToWorldPoint(row.screen), row.world);
        ExpectNear(camera.WorldToScreenPoint(row.world), row.screen);
        // The cast keeps this from being an integer division, where 1920 / 1080 would be 1.
        EXPECT_FLOAT_EQ(camera.Aspect(), static_cast<float>(row.width) / row.height);
    }
}

TEST(CameraTest, AScreenWithoutAreaGivesNoInfiniteValues) {
    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer(world);
    Camera& camera = pointer.CreateMainCamera(5);
    for (auto [width, height] : {std::pair{0, 0}, std::pair{1920, 0}, std::pair{0, 1080}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(Screen::Width(), width);
        // With either side zero the aspect falls back to 1 instead of dividing by zero or becoming
        // 0.
        EXPECT_EQ(camera.Aspect(), 1.0f);
        // From here to the end of the loop body this name hides the test world.
        const Vector3 world = camera.ScreenToWorldPoint({100, 100, 10});
        const Vector3 screen = camera.WorldToScreenPoint({3, 3, 0});
        EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(screen.x) && std::isfinite(screen.y));
    }
    // Size zero leaves no scale to divide by; the point lands on the screen centre and keeps its
    // depth of 10.
    camera.orthographicSize = 0;
    Screen::SetSize(1920, 1080);
    ExpectNear(camera.WorldToScreenPoint({3, 3, 0}), {960, 540, 10});
}

TEST(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    Engine::Testing::TestWorld world;
    Engine::Testing::PointerDriver pointer(world);
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& untagged = world.CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = pointer.CreateMainCamera();
    EXPECT_EQ(Camera::Main(), &main);
    // A disabled camera no longer counts, though its tag is unchanged.
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main.SetEnabled(true);
    untagged.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &untagged);  // the first created
    // An inactive object's camera is passed over, and the next tagged one takes its place.
    untagged.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &main);
    EXPECT_EQ(Screen::Width(), Screen::DefaultWidth);
}

}  // namespace
