/*
 * Draws the level screen from shared counters in GlobalValue and SceneObjectManager, and writes
 * back the moves and points its flying hearts deliver. Events reach the handlers, and those for
 * score, moves and targets read the current totals again before they update text, bar or clip.
 * Flights are tweens or coroutines that can outlast the object that started them, so callbacks
 * hold Ref handles and test them before use. A heart changes its counter when it lands, not when
 * the event arrives. GameScoreView relies on a level reset to clear its star index and bar target
 * before a new level is scored.
 */
#include "screens/game/GamePanel.h"

#include <algorithm>
#include <charconv>

#include "balls/Ball.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "flow/game/GameManager.h"
#include "flow/game/GameState.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/extensions/SystemExten.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "physics/geometry/ScreenMath.h"
#include "framework/ui/CallByName.h"
#include "screens/kit/ScreenParts.h"

using namespace Billiard;
using screen_parts::PlayFromStart;

REGISTER_COMPONENT(GamePanel);
REGISTER_PANEL(GamePanel);
REGISTER_COMPONENT(GameScoreView);
REGISTER_COMPONENT(GameTargetView);
REGISTER_COMPONENT(GameComboView);
REGISTER_COMPONENT(GameAmazingView);
REGISTER_COMPONENT(GameSelectBallEffectView);

namespace {

// Callers dereference the result without a test, so the global config has to be loaded before a
// view here plays a configured sound.
const GlobalConfig* Config() { return ConfigManager::Instance()->globalConfig(); }
void Sound(const std::string& name) {
    // An empty name counts as no sound, so a blank entry in the combo sound list simply plays
    // nothing.
    if (!name.empty()) AudioManager::Instance()->PlaySound(name);
}

// Gives null for a plain Transform. Callers use the result at once, so they must pass UI objects.
RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

}  // namespace

// --- GamePanel ---

void GamePanel::OnOpen() {
    UIPanel::OnOpen();
    // heartImg is a template that HeartFlight clones for each pickup, so the original stays hidden
    // and several hearts can fly at once.
    if (heartImg) heartImg->gameObject()->SetActive(false);
}

// Nothing waits for the returned task; the flight runs on its own and credits the moves when it
// lands.
void GamePanel::ShowHeart(Vector3 worldPos) { HeartFlight(Ref<GamePanel>(this), worldPos); }

Task<void> GamePanel::HeartFlight(Ref<GamePanel> self, Vector3 worldPos) {
    if (!self->heartImg || !self->heartTarget) co_return;
    RectTransform* templ = self->heartImg.get();
    GameObject* clone = GameObject::Instantiate(templ->gameObject(), templ->parent());
    RectTransform* rt = RectOf(clone);
    rt->SetAnchoredPosition(ScreenMath::WorldToCanvasPosition(worldPos));
    clone->SetActive(true);
    Vector3 lp = rt->localPosition();
    // Both the clone and the landing point get z 0, so the flight stays in the parent's plane.
    rt->SetLocalPosition(Vector3(lp.x, lp.y, 0));
    // The target may sit under another parent, so its world position is converted into the clone's
    // parent space, which is the space the local move works in.
    Vector3 landing = templ->parent()->InverseTransformPoint(self->heartTarget->position());
    landing.z = 0;
    const float endScale = rt->localScale().x;
    Ref<GameObject> heart(clone);
    TweenAnchorPos(rt, rt->anchoredPosition() + Vector2(0, 50), 0.3f);
    TweenScale(rt, 1.5f * endScale, 0.2f);
    // 320 ms lets the 0.3 s rise and the 0.2 s swell finish before the next tweens take over the
    // same position and scale.
    co_await Delay{320};
    // The clone can be destroyed during the wait, which would leave rt dangling. Nothing below
    // uses self, so the clone is the one thing to test.
    if (!heart) co_return;
    TweenLocalMove(rt, landing, 1.0f)->OnComplete([heart] {
        if (heart) GameObject::Destroy(heart.get());
        // The first heart to land credits the whole pending amount and zeroes it, so a second
        // heart cannot credit it again. With a maximum of 10 and 3 pending, the maximum becomes
        // 13.
        GlobalValue::SetMaxMoveSteps(GlobalValue::MaxMoveSteps() + GlobalValue::PropMoveSteps);
        GlobalValue::PropMoveSteps = 0;
    });
    TweenScale(rt, endScale, 0.99f);
    Sound(Config()->soundSetting.gameGetHeartProp);
}

