// The daily shop: a title ribbon with the close button, the double-star counter that slides in
// from the left, and a horizontally scrolling row of sections: today's cue and fragment packs,
// the deal of the day, the daily prop, the free stars and the video offers. A camera over the
// row draws the offers' 3D models, clipped to the row.
#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "screens/kit/KitButtonPress.h"
#include "screens/shop/ShopDailyPicks.h"
#include "screens/shop/ShopModelViews.h"
#include "screens/shop/ShopOffers.h"
#include "screens/shop/ShopPanel.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/ModelCameras.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// Builds the shop prefab as one object tree with the view components' references already filled
// in. WriteShopScreen makes the root, the masked scroll area and its content, then calls one Make
// function per section. These put cells together from shared pieces such as Cell, NameText,
// StarPrice and VideoPrice, which return the objects that the caller stores in its view. Prices
// and counts written here are sample literals. Creation order matters throughout, because later
// siblings draw over earlier ones and the layout groups place children in that order. Save comes
// last, when the tree is complete.
constexpr float kRowHeight = 470;
// This is what SectionRow's insets leave of the row height: 470 - 56 above - 14 below = 400.
// Change the three together, or cells will run over the heading or the card's edge.
constexpr float kCellHeight = 400;
// Taller than the sections on purpose of the fit: 500 against kRowHeight's 470 leaves 15 pixels
// above and below the vertically centred content.
constexpr Rect kRowRect{24, 92, 1232, 500};  // canvas pixels from the bottom left

// Callers use the result unchecked, so the object must already have a RectTransform.
RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }
// Works only on a text whose object already carries the language component. NameText adds it
// explicitly, which is why its results can be passed here.
TextMultipleLanguages* Localised(Text* t) { return t->GetComponent<TextMultipleLanguages>(); }

const kit::TextStyle kName{size::small + 2, true, colour::text, TextAnchor::MiddleCenter, true};
const kit::TextStyle kPrice{size::button, true, colour::text, TextAnchor::MiddleLeft, true};
const kit::TextStyle kHeading{size::body, true, colour::gold, TextAnchor::MiddleCenter, true};

// One line that shrinks to its box rather than breaking a long word.
void FitOneLine(Text* t, int largest) {
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->resizeTextForBestFit = true;
    // The cap may lie above the style's own size. Headings pass kHeading.size + 6, so a short one
    // can grow past its style while a long one shrinks towards 10.
    t->resizeTextMaxSize = largest;
    t->resizeTextMinSize = 10;
}

// A cell's run-time name: fitted to its box whatever the language.
Text* NameText(GameObject* parent, float width) {
    Text* t = AddText(Node(parent, "Name", At::Top, Vector2(0, -10), Vector2(width - 16, 50)), {}, kName, "-");
    // Up to two lines, shrinking as far as it must.
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = kName.size + 4;
    t->resizeTextMinSize = 10;
    // The name has no key yet, only the "-" literal. Callers fetch this component through
    // Localised and store it as nameTxt, so a name can be set later by key.
    t->gameObject()->AddComponent<TextMultipleLanguages>();
    return t;
}

// A section of the row: a card with its heading.
GameObject* Section(GameObject* row, const std::string& name, float width, const std::string& headingKey) {
    GameObject* s = Node(row, name, At::TopLeft, {}, Vector2(width, kRowHeight));
    AddImage(s, KitSprite("Panel"));
    Text* h = AddText(Node(s, "Heading", At::Top, Vector2(0, -12), Vector2(width - 28, 36)), headingKey, kHeading);
    FitOneLine(h, kHeading.size + 6);
    return s;
}

// The dark badge with a count under an offer's picture.
Text* CountBadge(GameObject* parent, At at, Vector2 pos, Vector2 size, const std::string& literal) {
    // The text is returned rather than the box, since the number is what callers need to change.
    // MakeStarPick drops the result because its counts are fixed.
    GameObject* box = Node(parent, "CountBox", at, pos, size);
    AddImage(box, KitSprite("Badge"), colour::navyDeep);
    return AddText(Node(box, "Count", At::Fill), {}, {size::body, true, colour::gold, TextAnchor::MiddleCenter, true}, literal);
}

