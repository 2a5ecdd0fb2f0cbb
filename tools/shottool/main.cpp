// shottool: plays one shot on a shipped table through the game's own code path and writes what
// happened, for checking shots by eye.
//
//   shottool LAYOUT.json [--out DIR]
//
// The layout names the table, the balls and the shot:
//   {"table": "ClassicTable",
//    "balls": [{"number": 0, "x": -0.6, "z": 0}, {"number": 1, "x": 0.4, "z": 0.1}],
//    "rack": {"apex": [0.5, 0], "direction": [1, 0], "seed": 1},  (optional: the fifteen balls;
//                                                               the seed lays the gaps)
//    "shot": {"direction": [1, 0], "speed": 1.2, "impact": [0, 0]},
//    "maxSeconds": 60}
// Writes DIR/<layout name>.events.txt (every resolved event with its table time, then the
// level's counters and every ball's final state) and DIR/<layout name>.png (the table from
// above with each ball's path and its final place).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "balls/Ball.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"
#include "engine/time/EngineLoop.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"
#include "setups/ShotScene.h"
#include "tools/common/TableName.h"

using namespace Billiard;
using nlohmann::json;

namespace {

// Reads a two-number array as a point or direction in the table plane, with height 0: [0.5, 0]
// gives (0.5, 0, 0). A missing element or a wrong type throws, so calls belong inside main's try
// block.
Vector3 XZ(const json& pair) { return Vector3(pair.at(0).get<float>(), 0.0f, pair.at(1).get<float>()); }

// Prints x and z only, as the height says nothing about a place on the table.
std::string Format(Vector3 p) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(4) << "(" << p.x << ", " << p.z << ")";
    return s.str();
}

// Classic ball colours: 1-8 solids, 9-15 the same colours striped; the cue ball white.
SDL_Color BallColour(int number) {
    static const SDL_Color solids[8] = {{250, 200, 30, 255}, {30, 70, 200, 255},  {220, 40, 40, 255},
                                        {110, 40, 160, 255}, {240, 120, 20, 255}, {20, 140, 60, 255},
                                        {140, 30, 30, 255},  {20, 20, 20, 255}};
    // Catches the cue ball before the index below, which would be negative for 0. Ball 9 gives (9
    // - 1) % 8 = 0, the colour of ball 1.
    if (number <= 0) return {250, 250, 250, 255};
    return solids[(number - 1) % 8];
}

const char* EventName(BallEventType type) {
    // There is no default case, so a compiler can warn when a new event type lacks a name. A value
    // outside the enum falls through to "?".
    switch (type) {
        case BallEventType::NONE: return "NONE";
        case BallEventType::BALL_BALL: return "BALL_BALL";
        case BallEventType::BALL_CUSHION: return "BALL_CUSHION";
        case BallEventType::BALL_POCKET: return "BALL_POCKET";
        case BallEventType::STICK_BALL: return "STICK_BALL";
        case BallEventType::SPINNING_STATIONARY: return "SPINNING_STATIONARY";
        case BallEventType::ROLLING_STATIONARY: return "ROLLING_STATIONARY";
        case BallEventType::ROLLING_SPINNING: return "ROLLING_SPINNING";
        case BallEventType::SLIDING_ROLLING: return "SLIDING_ROLLING";
    }
    return "?";
}

void FillCircle(SDL_Renderer* r, float cx, float cy, float radius) {
    for (int dy = static_cast<int>(-radius); dy <= static_cast<int>(radius); ++dy) {
        // Half the chord at height dy: with radius 5 and dy 3 it is 4. The max keeps rounding at
        // the rim from handing sqrt a negative number.
        const float half = std::sqrt(std::max(0.0f, radius * radius - static_cast<float>(dy * dy)));
        SDL_RenderDrawLineF(r, cx - half, cy + static_cast<float>(dy), cx + half, cy + static_cast<float>(dy));
    }
}

void RingCircle(SDL_Renderer* r, float cx, float cy, float radius) {
    constexpr int kSegments = 48;
    // Draws 48 chords; the last one ends at a full turn, which closes the ring.
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
        SDL_RenderDrawLineF(r, cx + radius * std::cos(a0), cy + radius * std::sin(a0), cx + radius * std::cos(a1),
                            cy + radius * std::sin(a1));
    }
}

// One ball's path in table coordinates, oldest point first. Main's sampler drops points that
// barely differ from the last one, so the final entry is the ball's last recorded place.
struct Trace {
    int number = 0;
    std::vector<Vector3> points;
};