void GamePanel::OnPauseClick() {
    // Outside the AimBall state a tap on pause is ignored.
    if (!GameManager::HaveInstance() || !GameManager::Instance()->IsState(GameState::AimBall)) return;
    GameManager::Instance()->Pause();
    UIManager::Instance()->Open("PausePanel");
    if (TarvoSdk::GetRemoteConfigBoolean("inter_level_pause")) HalverySDK::Instance()->ShowInterstitialAd(nullptr);
}

bool GamePanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // The handler is looked up by text, so the string must match what the sender uses; the
    // compiler will not notice a mismatch. Unmatched messages go on to the base class.
    return CallByName(this, method, {{"OnPauseClick", &GamePanel::OnPauseClick}}) || UIPanel::ReceiveMessage(method, arg);
}

void GamePanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("kickAreaBtn", kickAreaBtn);
    v.Field("heartImg", heartImg);
    v.Field("heartTarget", heartTarget);
}

// --- GameScoreView ---

float GameScoreView::Width() const { return RectOf(gameObject())->rect().width; }

void GameScoreView::InitView() {
    const std::vector<int>& thresholds = GlobalValue::CurLevelStarByScores;
    // The last threshold stands for the full bar, so the list is expected in rising order.
    totalScore = thresholds.empty() ? 0 : thresholds.back();
    targetP = 0;
    // Without a positive total there is no scale to place marks on, and the division below would
    // be by zero.
    if (totalScore <= 0) return;
    for (size_t i = 0; i < thresholds.size() && i < stars.size(); ++i) {
        if (!stars[i]) continue;
        const Vector2 p = stars[i]->anchoredPosition();
        // The cast forces a float division. Thresholds 100, 200 and 400 on a bar 600 wide put the
        // marks at 150, 300 and 600, in the same units as the mask width that CheckStar compares
        // them with.
        stars[i]->SetAnchoredPosition(Vector2(static_cast<float>(thresholds[i]) / totalScore * Width(), p.y));
    }
}

void GameScoreView::UpdateScore(bool isTween) {
    // Zero means not set up yet, so the first update after a reset reads the thresholds. A level
    // without thresholds stays at zero and is tried again on the next update.
    if (totalScore == 0) InitView();
    if (!barMask) return;
    // A score past the last threshold is held at 1: with a total of 400, a score of 100 gives 0.25
    // and 500 gives 1.
    const float p = totalScore > 0 ? std::min(1.0f, static_cast<float>(GlobalValue::Score()) / totalScore) : 0.0f;
    const float width = p * Width();
    const Vector2 size = barMask->sizeDelta();
    // targetP is where the running tween is heading, not where the bar is now. A higher target
    // replaces that tween and starts from the current width, so quick score changes join into one
    // motion.
    if (isTween && p > targetP) {
        TweenManager::Kill(barMask.get());
        Ref<GameScoreView> self(this);
        // Stars are tested on the tween's steps, so a mark lights when the bar reaches it and not
        // when the score changes.
        TweenSizeDelta(barMask.get(), Vector2(width, size.y), 0.4f)->OnUpdate([self] {
            if (self) self->CheckStar();
        });
        targetP = p;
    } else if (isTween) {
        barMask->SetSizeDelta(Vector2(std::min(size.x + 10, Width()), size.y));
    } else {
        TweenManager::Kill(barMask.get(), true);
        // The instant path lights no star and leaves targetP as it was; OnLevelReset zeroes
        // targetP before it comes here.
        barMask->SetSizeDelta(Vector2(width, size.y));
    }
}

void GameScoreView::CheckStar() {
    if (getStarId >= static_cast<int>(stars.size()) || !barMask) return;
    RectTransform* mark = stars[getStarId].get();
    // The small tolerance matters most for the last mark, which sits at the full width: a bar at
    // 599.9995 still lights the mark at 600 despite float rounding.
    if (!mark || mark->anchoredPosition().x - barMask->sizeDelta().x >= 0.001f) return;
    ShowStarEffect(mark->anchoredPosition3D());
    if (auto* a = mark->GetComponent<Animation>()) a->Play();
    Sound(Config()->soundSetting.gameScoreGetStar);
    // Moving the index on makes each mark fire once until the next level reset.
    ++getStarId;
}