// A section's row of cells, inside its card below the heading, laid out left to right.
GameObject* SectionRow(GameObject* section) {
    GameObject* content = Node(section, "Content", At::Fill);
    RT(content)->SetOffsetMin(Vector2(12, 14));
    // The heading starts 12 below the top and is 36 high, so it ends at 48. Starting the cells at
    // 56 keeps 8 pixels clear beneath it.
    RT(content)->SetOffsetMax(Vector2(-12, -56));
    auto* layout = content->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    // With control and expansion off, the cells keep the sizes given to Cell and the group only
    // sets their positions. A section's width must therefore be worked out by hand from its cells,
    // the spacing of 10 and the side insets of 12.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return content;
}

// Pairs the object to hide once the offer is bought with the text that shows the amount. Both
// pointers refer to objects in the cell's tree and own nothing.
struct PriceBox {
    GameObject* box;
    Text* price;
};
// The green star price along a cell's bottom.
PriceBox StarPrice(GameObject* cell, float width) {
    GameObject* box = Node(cell, "Price", At::Bottom, Vector2(0, 12), Vector2(width - 24, 64));
    AddImage(box, KitSprite("ButtonGreen"));
    AddImage(Node(box, "Star", At::Left, Vector2(12, 2), Vector2(40, 40)), KitSprite("Star"));
    // The text fills the box less 70 and is shifted 30 to the right to keep off the star. In a 200
    // wide cell the box is 176, so the number gets 106.
    Text* t = AddText(Node(box, "Count", At::Fill, Vector2(30, 2), Vector2(-70, 0)), {}, kPrice, "10");
    // kPrice aligns to the left, so centring has to be set after AddText has applied the style.
    t->alignment = TextAnchor::MiddleCenter;
    return {box, t};
}

// The box is the shared parent, and valid and invalid are two complete looks inside it. A view can
// switch between them without changing sprites or labels, or hide both through the box.
struct VideoBox {
    GameObject* box;
    GameObject* valid;
    GameObject* invalid;
};
// A video price: green with the play mark when a video is ready, grey when none is.
VideoBox VideoPrice(GameObject* cell, float width) {
    GameObject* box = Node(cell, "VideoPrice", At::Bottom, Vector2(0, 12), Vector2(width - 24, 64));
    auto look = [&](const char* name, const char* sprite) {
        GameObject* l = Node(box, name, At::Fill);
        AddImage(l, KitSprite(sprite));
        AddImage(Node(l, "Video", At::Left, Vector2(8, 2), Vector2(34, 34)), DynamicSprite("icon_video"));
        Text* t = AddText(Node(l, "Label", At::Fill, Vector2(20, 2), Vector2(-52, 0)), "shop_watch",
                          {size::small + 2, true, colour::text, TextAnchor::MiddleCenter, true});
        FitOneLine(t, size::small + 4);
        return l;
    };
    // Braced initialisers are evaluated from left to right, so AdValid is created first. AdInvalid
    // is the later sibling and covers it whenever both are active.
    return {box, look("AdValid", "ButtonGreen"), look("AdInvalid", "ButtonGrey")};
}

// The bought look: the price gives way to a grey "bought" plate.
GameObject* BoughtMark(GameObject* cell, float width) {
    // Place and size match the price boxes made for the same width, so swapping one for the other
    // moves nothing. Keep the offset of 12, the inset of 24 and the height of 64 in step with
    // StarPrice and VideoPrice.
    GameObject* b = Node(cell, "Bought", At::Bottom, Vector2(0, 12), Vector2(width - 24, 64));
    AddImage(b, KitSprite("ButtonGrey"));
    Text* t = AddText(Node(b, "Label", At::Fill, Vector2(0, 2), Vector2(-16, 0)), "shop_bought",
                      {size::small + 2, true, colour::text, TextAnchor::MiddleCenter, true});
    FitOneLine(t, size::small + 4);
    // Saved hidden, so a fresh cell shows its price. The caller has to keep the returned pointer
    // in its view for the plate to be switched on.
    b->SetActive(false);
    return b;
}

