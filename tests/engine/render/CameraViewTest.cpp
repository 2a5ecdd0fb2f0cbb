#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/CameraView.h"
#include "engine/render/Letterbox.h"

namespace {

// The table camera: 10 above the origin, looking straight down, 1.5 world units tall on screen,
// so 480 canvas pixels per world unit.
CameraView TableCamera() {
    CameraView v;
    v.position = Vector3(0, 10, 0);
    v.rotation = Quaternion::Euler(90, 0, 0);
    v.orthographicSize = 0.75f;
    v.pixelRect = Rect(0, 0, 1280, 720);
    return v;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST(CameraView, TableCameraMapsWorldToScreenAndBack) {
    struct Case {
        const char* what;
        Rect pixelRect;
        Vector3 world;
        Vector3 screen;  // x, y in canvas pixels from the bottom-left; z = depth in front
    } cases[] = {
        {"origin at the centre", {0, 0, 1280, 720}, {0, 0, 0}, {640, 360, 10}},
        {"+X is screen right", {0, 0, 1280, 720}, {1, 0, 0}, {1120, 360, 10}},
        {"+Z is screen up", {0, 0, 1280, 720}, {0, 0, 0.5f}, {640, 600, 10}},
        {"bottom-left corner", {0, 0, 1280, 720}, {-4.0f / 3.0f, 0, -0.75f}, {0, 0, 10}},
        {"height only changes depth", {0, 0, 1280, 720}, {0.25f, 1, -0.25f}, {760, 240, 9}},
        {"camera drawing into the right half", {640, 0, 640, 720}, {0, 0, 0}, {960, 360, 10}},
        {"right half keeps pixels per unit", {640, 0, 640, 720}, {0.5f, 0, 0.75f}, {1200, 720, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraView v = TableCamera();
        v.pixelRect = c.pixelRect;
        ExpectNear(v.WorldToScreenPoint(c.world), c.screen, 1e-3f);
        ExpectNear(v.ScreenToWorldPoint(c.screen), c.world, 1e-5f);
    }
}

TEST(CameraView, RaysThroughScreenPointsMeetTheTableWhereScreenToWorldSays) {
    const CameraView v = TableCamera();
    for (Vector3 s : {Vector3(0, 0, 0), Vector3(640, 360, 0), Vector3(1000, 123, 0), Vector3(1279, 719, 0)}) {
        const Ray ray = v.ScreenPointToRay(s);
        ExpectNear(ray.direction, Vector3::down, 1e-6f);
        // Walk the ray down to the table plane y = 0.
        const Vector3 onTable = ray.GetPoint(ray.origin.y);
        ExpectNear(onTable, v.ScreenToWorldPoint(Vector3(s.x, s.y, 10)), 1e-5f);
        const Vector3 back = v.WorldToScreenPoint(onTable);
        EXPECT_NEAR(back.x, s.x, 1e-3f);
        EXPECT_NEAR(back.y, s.y, 1e-3f);
    }
}

TEST(CameraView, TurnedCameraKeepsScreenAxesOnItsOwnRightAndUp) {
    // Looking down with a 90 degree yaw: screen right follows the camera's right axis.
    CameraView v = TableCamera();
    v.rotation = Quaternion::Euler(90, 90, 0);
    const Vector3 right = v.rotation * Vector3::right;
    const Vector3 s = v.WorldToScreenPoint(right * 0.5f);
    EXPECT_NEAR(s.x, 640 + 240, 1e-3f);
    EXPECT_NEAR(s.y, 360, 1e-3f);
}

// The canvas placement must be exactly where SDL's logical size draws it, or pointer positions
// and pictures disagree.
TEST(Letterbox, MatchesSdlLogicalSizeAndMapsPointsBothWays) {
    struct Case {
        int w, h;
        float scale;
        int vx, vy, vw, vh;
    } cases[] = {
        {1280, 720, 1.0f, 0, 0, 1280, 720},    // design size
        {1920, 1080, 1.5f, 0, 0, 1920, 1080},  // same aspect, larger
        {1000, 1000, 0.78125f, 0, 219, 1000, 562},  // bars above and below
        {2000, 720, 1.0f, 360, 0, 1280, 720},       // bars left and right
        {640, 480, 0.5f, 0, 60, 640, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Letterbox box = Letterbox::Fit(1280, 720, c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_EQ(box.viewportX, c.vx);
        EXPECT_EQ(box.viewportY, c.vy);
        EXPECT_EQ(box.viewportWidth, c.vw);
        EXPECT_EQ(box.viewportHeight, c.vh);

        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(r, nullptr);
        SDL_RenderSetLogicalSize(r, 1280, 720);
        // A canvas pixel drawn by SDL lands where the letterbox says.
        const Vector2 canvasPoint(300, 500);  // bottom-left origin
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        // A 4 x 4 block whose top-left canvas corner is (300, 500) from the bottom-left: rows 220
        // to 223 from the top. Big enough to survive scaling down.
        SDL_Rect px{(int)canvasPoint.x, 720 - (int)canvasPoint.y, 4, 4};
        SDL_RenderFillRect(r, &px);
        SDL_RenderFlush(r);
        const Vector2 out = box.CanvasToOutput(Vector2(canvasPoint.x + 2, canvasPoint.y - 2));
        const Uint32 pixel = static_cast<Uint32*>(surface->pixels)[(int)out.y * (surface->pitch / 4) + (int)out.x];
        EXPECT_EQ(pixel & 0xffffff, 0xffffffu) << "at output " << out.x << "," << out.y;
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);

        // Output corners of the viewport are the canvas corners; round trips are exact.
        const Vector2 topLeft = box.OutputToCanvas(Vector2((float)c.vx, (float)c.vy));
        EXPECT_NEAR(topLeft.x, 0, 1e-3f);
        EXPECT_NEAR(topLeft.y, 720, 1e-3f);
        const Vector2 back = box.OutputToCanvas(box.CanvasToOutput(Vector2(123.25f, 456.5f)));
        EXPECT_NEAR(back.x, 123.25f, 1e-3f);
        EXPECT_NEAR(back.y, 456.5f, 1e-3f);
    }
}