// The table from above, framed to fit, with the traces over it.
bool WritePicture(const shottool::ShotScene& scene, const std::map<Ball*, Trace>& traces, const std::string& png) {
    // A null display ends the picture only: main has already written the event log by then, and
    // reports the missing image through its exit code.
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    if (!display) return false;
    const std::vector<Vector3>& outline = scene.table()->tableUtil->verts;
    // The box starts inside out, so the first vertex replaces both corners whatever its
    // coordinates are.
    Vector3 lo(INFINITY, 0, INFINITY), hi(-INFINITY, 0, -INFINITY);
    for (const Vector3& p : outline) {
        lo = Vector3(std::min(lo.x, p.x), 0, std::min(lo.z, p.z));
        hi = Vector3(std::max(hi.x, p.x), 0, std::max(hi.z, p.z));
    }
    const Vector3 centre = (lo + hi) * 0.5f;
    const float aspect = static_cast<float>(display->canvasWidth()) / static_cast<float>(display->canvasHeight());
    // The orthographic size is half the visible height, so the width is divided by the aspect
    // before comparing. A table 2 wide and 1 deep at aspect 1.6 needs max(0.5, 0.625), and the
    // 1.25 margin makes that 0.78.
    const float size = std::max((hi.z - lo.z) * 0.5f, (hi.x - lo.x) * 0.5f / aspect) * 1.25f;
    GameObject* camObject = GameObject::Create("ShotCamera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition(Vector3(centre.x, 10, centre.z));
    camObject->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    Camera* camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = size;
    display->BeginFrame();
    // The table must be drawn first, since everything below is painted over it on the same
    // renderer.
    RenderPipeline::DrawCameras(display->renderer());

    SDL_Renderer* r = display->renderer();
    const float height = static_cast<float>(display->canvasHeight());
    auto screen = [&](Vector3 world, float& x, float& y) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        // The camera counts y up from the bottom and SDL counts it down from the top. On a canvas
        // 1000 high, 200 becomes 800.
        x = s.x;
        y = height - s.y;
    };
    // The view spans 2 * size world units from top to bottom, which turns world radii into pixels.
    const float pixelsPerUnit = height / (2.0f * size);
    // Pocket capture circles in yellow, the inset line the ball centres meet in thin white.
    SDL_SetRenderDrawColor(r, 255, 230, 0, 255);
    for (Hole* hole : SceneObjectManager::Instance()->GetOpenedHoles(HoleType::Normal)) {
        float x, y;
        screen(hole->transform()->position(), x, y);
        RingCircle(r, x, y, hole->radius * pixelsPerUnit);
    }
    SDL_SetRenderDrawColor(r, 255, 255, 255, 120);
    const std::vector<Vector3>& inset = scene.table()->tableUtil->scaleInVerts;
    for (size_t i = 0; i < inset.size(); ++i) {
        float x0, y0, x1, y1;
        screen(inset[i], x0, y0);
        // The modulo joins the last vertex back to the first and closes the outline.
        screen(inset[(i + 1) % inset.size()], x1, y1);
        SDL_RenderDrawLineF(r, x0, y0, x1, y1);
    }
    for (const auto& [ball, trace] : traces) {
        const SDL_Color c = BallColour(trace.number);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
        // Starting at 1 pairs each point with the one before it; a ball that never moved has one
        // point and gets no line.
        for (size_t i = 1; i < trace.points.size(); ++i) {
            float x0, y0, x1, y1;
            screen(trace.points[i - 1], x0, y0);
            screen(trace.points[i], x1, y1);
            SDL_RenderDrawLineF(r, x0, y0, x1, y1);
            // A second line one pixel to the right thickens the path.
            SDL_RenderDrawLineF(r, x0 + 1, y0, x1 + 1, y1);
        }
    }
    // A second pass over the balls, so that no path is drawn across a ball's final disc.
    for (const auto& [ball, trace] : traces) {
        if (trace.points.empty()) continue;
        const SDL_Color c = BallColour(trace.number);
        float x, y;
        screen(trace.points.back(), x, y);
        const float radius = GlobalValue::BallRadius * pixelsPerUnit;
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
        if (ball->inHole) {
            RingCircle(r, x, y, radius);  // potted: an empty ring where it went down
        } else {
            FillCircle(r, x, y, radius);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            RingCircle(r, x, y, radius);
            if (trace.number >= 9) {  // stripes: a white band
                SDL_SetRenderDrawColor(r, 250, 250, 250, 255);
                SDL_RenderDrawLineF(r, x - radius * 0.8f, y, x + radius * 0.8f, y);
            }
        }
    }
    // Reads the finished picture back from the renderer, so it has to follow the last draw call
    // and come before the display goes out of scope.
    const bool ok = ScreenCapture::SaveRendererToPng(r, png);
    Object::DestroyImmediate(camObject);
    return ok;
}