// A tappable cell: a card that presses like a kit button.
GameObject* Cell(GameObject* parent, const std::string& name, At at, Vector2 pos, float width, float height = kCellHeight) {
    GameObject* c = Node(parent, name, at, pos, Vector2(width, height));
    AddImage(c, KitSprite("Card"), Color::white, true);
    c->AddComponent<KitButtonPress>();
    return c;
}

// The 3D model of a cue offer, lying across its cell with its middle at `centre` and turning
// about its length. Cue models start at the tip and run back along -Z.
ShopPoolCueModelView* CueModel(GameObject* cell, Vector2 centre, float scale) {
    constexpr float kCueLength = 1.448f, kRise = 28;  // degrees above the horizontal, tip up
    const float half = kCueLength * scale / 2, rad = kRise * 3.14159265f / 180;
    // The model's origin is its tip, so the holder goes half a length from the centre along the
    // rise. At scale 130 the cue is about 188 long and half is 94, which puts the tip about 83
    // right of and 44 above the centre. For a centre of (0, 20) that is roughly (83, 64).
    const Vector2 tip = centre + Vector2(std::cos(rad), std::sin(rad)) * half;
    GameObject* holder = Node(cell, "Model", At::Centre, tip, Vector2(10, 10));
    holder->transform()->SetLocalScale(Vector3(scale, scale, scale));
    // The yaw of 90 points the model's +Z to the right and the negative pitch lifts it by kRise.
    // The body, along -Z, then runs down to the left through the centre. The angle must stay the
    // one used for the tip, or the cue will no longer be centred.
    holder->transform()->SetLocalEulerAngles(Vector3(-kRise, 90, 0));
    return holder->AddComponent<ShopPoolCueModelView>();
}

// The card of a fragment offer, behind the fragment's icon. Cards are interface pieces
// (150 x 190), scaled down to frame the icon.
ShopPoolCardModelView* CardModel(GameObject* cell, Vector2 pos, float scale) {
    // Must be created before the offer's icon to lie behind it. A scale of 0.72 makes the card
    // about 108 x 137 around a 96 pixel icon, and 0.8 makes it 120 x 152 around a 110 pixel one.
    GameObject* holder = Node(cell, "Card", At::Centre, pos, Vector2(10, 10));
    holder->transform()->SetLocalScale(Vector3(scale, scale, 1));
    return holder->AddComponent<ShopPoolCardModelView>();
}

// Leaves icon and countTxt unset, because a cue is shown by its model and has no count. Code that
// handles cue and fragment nodes alike can't assume those fields are filled.
ShopItemNode* CueNode(GameObject* row, const std::string& name) {
    const float w = 200;
    GameObject* cell = Cell(row, name, At::TopLeft, {}, w);
    auto* node = cell->AddComponent<ShopItemNode>();
    node->nameTxt = Localised(NameText(cell, w));
    AddImage(Node(cell, "Glow", At::Centre, Vector2(0, 20), Vector2(190, 190)), KitSprite("Glow"), Color(1, 1, 1, 0.45f));
    CueModel(cell, Vector2(0, 20), 130);
    const PriceBox p = StarPrice(cell, w);
    node->priceBox = p.box;
    node->priceTxt = p.price;
    node->bought = BoughtMark(cell, w);
    return node;
}

