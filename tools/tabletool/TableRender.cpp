/*
 * Draws a table without a window, either as one picture from above or as six faces in a strip for
 * a static cubemap. Both functions open an offscreen display, put a lit copy of the table in the
 * scene through TableScene, measure it with Bounds to size their cameras, draw one frame and read
 * it back. The display is declared before the scene, so the copy is gone before the display
 * closes. The scene's ambient light is shared state, which TableScene changes and restores.
 */
#include "tools/tabletool/TableRender.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "physics/table/GenerateStaticCubemap.h"
#include "tools/tabletool/AssetStore.h"

namespace tabletool {

namespace {

const Color kBackground(0.10f, 0.08f, 0.07f);
// Pixels along one side of a saved face, so the strip is 192 by 32.
constexpr int kFaceSize = 32;

// A copy of the table in the scene with the lamp over it, for as long as it is drawn.
class TableScene {
public:
    explicit TableScene(GameObject& tableTemplate) : table_(GameObject::Instantiate(&tableTemplate)) {
        sun_ = GameObject::Create("Light");
        sun_->transform()->SetRotation(Quaternion::LookRotation(Vector3(0.45f, -1.0f, -0.35f).normalized()));
        auto* light = sun_->AddComponent<Light>();
        light->color = Color(1.0f, 0.97f, 0.92f);
        light->intensity = 0.85f;
        // The ambient light is global, so the old value is kept before it is overwritten and the
        // destructor puts it back.
        ambient_ = RenderSettings::ambientLight;
        RenderSettings::ambientLight = Color(0.34f, 0.34f, 0.36f);
    }
    ~TableScene() {
        RenderSettings::ambientLight = ambient_;
        Object::DestroyImmediate(sun_);
        Object::DestroyImmediate(table_);
    }
    // A copy would destroy the same objects a second time.
    TableScene(const TableScene&) = delete;
    TableScene& operator=(const TableScene&) = delete;

    GameObject& table() { return *table_; }

