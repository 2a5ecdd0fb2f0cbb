/*
 * Shows the current level's caption and offers two ways out, each of which closes the panel first:
 * one resets the level through GameManager, the other goes home through GameSceneManager and
 * reports the loss. Both handlers are reached by name through ReceiveMessage.
 */
#include "screens/failure/ResetPanel.h"

#include "engine/ui/Text.h"
#include "flow/game/GameManager.h"
#include "flow/gamescene/GameSceneManager.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "framework/extensions/EngineExten.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(ResetPanel);
REGISTER_PANEL(ResetPanel);

void ResetPanel::OnOpen() {
    // The base class opens first, then the caption is filled; a panel without levelTxt simply
    // shows none.
    UIPanel::OnOpen();
    // "Level " + id, in the player's language.
    if (levelTxt) EngineExten::SetMultiLanguage(levelTxt.get(), "level_caption")->SetParamOnly({GlobalValue::CurLevelID()});
}

void ResetPanel::OnResetClick() {
    UIManager::Instance()->Close<ResetPanel>(false, true);
    Billiard::GameManager::Instance()->ResetLevel();
}

void ResetPanel::OnCloseClick() {
    UIManager::Instance()->Close<ResetPanel>(false, true);
    GameSceneManager::Instance()->GameToHomeScene();
    HalverySDK* sdk = HalverySDK::Instance();
    // For level id 12 the second argument reads "action,level_12". The id is read after the scene
    // change has been requested, so that call must leave it unchanged.
    sdk->TrackEvent("level_failed_v4", "action,level_" + GlobalValue::CurLevelID());
    sdk->TrackEvent("level_end");
}

bool ResetPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnResetClick", &ResetPanel::OnResetClick}, {"OnCloseClick", &ResetPanel::OnCloseClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void ResetPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("levelTxt", levelTxt);
}