// Narrower than a cue cell so that three fit beside it. The card, the icon and the badge are made
// in that order, each drawing over the one before.
ShopItemNode* FragNode(GameObject* row, const std::string& name) {
    const float w = 160;
    GameObject* cell = Cell(row, name, At::TopLeft, {}, w);
    auto* node = cell->AddComponent<ShopItemNode>();
    node->nameTxt = Localised(NameText(cell, w));
    CardModel(cell, Vector2(0, 34), 0.72f);
    node->icon = AddImage(Node(cell, "Icon", At::Centre, Vector2(0, 34), Vector2(96, 96)), DynamicSprite("icon_frag_cue1"));
    node->countTxt = CountBadge(cell, At::Centre, Vector2(0, -58), Vector2(96, 40), "10");
    const PriceBox p = StarPrice(cell, w);
    node->priceBox = p.box;
    node->priceTxt = p.price;
    node->bought = BoughtMark(cell, w);
    return node;
}

void MakeCueAndFrag(GameObject* row) {
    // The width is the exact sum of its parts: one cue of 200, three fragments of 160, three gaps
    // of 10 and two insets of 12 make 734. Adding or resizing a cell means changing it.
    GameObject* section = Section(row, "CueAndFrag", 734, "shop_daily_offers");
    auto* view = section->AddComponent<ShopCueAndFragView>();
    GameObject* content = SectionRow(section);
    view->content = RT(content);
    view->cueNode = CueNode(content, "Cue");
    // Object names count from 1 but the list from 0, so Frag1 is fragNode[0]. The order is also
    // the order from left to right.
    for (int i = 1; i <= 3; ++i) view->fragNode.push_back(Ref<ShopItemNode>(FragNode(content, "Frag" + std::to_string(i))));
}

void MakeDiscount(GameObject* row) {
    const float w = 220;
    GameObject* section = Section(row, "Discount", w, "shop_discount");
    // A section with a single offer uses no SectionRow. Placed 14 above the bottom and 400 high,
    // the cell still ends 56 below the top, level with the cells of the other sections.
    GameObject* cell = Cell(section, "Offer", At::Bottom, Vector2(0, 14), w - 24, kCellHeight);
    auto* view = cell->AddComponent<ShopDiscountView>();
    GameObject* badge = Node(cell, "Sale", At::TopRight, Vector2(10, 12), Vector2(86, 50));
    AddImage(badge, KitSprite("ButtonOrange"));
    // No view field refers to this text, so the percentage is fixed in the prefab. The sample
    // prices of 10 and 7 agree with it.
    AddText(Node(badge, "Off", At::Fill, Vector2(0, 2)), {}, {size::body, true, colour::text, TextAnchor::MiddleCenter, true}, "-30%");
    view->nameTxt = Localised(NameText(cell, w - 24));
    // NameText's centred box would run under the sale badge. Narrowed to 110 and moved 36 to the
    // left, it spans about 7 to 117 of the 196 wide cell and leaves the right side to the badge.
    RT(view->nameTxt->gameObject())->SetSizeDelta(Vector2(w - 110, 52));
    RT(view->nameTxt->gameObject())->SetAnchoredPosition(Vector2(-36, -10));
    AddImage(Node(cell, "Glow", At::Centre, Vector2(0, 28), Vector2(190, 190)), KitSprite("Glow"), Color(1, 1, 1, 0.45f));
    view->modelView = CueModel(cell, Vector2(0, 28), 130);
    // The offer can be a cue or fragments, and both looks take the same spot. Card, icon and count
    // share this parent so that fragBox can switch them as one, apart from the cue model.
    GameObject* frag = Node(cell, "Fragments", At::Centre, Vector2(0, 28), Vector2(160, 190));
    view->cardView = CardModel(frag, Vector2(0, 30), 0.8f);
    view->fragIcon = AddImage(Node(frag, "Icon", At::Centre, Vector2(0, 30), Vector2(110, 110)), DynamicSprite("icon_frag_cue1"));
    view->clipNum = CountBadge(frag, At::Bottom, Vector2(0, 6), Vector2(100, 42), "x5");
    view->fragBox = frag;

    // Old price struck through above the price to pay.
    GameObject* was = Node(cell, "Was", At::Bottom, Vector2(0, 84), Vector2(120, 34));
    view->priceTxt = AddText(Node(was, "Count", At::Fill), {}, {size::body, true, colour::quiet, TextAnchor::MiddleCenter, false}, "10");
    AddColour(Node(was, "Strike", At::Centre, Vector2(0, 0), Vector2(64, 3)), colour::red, false);
    // Repeats StarPrice's layout and numbers for a width of w - 24, so a change to one belongs in
    // the other too. BoughtMark below relies on the same rectangle.
    GameObject* box = Node(cell, "Price", At::Bottom, Vector2(0, 12), Vector2(w - 48, 64));
    AddImage(box, KitSprite("ButtonGreen"));
    AddImage(Node(box, "Star", At::Left, Vector2(12, 2), Vector2(40, 40)), KitSprite("Star"));
    view->discountPriceTxt = AddText(Node(box, "Count", At::Fill, Vector2(30, 2), Vector2(-70, 0)), {}, kPrice, "7");
    view->discountPriceTxt->alignment = TextAnchor::MiddleCenter;
    view->priceBox = box;
    GameObject* bought = BoughtMark(cell, w - 24);
    view->boughtObj = bought;
}

