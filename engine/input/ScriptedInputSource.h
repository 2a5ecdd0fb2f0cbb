#pragma once
#include <deque>

#include "engine/input/InputSource.h"

// Plays back touches frame by frame. Each queued frame is returned by one Poll; once the script
// runs out every further frame repeats the last pointer position with nothing touching.
//
//   auto script = std::make_shared<ScriptedInputSource>();
//   script->Touch({640, 360});      // finger down
//   script->Touch({700, 360});      // dragged
//   script->Release();              // lifted
//   Input::SetSource(script);
class ScriptedInputSource : public InputSource {
public:
    // One frame with finger 0 at `position`.
    void Touch(Vector2 position);
    // One frame with nothing touching (the pointer stays where it was).
    void Release();
    // One frame with the pointer at `position`, not pressed.
    void Hover(Vector2 position);
    // One frame in which the back key goes down.
    void PressBack();
    // Any frame, for several fingers at once.
    void Push(InputSnapshot frame);

    bool finished() const { return frames_.empty(); }
    InputSnapshot Poll() override;

private:
    std::deque<InputSnapshot> frames_;
    Vector2 lastPosition_;
};
