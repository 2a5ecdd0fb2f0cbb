/*
 * Shows the highest combo count on opening, and closes itself before returning to the home scene.
 */
#include "screens/failure/GameFailPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "flow/gamescene/GameSceneManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"

REGISTER_COMPONENT(GameFailPanel);
REGISTER_PANEL(GameFailPanel);

void GameFailPanel::OnOpen() {
    UIPanel::OnOpen();
    if (comboTxt) comboTxt->SetText(std::to_string(GlobalValue::MaxComboCount));
}

void GameFailPanel::OnCloseClick() {
    ClosePanel();
    GameSceneManager::Instance()->GameToHomeScene();
}

// The string must match the method name that the sender uses; a name not listed here goes on to
// the base panel.
bool GameFailPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnCloseClick", &GameFailPanel::OnCloseClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void GameFailPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("comboTxt", comboTxt);
}