void MakePropPick(GameObject* row) {
    const float w = 180;
    GameObject* section = Section(row, "PropPick", w, "shop_prop_pick");
    GameObject* cell = Cell(section, "Offer", At::Bottom, Vector2(0, 14), w - 24, kCellHeight);
    auto* view = cell->AddComponent<ShopPickPropView>();
    view->nameTxt = Localised(NameText(cell, w - 24));
    view->icon = AddImage(Node(cell, "Icon", At::Centre, Vector2(0, 34), Vector2(120, 120)), DynamicSprite("icon_move_step"));
    view->countTxt = CountBadge(cell, At::Centre, Vector2(0, -56), Vector2(96, 40), "x2");
    const VideoBox video = VideoPrice(cell, w - 24);
    view->adValid = video.valid;
    view->adInvilid = video.invalid;
    const PriceBox stars = StarPrice(cell, w - 24);
    // In this cell priceBox means the star price. The video price lies in the same place and is
    // reached through adValid and adInvilid, as its outer box isn't kept.
    view->priceBox = stars.box;
    view->priceTxt = stars.price;
    view->bought = BoughtMark(cell, w - 24);
    // Every prop, a few for stars and a few for a video.
    view->items = {
        ItemDataExten(ItemKey::MoveStepProp, 2, 12, ItemKey::gold),      ItemDataExten(ItemKey::ExtendLineProp, 2, 12, ItemKey::gold),
        ItemDataExten(ItemKey::ClearBallProp, 1, 8, ItemKey::gold),      ItemDataExten(ItemKey::PutWhiteBallProp, 1, 8, ItemKey::gold),
        ItemDataExten(ItemKey::MoveStepProp, 1, 1, ItemKey::Video),      ItemDataExten(ItemKey::ExtendLineProp, 1, 1, ItemKey::Video),
        ItemDataExten(ItemKey::ClearBallProp, 1, 1, ItemKey::Video),     ItemDataExten(ItemKey::PutWhiteBallProp, 1, 1, ItemKey::Video),
    };
}