// What is wrong with the placed layout and its shot, or empty: every ball on the cloth, no two
// overlapping, one cue ball, and a shot that moves it.
std::string LayoutError(const shottool::ShotScene& scene, Vector3 direction, float speed) {
    // Collects the balls from the scene rather than from the JSON, so listed balls and racked
    // balls are checked together.
    const std::vector<Ball*> placed = scene.root()->GetComponentsInChildren<Ball>();
    for (Ball* ball : placed) {
        if (!scene.OnCloth(ball->position(), ball->radius))
            return "ball " + std::to_string(ball->number) + " at " + Format(ball->position()) + " is off the cloth";
    }
    // The rack's gaps are a fraction of a millimetre; anything closer than touching overlaps.
    constexpr float kTouching = 1e-5f;
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t k = i + 1; k < placed.size(); ++k) {
            const float apart = (placed[i]->position() - placed[k]->position()).magnitude();
            // Touching balls pass: two of radius 0.03 count as overlapping only when their centres
            // are closer than 0.05999.
            if (apart < placed[i]->radius + placed[k]->radius - kTouching)
                return "balls " + std::to_string(placed[i]->number) + " and " + std::to_string(placed[k]->number) +
                       " overlap at " + Format(placed[i]->position()) + " and " + Format(placed[k]->position());
        }
    }
    const auto cues = std::count_if(placed.begin(), placed.end(), [](Ball* b) { return b->number == 0; });
    if (cues != 1) return "a layout needs exactly one cue ball (number 0), not " + std::to_string(cues);
    // Written as a negated comparison because NaN fails every comparison and is thus refused too;
    // isfinite then refuses infinity.
    if (!(speed > 0.0f) || !std::isfinite(speed)) return "the shot's speed must be above 0";
    // The direction need not have unit length. The squared length must be finite as well, so
    // components around 1e20, whose squares overflow a float, are refused with the same message.
    if (!(direction.sqrMagnitude() > 0.0f) || !std::isfinite(direction.sqrMagnitude()))
        return "the shot's direction must not be [0, 0]";
    return std::string();
}

