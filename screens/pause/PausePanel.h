#pragma once
// The pause dialog of a level (home, resume, restart, the two outside pages), and the pause menu
// that folds out of the game screen's own button.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/ui/UIPanel.h"

class Animation;
class AnimationClip;

class PausePanel : public UIPanel {
    EVENT_LISTENER(PausePanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"PausePanel", "PausePanel"}; }

    // Home: leaves the level for the level map, or over the menus goes to the home screen.
    void OnMainClick();
    // Resume: the settings button opens this dialog over the menus too, where nothing runs.
    void OnCloseClick();
    void OnResetClick();
    void OnButtonPolicyClick();
    void OnButtonServiceClick();
    void OnButtonBackClicked() override { OnCloseClick(); }
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;

protected:
    void OnOpen() override;
};

// Folds its buttons out (game paused, table camera hidden) and back in (game running). The close
// clip hides the buttons at its end.
class GamePauseButton : public MonoBehaviour {
public:
    std::shared_ptr<AnimationClip> openAnim, closeAnim;
    Ref<GameObject> buttons;
    Ref<GameObject> backImg;
    bool isOpen = false;
    Ref<Animation> anim;

    void OnBackClick();
    void HidePanel();
    void OnMainClick();
    void OnResetClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    static Task<> Toggle(Ref<GamePauseButton> self);
    static Task<> FoldIn(Ref<GamePauseButton> self);
    void FoldedIn();
};