void GameScoreView::ShowStarEffect(Vector3 p) {
    if (!starEffect) return;
    GameObject* burst = GameObject::Instantiate(starEffect.get(), transform());
    burst->transform()->SetLocalPosition(Vector3(p.x, p.y, p.z - 10));
    burst->SetActive(true);
    // No handle to the burst is kept, so this timed destroy is what removes it.
    GameObject::Destroy(burst, 3.0f);
}

void GameScoreView::OnLevelReset() {
    if (starImg) starImg->gameObject()->SetActive(false);
    if (extroStar) extroStar->gameObject()->SetActive(false);
    // Must be zeroed before UpdateScore below: that is what makes it call InitView and place the
    // marks for the new level's thresholds.
    totalScore = 0;
    targetP = 0;
    getStarId = 0;
    // Each mark back to the first frame of its clip: unlit.
    for (auto& mark : stars) {
        Animation* a = mark ? mark->GetComponent<Animation>() : nullptr;
        if (!a || !a->Play()) continue;
        if (a->clip)
            if (AnimationState* s = a->GetState(a->clip->name)) s->time = 0;
        // Sampling applies the pose at time 0, and stopping afterwards keeps the clip from running
        // on.
        a->Sample();
        a->Stop();
    }
    UpdateScore(false);
}

void GameScoreView::OnShowMoveStepToScore() {
    if (!heartPos) return;
    GameObject* heart = GameObject::Instantiate(heartPos->gameObject(), transform());
    heart->transform()->SetPosition(heartPos->position());
    heart->SetActive(true);
    Ref<GameObject> h(heart);
    Ref<GameScoreView> self(this);
    // The heart flies to this view's local origin. MoveStepToScoreSpeed is passed as the tween's
    // duration, so a larger value makes the flight slower.
    TweenLocalMove(heart->transform(), Vector3(), Config()->globalSetting.MoveStepToScoreSpeed)->OnComplete([h, self] {
        // The points and the spent step are booked whether or not the heart and the view still
        // exist, so the tests below guard the visuals alone.
        GlobalValue::SetScore(GlobalValue::Score() + Config()->globalSetting.MoveStepToScore);
        GlobalValue::SetMovedSteps(GlobalValue::MovedSteps() + 1);
        if (h) GameObject::DestroyImmediate(h.get());
        if (self) self->ShowStarEffect(Vector3());
    });
    Sound(Config()->soundSetting.gameHeartToScore);
}

void GameScoreView::OnShowExtroStarBySkill(Vector3 startPos) {
    if (!extroStar) return;
    // The star starts at the given world position and then tweens to anchored position zero, its
    // resting place. The star itself moves, not a clone, so OnLevelReset has to hide it again.
    extroStar->SetPosition(startPos);
    extroStar->gameObject()->SetActive(true);
    TweenAnchorPos3D(extroStar.get(), Vector3(), 0.6f)->OnComplete([] { Sound(Config()->soundSetting.gameScoreGetStar); });
}

void GameScoreView::VisitFields(FieldVisitor& v) {
    // totalScore, targetP and getStarId are left out because OnLevelReset rebuilds them.
    EventListener::VisitFields(v);
    v.Field("barMask", barMask);
    v.Field("stars", stars);
    v.Field("extroStar", extroStar);
    v.Field("starEffect", starEffect);
    v.Field("heartPos", heartPos);
    v.Field("starImg", starImg);
    v.Field("starTarget", starTarget);
}

// --- GameTargetView ---

void GameTargetView::Start() {
    if (TextMultipleLanguages* caption = EngineExten::SetMultiLanguage(levelTxt.get(), "level_caption"))
        caption->SetParamOnly({GlobalValue::CurLevelID()});
    UpdateMoveStep();
    UpdateTarget();
    _heartAnimNormalGapTime = heartAnimNormalGapTime;
    // Started last because UpdateTarget can start targetComplete on the same Animation.
    PlayFromStart(targetAnim.get(), targetOpen);
}

