#pragma once
// A loading screen shown over a level start: after a moment, once the level runs, it gives way to
// the game screen (the tutorial's on the tutorial level).
#include "framework/ui/UIPanel.h"

class LevelLoadingPanel : public UIPanel {
    EVENT_LISTENER(LevelLoadingPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"LevelLoadingPanel", "LevelLoadingPanel"}; }

    float showTime = 1.0f;
    bool waitSceneLoaded = false;

    void CloseSelf() { ClosePanel(); }
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    Coroutine WaitRoutine();
    static void OpenGameScreen();
};
