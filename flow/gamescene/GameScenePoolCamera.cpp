/*
 * Opening and closing panels share one handler, which asks UIManager again each time instead of
 * counting dialogs.
 */
#include "flow/gamescene/GameScenePoolCamera.h"

#include "engine/render/Camera.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(GameScenePoolCamera);

void GameScenePoolCamera::OnPanelChange() {
    if (Camera* camera = GetComponent<Camera>()) camera->SetEnabled(!UIManager::Instance()->AnyDialogOpened());
}