void MakeStarPick(GameObject* row) {
    const float w = 180;
    GameObject* section = Section(row, "StarPick", w, "shop_star_pick");
    GameObject* cell = Cell(section, "Offer", At::Bottom, Vector2(0, 14), w - 24, kCellHeight);
    auto* view = cell->AddComponent<ShopPickStarView>();
    view->nameTxt = Localised(NameText(cell, w - 24));
    // One look per pick: more stars each time.
    const int counts[] = {2, 3, 4, 5};
    for (int pick = 0; pick < 4; ++pick) {
        GameObject* look = Node(cell, "Pick" + std::to_string(pick + 1), At::Centre, Vector2(0, 30), Vector2(140, 170));
        const int n = counts[pick];
        for (int s = 0; s < n; ++s) {
            // Spreads the stars evenly about the middle, 0.55 radians apart. With three stars the
            // angles are -0.55, 0 and 0.55, giving x of about -37, 0 and 37, with the middle one
            // highest. Dividing by 2.0f keeps the half step for even counts: two stars stand at
            // -0.275 and 0.275.
            const float angle = (static_cast<float>(s) - (n - 1) / 2.0f) * 0.55f;
            Star(look, "Star" + std::to_string(s), At::Centre, Vector2(std::sin(angle) * 70, std::cos(angle) * 40 - 10), 62);
        }
        CountBadge(look, At::Bottom, Vector2(0, -40), Vector2(90, 40), "x" + std::to_string(n));
        // Only the first look is saved visible. The looks share one spot, so showing another means
        // hiding this one.
        look->SetActive(pick == 0);
        view->stars.push_back(Ref<GameObject>(look));
    }
    const VideoBox video = VideoPrice(cell, w - 24);
    view->priceBox = video.box;
    view->adValid = video.valid;
    view->adInvilid = video.invalid;
    // Made last inside the video box, so it covers both video looks while active. As a child of
    // priceBox it also disappears with it, while the bought plate, a child of the cell, stays
    // available.
    GameObject* free = Node(video.box, "Free", At::Fill);
    AddImage(free, KitSprite("ButtonOrange"));
    Text* ft = AddText(Node(free, "Label", At::Fill, Vector2(0, 2), Vector2(-16, 0)), "shop_free",
                       {size::button, true, colour::text, TextAnchor::MiddleCenter, true});
    FitOneLine(ft, size::button);
    view->free = free;
    view->bought = BoughtMark(cell, w - 24);
}

// Offers set here: double stars and stars for a video, as often as the player likes.
ShopItemNode* VideoOffer(GameObject* content, const std::string& name, const ItemDataExten& offer, const char* icon) {
    const float w = 170;
    GameObject* cell = Cell(content, name, At::TopLeft, {}, w);
    auto* node = cell->AddComponent<ShopItemNode>();
    // The offer itself is stored in the prefab here, unlike the cue and fragment nodes, whose data
    // this code leaves alone.
    node->data = offer;
    node->nameTxt = Localised(NameText(cell, w));
    node->icon = AddImage(Node(cell, "Icon", At::Centre, Vector2(0, 34), Vector2(120, 120)), DynamicSprite(icon));
    node->countTxt = CountBadge(cell, At::Centre, Vector2(0, -56), Vector2(96, 40), "5");
    const VideoBox video = VideoPrice(cell, w);
    // The price is a video, so priceTxt stays unset and the box holds only the two video looks.
    node->priceBox = video.box;
    node->adValid = video.valid;
    node->adInvilid = video.invalid;
    node->bought = BoughtMark(cell, w);
    return node;
}

void MakeVideoOffers(GameObject* row) {
    // Two cells of 170, one gap of 10 and two insets of 12 make 374.
    GameObject* section = Section(row, "VideoOffers", 374, "shop_video_offers");
    GameObject* content = SectionRow(section);
    VideoOffer(content, "DoubleStars", ItemDataExten(ItemKey::DoubleGold, 12, 1, ItemKey::Video), "icon_double_gold");
    VideoOffer(content, "Stars", ItemDataExten(ItemKey::gold, 5, 1, ItemKey::Video), "icon_gold");
}

