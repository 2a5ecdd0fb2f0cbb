/*
 * Turns the source's polled snapshots into touches with phases by comparing each frame's contacts
 * with those of the frame before. One shared state holds the source, the current touches and the
 * last contacts; the queries only read it, so input changes arrive with the next Update. Mouse
 * button queries are derived from the touch with the lowest finger id.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/time/EngineLoop.h"

namespace {

struct State {
    std::shared_ptr<InputSource> source;
    std::vector<Touch> touches;
    std::vector<InputSnapshot::Contact> previous;  // contacts reported last frame
    Vector2 pointer;
    bool backDown = false;
    bool multiTouch = true;
};

State& S() {
    static State s;
    return s;
}

const InputSnapshot::Contact* FindContact(const std::vector<InputSnapshot::Contact>& list, int id) {
    for (const auto& c : list)
        if (c.fingerId == id) return &c;
    return nullptr;
}

}  // namespace

void Input::SetSource(std::shared_ptr<InputSource> source) { S().source = std::move(source); }
InputSource* Input::source() { return S().source.get(); }

void Input::Update() {
    State& s = S();
    // Without a source the frame is empty, so fingers down in the last frame are reported as
    // Ended.
    InputSnapshot frame = s.source ? s.source->Poll() : InputSnapshot{};
    s.pointer = frame.pointerPosition;
    s.backDown = frame.backPressed;

    std::vector<InputSnapshot::Contact> current = frame.contacts;
    if (!s.multiTouch && current.size() > 1) {
        // Keep following the finger that was already down; otherwise the first one listed.
        auto kept = current.front();
        for (const auto& c : current)
            if (FindContact(s.previous, c.fingerId)) {
                kept = c;
                break;
            }
        // A finger dropped here counts as lifted: with 1 and 2 down before, one of them stays and
        // the other gets an Ended touch below.
        current.assign(1, kept);
    }

    s.touches.clear();
    for (const auto& c : current) {
        Touch t;
        t.fingerId = c.fingerId;
        t.position = c.position;
        if (const auto* before = FindContact(s.previous, c.fingerId)) {
            t.deltaPosition = c.position - before->position;
            // From (640, 360) to (700, 360) the delta is (60, 0) and the phase Moved; an unchanged
            // position gives Stationary.
            t.phase = t.deltaPosition.sqrMagnitude() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        } else {
            t.phase = TouchPhase::Began;
        }
        s.touches.push_back(t);
    }
    for (const auto& before : s.previous) {
        if (FindContact(current, before.fingerId)) continue;
        Touch t;
        t.fingerId = before.fingerId;
        t.position = before.position;
        t.phase = TouchPhase::Ended;
        s.touches.push_back(t);
    }
    // Must come last, as both loops compare with the old list. Ended fingers are not in current,
    // so they are gone next frame.
    s.previous = std::move(current);
}

int Input::touchCount() { return (int)S().touches.size(); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    return index >= 0 && index < (int)t.size() ? t[index] : Touch{};
}

const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

Vector3 Input::mousePosition() { return Vector3(S().pointer.x, S().pointer.y, 0); }

namespace {
// The touch that stands for the mouse: the lowest finger id this frame.
const Touch* Primary() {
    // Ended touches take part too: if finger 0 lifts while 1 stays down, button 0 reads as up this
    // frame, and finger 1 takes over in the next.
    const Touch* best = nullptr;
    for (const Touch& t : S().touches)
        if (!best || t.fingerId < best->fingerId) best = &t;
    return best;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? Primary() : nullptr;
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && S().backDown; }

void Input::Reset() {
    // A frame hook already attached stays attached; it then polls no source until a new one is
    // set.
    State& s = S();
    s.source.reset();
    s.touches.clear();
    s.previous.clear();
    s.pointer = Vector2();
    s.backDown = false;
    s.multiTouch = true;
}

void Input::AttachToEngineLoop() {
    static bool attached = false;
    if (attached) return;
    // A second hook would run Update twice per frame and overwrite the Began phases of the first
    // run.
    attached = true;
    EngineLoop::AddFrameHook(FramePhase::Input, [] { Update(); });
}
