/*
 * Fills a cue's card from two sources: the item table gives the name and rank picture, the cue's
 * row at its current level gives the ratings, skill text and level. Everything is read afresh on
 * each call, so the card shows whichever cue was passed last.
 */
#include "flow/cues/PoolCueInfo.h"

#include "flow/cues/PoolCueManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/localisation/LanauageManager.h"

REGISTER_COMPONENT(PoolCueInfo);

namespace {

// Fields left unassigned are skipped, so a card may omit some of them.
void Show(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void PoolCueInfo::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("nameText", nameText);
    v.Field("rankImage", rankImage);
    v.Field("powerText", powerText);
    v.Field("aimText", aimText);
    v.Field("rotText", rotText);
    v.Field("skillText", skillText);
    v.Field("levelText", levelText);
}

void PoolCueInfo::UpdateView(std::string cueId) {
    PoolCueManager* cues = PoolCueManager::Instance();
    LanauageManager* texts = LanauageManager::Instance();
    if (const ItemConfigsData* item = ConfigManager::Instance()->FindConfigData<ItemConfigs>(cueId)) {
        Show(nameText, texts->GetString(item->name));
        // A quality of 3 gives "Rank_03".
        if (rankImage) EngineExten::SetDynamicSprite(rankImage.get(), "Rank_0" + std::to_string(item->quality));
    }
    const PoolCueLevelConfigsData* row = cues->GetPoolCueLevelData(cueId);
    // Without a row the ratings, skill and level keep their previous contents.
    if (!row) return;
    Show(powerText, std::to_string(row->power));
    Show(aimText, std::to_string(row->aim));
    Show(rotText, std::to_string(row->rot));
    Show(skillText, texts->GetString(row->skilldesc));
    Show(levelText, cues->IsUnlock(cueId) ? "Lv. " + std::to_string(row->level) : std::string());
}
