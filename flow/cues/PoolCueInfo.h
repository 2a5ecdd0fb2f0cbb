#pragma once
#include <string>

#include "engine/events/EventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCatalogue.h"

// One cue's card on the cue screens: its name, rank, ratings at its current level, skill and
// level. Follows the cue picked on the screen and every level change.
class PoolCueInfo : public EventListener {
    EVENT_LISTENER(PoolCueInfo, EventListener) {
        bind.On(GamePanelEventEnum::PoolCuePanelSelected, &PoolCueInfo::UpdateView);
        bind.On(GamePanelEventEnum::PoolCueLevelChange, &PoolCueInfo::UpdateView);
    }

    Ref<Text> nameText;
    Ref<Image> rankImage;
    Ref<Text> powerText;
    Ref<Text> aimText;
    Ref<Text> rotText;
    Ref<Text> skillText;
    Ref<Text> levelText;  // empty for a cue not owned

    void VisitFields(FieldVisitor& v) override;
    void UpdateView(std::string cueId);
};