    // The flat extent of everything the table draws; false when it draws nothing.
    bool Bounds(Vector3& lo, Vector3& hi) const {
        // The limits start inside out, so the first vertex sets both. They mean nothing when this
        // returns false.
        bool any = false;
        lo = Vector3(1e9f, 1e9f, 1e9f);
        hi = Vector3(-1e9f, -1e9f, -1e9f);
        for (MeshFilter* f : table_->GetComponentsInChildren<MeshFilter>(true)) {
            // A mesh without a renderer, such as one used just for collision, must not widen the
            // picture.
            if (!f->mesh || !f->GetComponent<MeshRenderer>()) continue;
            for (Vector3 v : f->mesh->vertices) {
                const Vector3 w = f->transform()->TransformPoint(v);
                lo = Vector3::Min(lo, w);
                hi = Vector3::Max(hi, w);
                any = true;
            }
        }
        if (!any) Debug::LogError("The table has nothing to draw");
        return any;
    }

private:
    GameObject* table_;
    GameObject* sun_ = nullptr;
    Color ambient_;
};

// The caller destroys the camera's object once the frame is drawn. `size` is half the height of
// the view.
Camera* MakeCamera(const char* name, Vector3 position, Quaternion rotation, float size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographicSize = size;
    camera->backgroundColor = kBackground;
    camera->nearClipPlane = 0.0f;
    return camera;
}

}  // namespace

bool RenderTable(GameObject& tableTemplate, const std::string& png) {
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    if (!display) return false;
    TableScene scene(tableTemplate);
    Vector3 lo, hi;
    if (!scene.Bounds(lo, hi)) return false;
    const Vector3 centre = (lo + hi) * 0.5f;
    const float aspect = static_cast<float>(display->canvasWidth()) / static_cast<float>(display->canvasHeight());
    // Half the height needed to fit both directions, plus 6%. For 2.4 by 1.4 on a 16:9 canvas, x
    // needs 1.2 / 1.78 = 0.675 and z needs 0.7, so the size is 0.742.
    const float size = std::max((hi.z - lo.z) * 0.5f, (hi.x - lo.x) * 0.5f / aspect) * 1.06f;
    Camera* camera = MakeCamera("TableCamera", Vector3(centre.x, 10, centre.z), Quaternion::Euler(90, 0, 0), size);
    camera->gameObject()->SetTag("MainCamera");
    display->BeginFrame();
    RenderPipeline::DrawCameras(display->renderer());
    const bool ok = ScreenCapture::SaveRendererToPng(display->renderer(), png);
    Object::DestroyImmediate(camera->gameObject());
    return ok;
}

bool GenerateStaticCubemap(GameObject& table, AssetStore& store, const std::string& path) {
    auto* wizard = table.GetComponent<Billiard::GenerateStaticCubemap>();
    if (!wizard || !wizard->renderPosition) {
        Debug::LogError(table.name() + ": GenerateStaticCubemap needs the component and its renderPosition");
        return false;
    }
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    if (!display) return false;
    // Taken from the table passed in, not from the copy made below.
    const Vector3 eye = wizard->renderPosition->position();
    TableScene scene(table);
    Vector3 lo, hi;
    if (!scene.Bounds(lo, hi)) return false;
    // The largest distance from the eye to the table's sides or bottom, and at least 0.5. One
    // value serves the six views, so the faces share a scale.
    const float reach = std::max({hi.x - eye.x, eye.x - lo.x, hi.z - eye.z, eye.z - lo.z, eye.y - lo.y, 0.5f});

    // Six square faces side by side along the bottom of the canvas.
    const float faceW = 1.0f / 6.0f;
    // Makes a face square in pixels: on a 1920 by 1080 canvas a sixth of the width is 320, and the
    // height fraction comes to 320 / 1080.
    const float faceH = faceW * display->canvasWidth() / display->canvasHeight();
    // The order fixes the places in the strip: +x, -x, +y, -y, +z, -z. Straight up and down need
    // an up vector of their own, as the usual one is parallel to the view.
    const Quaternion faces[6] = {
        Quaternion::LookRotation(Vector3::right), Quaternion::LookRotation(Vector3::left),
        Quaternion::LookRotation(Vector3::up, Vector3::back), Quaternion::LookRotation(Vector3::down, Vector3::forward),
        Quaternion::identity,  // the wizard's own camera: no rotation
        Quaternion::LookRotation(Vector3::back),
    };
    std::vector<GameObject*> cams;
    for (int i = 0; i < 6; ++i) {
        Camera* c = MakeCamera("CubeCam", eye, faces[i], reach);
        c->rect = Rect(faceW * i, 0, faceW, faceH);
        cams.push_back(c->gameObject());
    }
    display->BeginFrame();
    RenderPipeline::DrawCameras(display->renderer());
    for (GameObject* c : cams) Object::DestroyImmediate(c);

    SDL_Surface* frame = ScreenCapture::ReadRenderer(display->renderer());
    if (!frame) return false;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 6 * kFaceSize, kFaceSize, 32, SDL_PIXELFORMAT_ARGB8888);
    const int side = frame->w / 6;
    for (int i = 0; i < 6; ++i) {
        // Surface rows count from the top, so the bottom strip starts at h - side: 1080 - 320 =
        // 760 in the example above.
        SDL_Rect from{i * side, frame->h - side, side, side};
        SDL_Rect to{i * kFaceSize, 0, kFaceSize, kFaceSize};
        SDL_BlitScaled(frame, &from, image, &to);
    }
    SDL_FreeSurface(frame);
    const std::string sprite = path + "/Cubemap";
    bool ok = true;
    // A failed root does not stop the others from being written; `ok` remembers it.
    for (const std::string& root : store.Roots()) {
        const std::string file = root + "/" + sprite + ".png";
        // The error code is not looked at, because a missing folder shows up when the PNG cannot
        // be saved.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        if (IMG_SavePNG(image, file.c_str()) != 0) {
            Debug::LogError("Cannot write " + file + ": " + IMG_GetError());
            ok = false;
        }
    }
    SDL_FreeSurface(image);
    // After a failed write the component keeps the cubemap it had.
    if (!ok) return false;
    // Loaded by its resource path, without root or extension, so the files must be written first.
    // The result goes to the component of the table passed in.
    wizard->cubemap = Resources::Load<Sprite>(sprite);
    return wizard->cubemap != nullptr;
}

}  // namespace tabletool
