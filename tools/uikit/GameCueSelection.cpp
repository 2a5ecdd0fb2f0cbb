// The game screen's cue parts: the button that opens the cue popup, the popup with the owned cues
// and their models, and the skill banners named after each cue's model.
#include <set>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigManager.h"
#include "screens/game/GamePanelPoolCue.h"
#include "screens/game/GamePanelPoolCueSkillTips.h"
#include "screens/kit/UIModelCamera.h"
#include "tools/uikit/GameParts.h"
#include "tools/uikit/Kit.h"

using namespace kit;

namespace uikit {

namespace {

constexpr int kCueModelLayer = 5;  // drawn by the popup's model camera only

RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

// A cell: the rank on the left, the cue's model across the middle, the mark of the chosen one.
GameObject* CueCell(GameObject* list) {
    GameObject* cell = Node(list, "Cell", At::Top, {}, Vector2(560, 96));
    auto* item = cell->AddComponent<GamePanelPoolCueItem>();
    AddImage(cell, KitSprite("Card"), Color::white, true);
    GameObject* back = Node(cell, "RankBack", At::Left, Vector2(14, 0), Vector2(72, 72));
    item->rankBack = AddImage(back, KitSprite("Badge"), colour::navyDeep);
    item->rankIcon = AddImage(Node(back, "Rank", At::Fill, {}, Vector2(-8, -8)), DynamicSprite("Rank_01"));
    item->rankIcon->preserveAspect = true;
    // A cue model has its tip at its origin and is about 1.4 units long: at this scale it spans
    // the cell between the rank and the mark, its tip to the right.
    GameObject* models = Node(cell, "Model", At::Centre, Vector2(200, 0), Vector2(10, 10));
    RT(models)->SetLocalScale(Vector3(265, 265, 265));
    item->modelContainer = RT(models);
    item->renderLayer = kCueModelLayer;
    GameObject* equip = Node(cell, "Equipped", At::Right, Vector2(-14, 0), Vector2(56, 56));
    AddImage(equip, KitSprite("Badge"), colour::green);
    AddImage(Node(equip, "Tick", At::Fill, {}, Vector2(-12, -12)), KitSprite("IconShield"));
    item->equipObj = equip;
    return cell;
}

void CuePopup(GameObject* root, GamePanelShowPoolCueButton* button) {
    GameObject* go = Node(root, "SelectPoolCue", At::Fill);
    go->AddComponent<CanvasGroup>();
    auto* popup = go->AddComponent<GamePanelSelectPoolCue>();
    popup->anim = AddClips(go, {"UI/GamePanel/SelectPool_open", "UI/GamePanel/SelectPool_close"});
    AddColour(Node(go, "Dim", At::Fill), colour::dim, true);
    GameObject* frame = Node(go, "Frame", At::Centre, Vector2(0, -10), Vector2(640, 560));
    AddImage(frame, KitSprite("Panel"), Color::white, true);
    popup->panel = frame;
    GameObject* ribbon = Node(frame, "Ribbon", At::Top, Vector2(0, 44), Vector2(460, 92));
    AddImage(ribbon, KitSprite("Ribbon"));
    Text* title = AddText(Node(ribbon, "Title", At::Fill, Vector2(0, 8), Vector2(-120, -20)), "select_cue_title",
                          {size::heading, true, colour::text, TextAnchor::MiddleCenter, true});
    title->resizeTextForBestFit = true;
    CloseButton(frame, At::TopRight, Vector2(16, 16), popup, "onCloseClick");

    GameObject* view = Node(frame, "List", At::Fill, Vector2(0, -20), Vector2(-60, -120));
    RT(view)->SetAnchoredPosition(Vector2(0, -30));
    AddColour(view, Color(0, 0, 0, 0.25f), true);
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    auto* list = view->AddComponent<GamePanelPoolCueList>();
    list->spacing = Vector2(0, 10);
    list->itemTemplate = CueCell(view);

    // The models sit in the canvas plane over the list; this camera draws them over the screen.
    AddModelCamera(go, view, kCueModelLayer);
    button->poolCuePanel = popup;
}

// One banner per cue model: the cue's name and what its skill does.
void SkillBanners(GameObject* root) {
    GameObject* go = PassThrough(Node(root, "SkillTips", At::Top, Vector2(0, -150), Vector2(600, 110)));
    auto* view = go->AddComponent<GamePanelPoolCueSkillTips>();
    AddClips(go, {"UI/GamePanel/SkillBannerShow"});
    go->GetComponent<CanvasGroup>()->alpha = 0;  // until a banner plays
    view->propStartPos = RT(Node(go, "PropStart", At::Centre, Vector2(-230, 0), Vector2(10, 10)));
    std::set<std::string> made;
    PoolCueLevelConfigs* table = ConfigManager::Instance()->GetConfigs<PoolCueLevelConfigs>();
    if (!table) return;
    for (const PoolCueLevelConfigsData& level : table->dataList()) {
        // Every level of a cue has its base row's skill; a level may change the model.
        const PoolCueLevelConfigsData* row = table->Find(level.cueid, 1);
        if (!row || row->skill.empty() || level.prefab.empty() || !made.insert(level.prefab).second) continue;
        GameObject* banner = Node(go, level.prefab, At::Fill);
        AddImage(banner, KitSprite("Card"));
        AddImage(Node(banner, "Icon", At::Left, Vector2(14, 0), Vector2(80, 80)), KitSprite("IconCue"));
        Text* name = AddText(Node(banner, "Name", At::TopLeft, Vector2(106, -8), Vector2(480, 36)), "item_" + row->cueid,
                             {size::body, true, colour::gold, TextAnchor::MiddleLeft, true});
        name->resizeTextForBestFit = true;
        Text* skill = AddText(Node(banner, "Skill", At::TopLeft, Vector2(106, -44), Vector2(480, 58)), row->skilldesc,
                              {size::small, false, colour::text, TextAnchor::UpperLeft, false});
        skill->resizeTextForBestFit = true;
        banner->SetActive(false);
        view->tips.push_back(banner);
    }
}

}  // namespace

void MakeCueSelection(GameObject* root) {
    GameObject* go = Button(root, "PoolCueButton", Tone::Orange, At::Right, Vector2(-24, -190), Vector2(84, 84),
                            nullptr, {});
    AddImage(Node(go, "Icon", At::Centre, Vector2(0, 3), Vector2(56, 56)), KitSprite("IconCue"));
    auto* button = go->AddComponent<GamePanelShowPoolCueButton>();
    SkillBanners(root);
    CuePopup(root, button);
}

GameObject* AddModelCamera(GameObject* parent, GameObject* viewport, int layer) {
    GameObject* cam = Node(parent, "ModelCamera", At::Centre);
    auto* camera = cam->AddComponent<Camera>();
    camera->cullingMask = 1 << layer;
    camera->clearFlags = CameraClearFlags::Nothing;
    camera->depth = Canvas::kScreenPassDepth + 1;  // over the screen
    camera->nearClipPlane = 1;
    camera->farClipPlane = 2 * UIModelCamera::kDistance;
    cam->AddComponent<UIModelCamera>()->viewport = RT(viewport);
    return cam;
}

}  // namespace uikit
