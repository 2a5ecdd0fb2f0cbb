/*
 * Builds input frames into a queue and hands out one per Poll, oldest first, remembering the
 * pointer of the last one played.
 */
#include "engine/input/ScriptedInputSource.h"

void ScriptedInputSource::Touch(Vector2 position) {
    InputSnapshot f;
    f.contacts.push_back({0, position});
    f.pointerPosition = position;
    Push(f);
}

void ScriptedInputSource::Release() {
    InputSnapshot f;
    // The pointer comes from the newest queued frame, or from the last played one when the queue
    // is empty: after Touch at (700, 360) it stays there.
    f.pointerPosition = frames_.empty() ? lastPosition_ : frames_.back().pointerPosition;
    frames_.push_back(f);
}

void ScriptedInputSource::Hover(Vector2 position) {
    InputSnapshot f;
    f.pointerPosition = position;
    Push(f);
}

void ScriptedInputSource::PressBack() {
    InputSnapshot f;
    f.pointerPosition = frames_.empty() ? lastPosition_ : frames_.back().pointerPosition;
    // This frame has no contacts, so a finger touching in the frame before reads as lifted.
    f.backPressed = true;
    frames_.push_back(f);
}

void ScriptedInputSource::Push(InputSnapshot frame) { frames_.push_back(std::move(frame)); }

InputSnapshot ScriptedInputSource::Poll() {
    if (frames_.empty()) {
        InputSnapshot idle;
        idle.pointerPosition = lastPosition_;
        return idle;
    }
    InputSnapshot f = std::move(frames_.front());
    frames_.pop_front();
    lastPosition_ = f.pointerPosition;
    return f;
}