void GameTargetView::Update() {
    _heartAnimNormalGapTime -= Time::deltaTime();
    if (_heartAnimNormalGapTime < 0) {
        _heartAnimNormalGapTime = heartAnimNormalGapTime;
        PlayFromStart(heartAnim.get(), heartAnimNormal);
    }
}

void GameTargetView::UpdateMoveStep() {
    // Held at zero so that spending more steps than allowed never shows a negative count.
    const int left = std::max(0, GlobalValue::MaxMoveSteps() - GlobalValue::MovedSteps());
    if (GlobalValue::MovedSteps() >= 1 && stepTxt) {
        const std::string& shownText = stepTxt->text();
        int shown = 0;
        // The text on screen still holds the previous count, so it must be read before SetText
        // below. A shown "5" with 4 left is a drop of 1 and breaks the heart; added moves give a
        // negative difference and do not.
        const auto [end, ec] = std::from_chars(shownText.data(), shownText.data() + shownText.size(), shown);
        // The whole text must be a number, so a placeholder such as "--" or "5/9" starts no clip.
        const bool parsed = ec == std::errc() && end == shownText.data() + shownText.size() && !shownText.empty();
        const bool running = GameManager::HaveInstance() && GameManager::Instance()->IsRunning;
        // ShowHeartBrokenAnim forces the clip even without a drop or a running game, and is
        // cleared once used.
        if (parsed && ((running && shown - left > 0) || GlobalValue::ShowHeartBrokenAnim)) {
            PlayFromStart(heartAnim.get(), heartAnimSpecial);
            // Restarting the gap keeps the regular beat in Update from cutting into this clip.
            _heartAnimNormalGapTime = heartAnimNormalGapTime;
            Sound(Config()->soundSetting.normalCostHeartSound);
            GlobalValue::ShowHeartBrokenAnim = false;
        }
    }
    if (stepTxt) stepTxt->SetText(std::to_string(left));
}

void GameTargetView::UpdateTarget() {
    const int potted = static_cast<int>(GlobalValue::BallEnterList.size());
    const int target = SceneObjectManager::Instance()->targetBallCount;
    if (scoreTxt) scoreTxt->SetText(std::to_string(potted));
    if (targetTxt) targetTxt->SetText("/" + std::to_string(target));
    if (potted == target) PlayFromStart(targetAnim.get(), targetComplete);
}

void GameTargetView::OnShowAddHeart(Vector3 startPos, int count) {
    SkillHearts(Ref<GameTargetView>(this), startPos, count);
}

Task<void> GameTargetView::SkillHearts(Ref<GameTargetView> self, Vector3 startPos, int count) {
    for (int i = 0; i < count; ++i) {
        // The first heart waits too: three hearts leave at about 200, 400 and 600 ms, each flying
        // for 0.6 s, so they overlap in the air.
        co_await Delay{200};
        // The view can disappear during any wait, so it is tested each time round and the
        // remaining hearts are then not launched.
        if (!self || !self->heartImg || !self->heartTarget) co_return;
        RectTransform* templ = self->heartImg.get();
        GameObject* clone = GameObject::Instantiate(templ->gameObject(), templ->parent());
        clone->transform()->SetPosition(startPos);
        clone->SetActive(true);
        const Vector2 to = self->heartTarget->anchoredPosition();
        Ref<GameObject> heart(clone);
        TweenAnchorPos3D(RectOf(clone), Vector3(to.x, to.y, 0), 0.6f)->OnComplete([heart] {
            if (heart) GameObject::Destroy(heart.get());
            // Each heart is worth one move, booked on landing, so the counter climbs one by one.
            GlobalValue::SetMaxMoveSteps(GlobalValue::MaxMoveSteps() + 1);
        });
        Sound(Config()->soundSetting.gameGetHeartProp);
    }
}

void GameTargetView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("levelTxt", levelTxt);
    v.Field("stepTxt", stepTxt);
    v.Field("scoreTxt", scoreTxt);
    v.Field("targetTxt", targetTxt);
    v.Field("heartAnim", heartAnim);
    v.Field("heartAnimNormal", heartAnimNormal);
    v.Field("heartAnimSpecial", heartAnimSpecial);
    v.Field("heartAnimNormalGapTime", heartAnimNormalGapTime);
    v.Field("heartBrokenSound", heartBrokenSound);
    v.Field("heartImg", heartImg);
    v.Field("heartTarget", heartTarget);
    v.Field("targetAnim", targetAnim);
    v.Field("targetOpen", targetOpen);
    v.Field("targetComplete", targetComplete);
}