void MakeDoubleStars(GameObject* root) {
    GameObject* holder = Node(root, "DoubleStars", At::TopLeft, Vector2(0, -24), Vector2(210, 76));
    // With the pivot on its left edge, x = 0 sets the counter flush with the screen's side, and x
    // = -210, its width, puts it just outside.
    RT(holder)->SetPivot(Vector2(0, 1));
    auto* view = holder->AddComponent<ShopPanelDoubleStarView>();
    AddImage(holder, KitSprite("Card"));
    GameObject* icon = Node(holder, "Icon", At::Left, Vector2(34, 0), Vector2(60, 60));
    AddImage(icon, DynamicSprite("icon_double_gold"));
    view->starPos = RT(icon);
    view->starNum = AddText(Node(holder, "Count", At::Fill, Vector2(34, 0), Vector2(-84, 0)), {},
                            {size::heading, true, colour::gold, TextAnchor::MiddleCenter, true}, "0");
    // The flying star, above the row.
    GameObject* fly = Node(root, "FlyingStar", At::Centre, {}, Vector2(56, 56));
    AddImage(fly, DynamicSprite("icon_double_gold"));
    fly->SetActive(false);
    // The star hangs from the root rather than the counter, so it doesn't move with the counter's
    // slide and the row's mask doesn't cut it.
    view->starImg = RT(fly);
}

}  // namespace

bool WriteShopScreen(const std::string& out) {
    GameObject* root = InertScreenRoot("ShopPanel");
    MakeScreen(root);
    auto* panel = root->AddComponent<ShopPanel>();
    panel->panelGroup = UIPanelGroup::Dialog;
    panel->openAnim = Clip("UI/Kit/ScreenOpen");
    panel->closeAnim = Clip("UI/Kit/ScreenClose");
    AddImage(Node(root, "Backdrop", At::Fill), KitSprite("Backdrop"), Color(0.55f, 0.62f, 0.78f, 1), true);

    GameObject* ribbon = Node(root, "Ribbon", At::Top, Vector2(0, -10), Vector2(480, 92));
    AddImage(ribbon, KitSprite("Ribbon"));
    Text* title = AddText(Node(ribbon, "Title", At::Fill, Vector2(0, 8), Vector2(-120, -20)), "shop_title",
                          {size::heading, true, colour::text, TextAnchor::MiddleCenter, false});
    title->material = kit::Material("Configs/Lanauage/Materials/Outline");
    CloseButton(root, At::TopRight, Vector2(-30, -30), panel, "OnCloseClick");

    GameObject* scroll = Node(root, "Row", At::BottomLeft, Vector2(kRowRect.x, kRowRect.y), Vector2(kRowRect.width, kRowRect.height));
    // Puts the pivot in the bottom left corner, so the x and y of kRowRect are directly the
    // corner's position.
    RT(scroll)->SetPivot(Vector2(0, 0));
    // Fully transparent, yet needed: Mask takes its shape from a graphic on the same object, and
    // drags that begin between the cards need something to land on.
    AddColour(scroll, Color(0, 0, 0, 0), true);
    scroll->AddComponent<Mask>()->showMaskGraphic = false;
    GameObject* content = Node(scroll, "Content", At::Left, Vector2(0, 0), Vector2(1700, kRowHeight));
    // Pivoting on the left edge makes a change of width extend the content to the right, so the
    // first section stays where it is.
    RT(content)->SetPivot(Vector2(0, 0.5f));
    auto* layout = content->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 16;
    // Sections differ in width, from 180 to 734, so the group must not resize them.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleLeft;
    auto* rect = scroll->AddComponent<ScrollRect>();
    rect->content = RT(content);
    rect->viewport = RT(scroll);
    rect->horizontal = true;
    rect->vertical = false;
    panel->content = RT(content);

    // The order of these calls is the order of the sections from left to right.
    MakeCueAndFrag(content);
    MakeDiscount(content);
    MakePropPick(content);
    MakeStarPick(content);
    MakeVideoOffers(content);
    // A child of the root, not of the content, so it stays put while the row scrolls, and it draws
    // over the row because it is made later.
    MakeDoubleStars(root);

    // Given the same object that carries the mask, so models and flat cards are cut at the same
    // edges.
    ModelCamera(root, scroll, LayerMask::NameToLayer("UI"));
    return Save(root, out, "ShopPanel");
}

}  // namespace uikit
