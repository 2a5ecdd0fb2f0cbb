/*
 * Keeps the shop's row as wide as its visible sections and flies bought double stars into their
 * counter. A section that resizes sends UpdateShopPanelWidth, and UpdateContentWidth then adds up
 * the row again. ShowAddDoubleStar starts Fly, which slides the counter in, launches one star per
 * chunk from StarChunks and slides the counter out; the balance grows as each star lands.
 */
#include "screens/shop/ShopPanel.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "flow/items/ItemManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/ui/CallByName.h"

REGISTER_COMPONENT(ShopPanel);
REGISTER_PANEL(ShopPanel);
REGISTER_COMPONENT(ShopPanelDoubleStarView);

// --- ShopPanel ---

void ShopPanel::UpdateContentWidth() {
    if (!content) return;
    float width = 0;
    int shown = 0;
    for (Transform* child : content->children()) {
        if (!child->gameObject()->activeInHierarchy()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(child)) width += rt->rect().width;
        ++shown;
    }
    const auto* layout = content->GetComponent<HorizontalLayoutGroup>();
    // Three sections of 300 with spacing 20 give 940; a single section gets no spacing.
    if (shown > 1 && layout) width += layout->spacing * static_cast<float>(shown - 1);
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
}

void ShopPanel::OnClose() {
    UIPanel::OnClose();
    if (TarvoSdk::GetRemoteConfigBoolean("inter_shop_close")) HalverySDK::Instance()->ShowInterstitialAd(nullptr);
}

bool ShopPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnCloseClick", &ShopPanel::ClosePanel}}) || UIPanel::ReceiveMessage(method, arg);
}

void ShopPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("content", content);
}

// --- ShopPanelDoubleStarView ---

std::vector<int> ShopPanelDoubleStarView::StarChunks(int count) {
    // A count of 3 gives 1, 1, 1 and a count of 12 gives 5, 5, 2. The chunks must add up to the
    // count, because each one is granted separately.
    if (count <= 0) return {};
    if (count < kPerStar) return std::vector<int>(static_cast<size_t>(count), 1);
    std::vector<int> chunks(static_cast<size_t>(count / kPerStar), kPerStar);
    if (count % kPerStar) chunks.push_back(count % kPerStar);
    return chunks;
}

// Hides the star template and the counter itself. ListenOnlyActive returns false so that the
// purchase event still reaches the hidden view.
void ShopPanelDoubleStarView::Start() {
    if (starImg) starImg->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

Task<void> ShopPanelDoubleStarView::ShowAddStartAsync(Vector3 position, int count) {
    return Fly(Ref<ShopPanelDoubleStarView>(this), position, count);
}

// Static with its own Ref, because the view may be destroyed during a wait; self is tested again
// before it is used after one.
Task<void> ShopPanelDoubleStarView::Fly(Ref<ShopPanelDoubleStarView> self, Vector3 position, int count) {
    if (count <= 0 || !self) co_return;
    self->gameObject()->SetActive(true);
    if (self->starNum) self->starNum->SetText(std::to_string(ItemManager::Instance()->GetItemCount(ItemKey::DoubleGold)));

    auto* rt = dynamic_cast<RectTransform*>(self->transform());
    if (!rt) co_return;
    const Vector2 hidden(kHiddenOffsetX, rt->anchoredPosition().y);
    rt->SetAnchoredPosition(hidden);
    co_await TweenAnchorPosX(rt, 0.0f, 1.0f);

    // The wait spaces the launches 200 ms apart while a flight takes 0.6 s, so several stars can
    // be in the air at once.
    for (int chunk : StarChunks(count)) {
        co_await Delay{200};
        if (!self || !self->starImg || !self->starPos) co_return;
        RectTransform* templ = self->starImg.get();
        GameObject* clone = GameObject::Instantiate(templ->gameObject(), templ->parent());
        clone->transform()->SetPosition(position);
        clone->SetActive(true);
        Ref<GameObject> star(clone);
        TweenMove(clone->transform(), self->starPos->position(), 0.6f)->OnComplete([self, star, chunk] {
            if (star) Object::DestroyImmediate(star.get());
            // Outside the self test on purpose of the payment: a star that lands after the view is
            // gone still adds its chunk.
            ItemManager::Instance()->AddItemCount(ItemKey::DoubleGold, chunk, false);
            if (self && self->starNum)
                self->starNum->SetText(std::to_string(ItemManager::Instance()->GetItemCount(ItemKey::DoubleGold)));
        });
    }
    // Longer than the last star's flight, so the counter shows its final number before it slides
    // out.
    co_await Delay{1000};
    if (!self) co_return;
    if (auto* back = dynamic_cast<RectTransform*>(self->transform())) TweenAnchorPos(back, hidden, 1.0f);
}

void ShopPanelDoubleStarView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("starNum", starNum);
    v.Field("starPos", starPos);
    v.Field("starImg", starImg);
}
