#pragma once
// A scripted pointer on the 1280 x 720 design canvas, for tests that drive the controls through
// input: Begin in SetUp, End in TearDown.
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "framework/state/GlobalValue.h"

namespace DesignCanvasPointer {

inline std::shared_ptr<ScriptedInputSource> Begin() {
    Canvas::SetScreenSizeOverride({1280, 720});
    GlobalValue::RefreshScreenMetrics();
    auto input = std::make_shared<ScriptedInputSource>();
    Input::SetSource(input);
    return input;
}

inline void End() {
    Input::SetSource(nullptr);
    Input::Reset();
    Canvas::SetScreenSizeOverride({0, 0});
}

}  // namespace DesignCanvasPointer
