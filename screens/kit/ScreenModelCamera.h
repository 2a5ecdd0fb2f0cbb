#pragma once
// Keeps a screen's 3D-model camera from drawing over the screens opened above it. Model cameras
// draw after the whole interface, so a dialog over the screen (the award, the more-stars dialog,
// an advert) would otherwise show the models through it. Notices, the banner and the tutorial's
// focus overlay leave the models showing.
#include "engine/core/MonoBehaviour.h"

class UIPanel;

class ScreenModelCamera : public MonoBehaviour {
public:
    // Whether another screen, opened in the same layer after `panel` or in a layer above it,
    // covers it.
    static bool Covered(const UIPanel& panel);

protected:
    void LateUpdate() override;
};
