#pragma once
// The dialog before a level (its number, the target ball count and the play button) and the
// small controls of the level screens: the cue button, the double-star conversion and the
// settings control.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class Animation;
class AnimationClip;
class RectTransform;
class Text;

class LevelTargetPanel : public UIPanel {
    EVENT_LISTENER(LevelTargetPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"LevelTargetPanel", "LevelTargetPanel"}; }

    Ref<Text> levelTxt;
    Ref<Text> targetTxt;
    Ref<GameObject> finger;
    float delayTime = 0.4f;
    bool isClickedPlay = false;

    void OnPlayBtnClick();
    void onClose();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;

private:
    static Task<void> PlaySequence(Ref<LevelTargetPanel> self);
};

class LevelCueButton : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(LevelCueButton, EventListener) {
        bind.On(GameEventEnum::PlayerItemChange, &LevelCueButton::UpdateView);
    }

    Ref<GameObject> finger;

    void UpdateView();
    void OnGuideClick();
    void OnPointerClick(PointerEventData& e) override;
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

// After a level: turns double-star items into stars, one flying star at a time.
class LevelPanelDoubleStarView : public MonoBehaviour {
public:
    Ref<Text> starNum;
    Ref<RectTransform> starImg;
    Ref<RectTransform> starTarget;
    Ref<GameObject> goldPanel;  // the screen's gold counter; told to flash as each star lands
    Ref<RectTransform> rect;
    int addStarCount = 0;
    Vector2 startPos;

    void ShowStar();
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static Task<void> StarSequence(Ref<LevelPanelDoubleStarView> self);
};

// The settings control of the level screens.
class LevelSettingButton : public MonoBehaviour {
public:
    std::shared_ptr<AnimationClip> openAnim;
    std::shared_ptr<AnimationClip> closeAnim;
    Ref<GameObject> soundOn, soundOff, musicOn, musicOff;
    bool isOpen = false;
    Ref<Animation> anim;

    void Reset();
    void OnMusicClick();
    void OnSoundClick();
    void OnRateClick();
    void OnSocialClick();
    void OnBackClick();
    // Expands or collapses the menu with its clips.
    void OnToggleClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override { Reset(); }
};