// --- GameComboView ---

void GameComboView::Start() {
    anim = GetComponent<Animation>();
    gameObject()->SetActive(false);
}

void GameComboView::OnShowComboNumber(int count) {
    if (count > 1) {
        gameObject()->SetActive(true);
        if (count < 10) {
            if (comboNumber1) EngineExten::SetDynamicSprite(comboNumber1.get(), std::to_string(count));
            if (comboNumber2) comboNumber2->gameObject()->SetActive(false);
        } else {
            // 12 shows as "1" and "2". Two images can show counts up to 99.
            if (comboNumber1) EngineExten::SetDynamicSprite(comboNumber1.get(), std::to_string(count / 10));
            if (comboNumber2) {
                EngineExten::SetDynamicSprite(comboNumber2.get(), std::to_string(count % 10));
                comboNumber2->gameObject()->SetActive(true);
            }
        }
        if (anim) {
            anim->Rewind();
            anim->Play();
        }
    }
    std::vector<std::string> sounds;
    // Splits the comma-separated list. A blank between two commas is kept as an entry, so later
    // sounds keep their positions, while a trailing comma adds none.
    for (std::string_view rest = Config()->soundSetting.commboSounds; !rest.empty();) {
        const size_t comma = rest.find(',');
        sounds.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    // The sound plays even for a count of 1, which shows no number. With five sounds, count 1
    // takes the first, 3 the third, and 9 stays on the fifth.
    if (!sounds.empty())
        Sound(sounds[std::min(std::max(count - 1, 0), static_cast<int>(sounds.size()) - 1)]);
}

void GameComboView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("comboNumber1", comboNumber1);
    v.Field("comboNumber2", comboNumber2);
}

// --- GameAmazingView ---

void GameAmazingView::Start() {
    anim = GetComponent<Animation>();
    gameObject()->SetActive(false);
}

void GameAmazingView::OnShowComboNumber() {
    // The count is read when the event arrives, so it must already include the ball that has just
    // dropped.
    if (SceneObjectManager::Instance()->roundKickEnterBallCount < 2) return;
    gameObject()->SetActive(true);
    if (anim) {
        anim->Rewind();
        anim->Play();
    }
    Sound("amazing");
    Sound("amazing2");
}

// --- GameSelectBallEffectView ---

void GameSelectBallEffectView::Start() {
    anim = GetComponent<Animation>();
    // Off the right edge: the canvas's world origin is its lower-left corner, so one ring width
    // further than the canvas width.
    const Vector3 p = transform()->position();
    const auto* rt = dynamic_cast<RectTransform*>(transform());
    const float width = rt ? rt->rect().width : 0.0f;
    // The ring is moved out of sight instead of being deactivated. On a canvas 1080 wide, a ring
    // of 200 goes to x 1280.
    transform()->SetPosition(Vector3(GlobalValue::CavansSize.x + width, 0, p.z));
}

const Color* GameSelectBallEffectView::ColorFor(const std::vector<Color>& colors, int ballNumber) {
    if (ballNumber <= 0 || colors.empty()) return nullptr;
    // Numbers wrap round the palette: with 8 colours, ball 1 and ball 9 both take the first. The
    // pointer refers into the vector, so it is valid only while the vector is unchanged.
    return &colors[(ballNumber - 1) % colors.size()];
}

void GameSelectBallEffectView::OnBallSelected(Billiard::Ball* ball) {
    if (!ball) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    const Vector2 canvas = ScreenMath::WorldToCanvasPosition(ball->transform()->position());
    if (rt) rt->SetAnchoredPosition3D(Vector3(canvas.x, canvas.y, rt->anchoredPosition3D().z));
    if (anim) {
        anim->Rewind();
        anim->Play();
        // Without a colour for this ball the images keep the tint of the previous selection.
        if (const Color* c = ColorFor(colors, ball->number))
            for (auto& img : imgs)
                if (img) img->color = *c;
    }
    Sound(Config()->soundSetting.aimBallSound);
}

void GameSelectBallEffectView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("imgs", imgs);
    v.Field("colors", colors);
}
