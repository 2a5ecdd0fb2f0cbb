#pragma once
// The screen component of a kit dialog: in the dialog layer, with the kit's open and close clips.
#include "framework/ui/UIPanel.h"
#include "tools/uikit/Kit.h"

namespace kit {

template <class P>
P* DialogPanel(GameObject* root) {
    auto* panel = root->AddComponent<P>();
    panel->panelGroup = UIPanelGroup::Dialog;
    panel->openAnim = Clip("UI/Kit/DialogOpen");
    panel->closeAnim = Clip("UI/Kit/DialogClose");
    return panel;
}

}  // namespace kit
