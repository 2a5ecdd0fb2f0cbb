#pragma once
#include <memory>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // canvas pixels, origin bottom-left
    Vector2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape };

// The pointer and the back key as the game reads them, refreshed once at the start of each frame.
// The mouse is the single touch: holding the left button is finger 0. An ended touch is reported
// for exactly one frame with its last position.
class Input {
public:
    // Null reads as no input at all. The program installs an SdlInputSource; tests script theirs.
    static void SetSource(std::shared_ptr<InputSource> source);
    static InputSource* source();

    // Reads the next frame from the source.
    static void Update();
    // Runs Update in the input phase of every engine frame. Once is enough.
    static void AttachToEngineLoop();

    static int touchCount();
    // Out-of-range indices give a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // On by default; when off only the first finger is reported.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static Vector3 mousePosition();
    // Button 0 is the primary touch; other buttons never read as pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The back key: Escape on desktops.
    static bool GetKeyDown(KeyCode key);

    // Forgets all state (between tests).
    static void Reset();
};
