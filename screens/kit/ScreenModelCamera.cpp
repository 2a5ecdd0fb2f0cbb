/*
 * Decides each frame whether a model camera may draw, by looking through the UI manager's panel
 * lists for an active screen above its own; the camera comes back by itself once that screen goes.
 */
#include "screens/kit/ScreenModelCamera.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(ScreenModelCamera);

namespace {

// Screens that sit above others without hiding them.
bool SeeThrough(const PanelType& type) {
    static constexpr std::array<std::string_view, 3> names{"TipMessageUI", "SdkBannerPanel", "GuideFoucsPanel"};
    return std::find(names.begin(), names.end(), type.className) != names.end();
}

}  // namespace

bool ScreenModelCamera::Covered(const UIPanel& panel) {
    const UIManager* ui = UIManager::Instance();
    const PanelType& own = panel.panelType();
    for (int g = static_cast<int>(panel.panelGroup); g <= static_cast<int>(UIPanelGroup::TopSDK); ++g) {
        const auto& list = ui->GetGroupPanelList(static_cast<UIPanelGroup>(g));
        auto from = list.begin();
        if (g == static_cast<int>(panel.panelGroup)) {
            from = std::find(list.begin(), list.end(), own);
            // In the panel's own group only later entries count: at index 1 of 4, indexes 2 and 3
            // are checked. A panel not in the list skips this group, and higher groups are
            // searched from their start.
            if (from != list.end()) ++from;
        }
        for (auto it = from; it != list.end(); ++it) {
            if (*it == own || SeeThrough(*it)) continue;
            const UIPanel* other = ui->GetPanel(*it);
            // A registered but inactive screen does not cover anything.
            if (other && other->gameObject()->activeInHierarchy()) return true;
        }
    }
    return false;
}

void ScreenModelCamera::LateUpdate() {
    Camera* camera = GetComponent<Camera>();
    const UIPanel* panel = gameObject()->GetComponentInParent<UIPanel>();
    if (camera && panel) camera->SetEnabled(!Covered(*panel));
}
