#pragma once
// A screen of every kind of widget, built in code for the UI screenshot test and the UI benchmark:
// a header with a title, a button and a toggle, filled and sliced images, and a scroll rect with
// a long list of cells behind a mask.
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class Sprite;

struct DemoScreen {
    RectTransform* root = nullptr;
    Text* title = nullptr;
    Button* play = nullptr;
    Toggle* music = nullptr;
    Image* radial = nullptr;
    Image* bar = nullptr;
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> cells;
    static constexpr float kCellHeight = 72.0f;
};

// A white rounded box with a 12-pixel border for nine-slicing.
std::shared_ptr<Sprite> DemoRoundedSprite();
DemoScreen BuildDemoScreen(RectTransform* canvas, int cells = 200);