// Exit code 2 marks a bad command line; failures after that return 1.
int Usage() {
    std::fprintf(stderr, "usage: shottool LAYOUT.json [--out DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Accepts the layout alone or the layout followed by --out DIR, in that order. The argc test
    // comes first, so argv[2] is read only when it exists.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--out")) return Usage();
    // The shot's sounds are not for hearing here: the device stays closed (no driver chatter).
    AudioDevice::SetAllowed(false);
    const std::filesystem::path layoutPath = argv[1];
    const std::filesystem::path out = argc == 4 ? argv[3] : ".";
    const std::string where = "shottool: " + layoutPath.string() + ": ";
    json layout;
    {
        std::optional<std::string> text = ReadWholeFile(layoutPath.string());
        // Preset for the case where the file gives no text and Json::Parse never runs; otherwise
        // the parser is handed this string for its own message.
        std::string error = "cannot open";
        std::optional<json> parsed = text ? Json::Parse(*text, &error) : std::nullopt;
        if (!parsed || !parsed->is_object()) {
            std::fprintf(stderr, "%s%s\n", where.c_str(), parsed ? "a layout is an object" : error.c_str());
            return 1;
        }
        layout = std::move(*parsed);
    }

    const std::string tableName = layout.value("table", std::string("ClassicTable"));
    if (toolfiles::TablePath(tableName, where + "\"table\"").empty()) return 1;
    // From here on the early exits go through this lambda, so the engine is shut down on each of
    // them. It runs while scene is still alive; the scene's destructor follows on return.
    const auto fail = [] {
        EngineLoop::Shutdown();
        return 1;
    };
    shottool::ShotScene scene;
    if (!scene.LoadTable(tableName)) return fail();
    Vector3 direction = Vector3::right;
    float speed = 1.0f;
    Vector2 impact;
    // A missing key or a value of the wrong type throws from the JSON library, so any such mistake
    // ends in one "bad layout" message.
    try {
        for (const json& b : layout.value("balls", json::array())) {
            scene.AddBall(b.at("number").get<int>(), Vector3(b.at("x").get<float>(), 0, b.at("z").get<float>()));
        }
        if (layout.contains("rack")) {
            const json& rack = layout["rack"];
            // A rack without a seed uses 1, which keeps its gaps the same from run to run.
            scene.AddRack(XZ(rack.at("apex")), XZ(rack.at("direction")), rack.value("seed", 1u));
        }
        // The whole shot may be left out: an empty object then leaves the direction at +x and the
        // speed at 1.
        const json shot = layout.value("shot", json::object());
        if (shot.contains("direction")) direction = XZ(shot["direction"]);
        speed = shot.value("speed", speed);
        if (shot.contains("impact")) impact = Vector2(shot["impact"].at(0).get<float>(), shot["impact"].at(1).get<float>());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%sbad layout: %s\n", where.c_str(), e.what());
        return fail();
    }
    // Runs after placement because it inspects the real balls, and before Start so that a bad
    // layout is never played.
    if (const std::string error = LayoutError(scene, direction, speed); !error.empty()) {
        std::fprintf(stderr, "%s%s\n", where.c_str(), error.c_str());
        return fail();
    }
    scene.Start();

    // Keyed by pointer, so the final listing follows the balls' addresses and not their numbers.
    std::map<Ball*, Trace> traces;
    auto sample = [&] {
        for (const Ref<Ball>& ball : SceneObjectManager::Instance()->balls) {
            if (!ball) continue;
            Trace& trace = traces[ball.get()];
            trace.number = ball->number;
            // Compares squared distance, so the limit is 1e-5 units from the last stored point. A
            // resting ball adds nothing, while a creeping one is recorded once its small moves add
            // up.
            if (trace.points.empty() || (trace.points.back() - ball->position()).sqrMagnitude() > 1e-10f) {
                trace.points.push_back(ball->position());
            }
        }
    };
    // Taken before the strike, so each path begins where the layout put the ball. An entry gets a
    // point as soon as it is created, which is why points.back() is valid in the final listing.
    sample();

    std::ostringstream log;
    float stepStart = 0.0f;
    float inStep = 0.0f;
    // The handler holds references to log, traces and the two clocks, so those locals must exist
    // for as long as events can fire. It is set before Strike so that play is logged from the
    // start.
    SceneObjectManager::Instance()->onEventResolved = [&](const BallEvent& e, Ball* a, Ball* b, Hole* pocket) {
        // An event's time counts from the previous event in the same frame, so the times are
        // summed. In a frame starting at 0.5 s, events of 0.004 and 0.003 are logged at 0.504 and
        // 0.507.
        inStep += e.time;
        log << std::fixed << std::setprecision(5) << "t=" << stepStart + inStep << " " << EventName(e.eventType)
            << " " << a->name() << " " << Format(a->position());
        // The second ball and the pocket are null for events that do not involve them.
        if (b) log << " " << b->name() << " " << Format(b->position());
        if (pocket) log << " pocket " << Format(pocket->transform()->position());
        log << "\n";
        // Sampling at the event itself puts the path's corner at the point of contact, which frame
        // samples alone would cut off.
        sample();
    };

    log << "shot " << tableName << " direction " << Format(direction)
        << " speed " << speed << " impact (" << impact.x << ", " << impact.y << ")\n";
    scene.Strike(direction, speed, impact);
    // The callback moves the clock on by one frame and clears inStep, so the next frame's events
    // count from that frame's start. The result is false when the round had not ended within
    // maxSeconds.
    const bool ended = scene.PlayToRest(layout.value("maxSeconds", 60.0f), [&] {
        stepStart += shottool::ShotScene::kFrame;
        inStep = 0.0f;
        sample();
    });

    log << (ended ? "round ended" : "round did not end") << " after " << stepStart << " s\n";
    log << "potted " << GlobalValue::BallEnterList.size() << " score " << GlobalValue::Score() << " steps "
        << GlobalValue::MovedSteps() << " combo " << GlobalValue::MaxComboCount << " state "
        << ToEnumStr(GameManager::Instance()->state) << "\n";
    // Prints the last traced point, the same one the picture uses. The cloth warning is withheld
    // from potted balls, which are expected to have left it.
    for (const auto& [ball, trace] : traces) {
        log << ball->name() << " " << (ball->inHole ? "potted" : "at") << " " << Format(trace.points.back())
            << (scene.OnCloth(ball->position(), ball->radius) || ball->inHole ? "" : " OFF THE CLOTH") << "\n";
    }

    std::filesystem::create_directories(out);
    const std::string stem = layoutPath.stem().string();
    // The temporary stream closes at the end of this statement, so the log is on disk before
    // drawing starts and remains if the picture fails.
    std::ofstream(out / (stem + ".events.txt")) << log.str();
    const bool pictured = WritePicture(scene, traces, (out / (stem + ".png")).string());
    std::printf("%s%s", log.str().c_str(), pictured ? "" : "shottool: no picture written\n");
    // Comes after WritePicture, which still needs the live scene, cameras and holes.
    EngineLoop::Shutdown();
    // Success needs both a finished round and a saved picture. A round cut off by the time limit
    // returns 1 even though its log was written.
    return ended && pictured ? 0 : 1;
}
