/*
 * Drives event delivery end to end: listener components bind methods to enum values, the bus sends
 * to them, and each test compares what arrived. Argument handlers write text into the receiver's
 * own got list, while the kick handler appends its tag to a trace shared by all receivers, so that
 * order across objects can be checked. Logged failures are read from the errors list. Delivery
 * depends on when listeners were created, enabled, deactivated or destroyed, so the statements
 * inside a test can't be reordered freely.
 */
#include <stdexcept>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/events/EventListener.h"
#include "tests/engine/EngineFixture.h"

namespace {

// Stand-ins for the game's enumerations: same numbers in different key spaces.
enum class GameEvt { Zero = 0, KickBall = 18, BallEnterHole = 19, PlayerItemChange = 14, DragCushion = 10 };
enum class UiEvt { Zero = 0, PanelClose = 1, ShowComboNumber = 12 };
enum class PanelGroup { Normal = 0, Dialog = 2 };

// Serves two roles: a struct payload passed by value to OnShow, and a type whose typeid stands for
// a panel in OnClose.
struct ItemData {
    std::string id;
    int count = 0;
};

// Needs no behaviour, because the tests only look at whether a Ball pointer arrives set or null.
class Ball : public MonoBehaviour {};

class Receiver : public EventListener {
    EVENT_LISTENER(Receiver, EventListener) {
        // Both of these bindings use the number 0. If the key ignored the enum type, a single send
        // would record game0 and ui0 together and the first two table rows would fail.
        bind.On(GameEvt::Zero, &Receiver::OnGameZero);
        bind.On(UiEvt::Zero, &Receiver::OnUiZero);
        bind.On(GameEvt::KickBall, &Receiver::OnKick);
        bind.On(GameEvt::BallEnterHole, &Receiver::OnCombo);  // declares an int, sent nothing
        bind.On(GameEvt::PlayerItemChange, &Receiver::OnItem);
        bind.On(GameEvt::DragCushion, &Receiver::OnDrag);
        bind.On(UiEvt::PanelClose, &Receiver::OnClose);
        bind.On(UiEvt::ShowComboNumber, &Receiver::OnWhole);
    }
    std::string tag = "r";
    std::vector<std::string> got;
    std::function<void()> onKick;

    void OnGameZero() { got.push_back("game0"); }
    void OnUiZero() { got.push_back("ui0"); }
    void OnKick() {
        // The tag is recorded before the hook runs, so a receiver whose hook throws or changes the
        // listeners still appears in the trace.
        Trace().push_back(tag);
        if (onKick) onKick();
    }
    void OnCombo(int n) { got.push_back("combo " + std::to_string(n)); }
    void OnItem(std::string key, int change, Ball* ball) {
        // With nothing sent, the empty key still leaves its separator, which is why the expected
        // text " 0 null" starts with a space.
        got.push_back(key + " " + std::to_string(change) + (ball ? " ball" : " null"));
    }
    // Takes one component from each vector: (1, 2) and (3, 4) give 1 + 4, which std::to_string
    // prints with six decimals.
    void OnDrag(Vector2 from, Vector2 to) { got.push_back(std::to_string(from.x + to.y)); }
    void OnClose(std::type_index panel, PanelGroup group) {
        got.push_back(std::string(panel == typeid(ItemData) ? "ItemData" : "?") + " " +
                      std::to_string(static_cast<int>(group)));
    }
    // A lone EventArgs parameter turns off positional unpacking, so size() counts everything that
    // was sent.
    void OnWhole(const EventArgs& all) { got.push_back("whole " + std::to_string(all.size())); }
};

class Hidden : public Receiver {
    // Adds a second handler for an event the base class already binds, so one send calls OnWhole
    // and then OnShow on the same object.
    EVENT_LISTENER(Hidden, Receiver) { bind.On(UiEvt::ShowComboNumber, &Hidden::OnShow); }
    // Returning false keeps the listener registered while its GameObject is inactive; a plain
    // Receiver is dropped in that state.
    bool ListenOnlyActive() const override { return false; }
    void OnShow(int n, ItemData item) { got.push_back("show " + std::to_string(n) + " " + item.id); }
};

using EventBusTest = EngineTest;

// Gives every receiver its own GameObject, so a test can deactivate or destroy one without
// touching the others. Adding the component registers it, so the order of calls is the order of
// delivery.
Receiver* MakeReceiver(const std::string& tag) {
    auto* r = GameObject::Create(tag)->AddComponent<Receiver>();
    r->tag = tag;
    return r;
}

// All rows run in sequence against the same receiver and objects. The row that destroys "gone"
// uses it up, so the table can be walked only once per test.
TEST_F(EventBusTest, RulesAsATable) {
    Receiver* r = MakeReceiver("r");
    Ball* ball = GameObject::Create("ball")->AddComponent<Ball>();
    GameObject* gone = GameObject::Create("gone");
    Ball* goneBall = gone->AddComponent<Ball>();
    struct Case {
        const char* rule;
        std::function<void()> send;
        std::vector<std::string> got;
        // Checked together with got, so a call that was dropped because of a bad argument must
        // also have been logged.
        size_t errors;
    } cases[] = {
        {"enums are separate key spaces", [] { EventBus::Send(GameEvt::Zero); }, {"game0"}, 0},
        {"same number, other enum", [] { EventBus::Send(UiEvt::Zero); }, {"ui0"}, 0},
        {"missing argument arrives as zero", [] { EventBus::Send(GameEvt::BallEnterHole); }, {"combo 0"}, 0},
        {"receiver without parameters ignores arguments", [] { EventBus::Send(GameEvt::Zero, 1, "x", 2.5f); },
         {"game0"}, 0},
        {"positional, surplus dropped", [&] { EventBus::Send(GameEvt::PlayerItemChange, "gold", -3, ball, 99); },
         {"gold -3 ball"}, 0},
        {"missing object arrives null, missing string empty", [] { EventBus::Send(GameEvt::PlayerItemChange); },
         {" 0 null"}, 0},
        {"destroyed object reads null", [&] {
             // The array is packed while the ball is alive and delivered after its GameObject is
             // destroyed. The null must therefore come from reading the argument, not from packing
             // it.
             EventArgs args{"key", 1, goneBall};
             Object::DestroyImmediate(gone);
             EventBus::Dispatch(GameEvt::PlayerItemChange, args);
         }, {"key 1 null"}, 0},
        {"vectors by value", [] { EventBus::Send(GameEvt::DragCushion, Vector2(1, 2), Vector2(3, 4)); },
         {"5.000000"}, 0},
        {"type identifiers and enum arguments", [] {
             EventBus::Send(UiEvt::PanelClose, std::type_index(typeid(ItemData)), PanelGroup::Dialog);
         }, {"ItemData 2"}, 0},
        {"a receiver may declare fewer parameters than sent", [] {
             // int is not ItemData, hence the "?", and the missing PanelGroup arrives as 0.
             EventBus::Send(UiEvt::PanelClose, std::type_index(typeid(int)));
         }, {"? 0"}, 0},
        {"one array parameter gets the whole array", [] { EventBus::Send(UiEvt::ShowComboNumber, 4, "a", true); },
         {"whole 3"}, 0},
        {"mismatched argument is logged, sender unaffected", [] { EventBus::Send(GameEvt::BallEnterHole, "nope"); },
         {}, 1},
        {"value without receivers: nothing at all", [] { EventBus::Send(static_cast<GameEvt>(77), 1); }, {}, 0},
    };
    for (const Case& c : cases) {
        r->got.clear();
        errors.clear();
        c.send();
        EXPECT_EQ(r->got, c.got) << c.rule;
        EXPECT_EQ(errors.size(), c.errors) << c.rule;
    }
}

TEST_F(EventBusTest, DeliveryOrderFollowsRegistration) {
    Receiver* a = MakeReceiver("a");
    Receiver* b = MakeReceiver("b");
    Receiver* c = MakeReceiver("c");
    EventBus::Send(GameEvt::KickBall);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a", "b", "c"}));
    a->SetEnabled(false);
    EventBus::Send(GameEvt::KickBall);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"b", "c"})) << "disabled listeners hear nothing";
    a->SetEnabled(true);
    EventBus::Send(GameEvt::KickBall);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"b", "c", "a"})) << "re-enabling moves it to the back";
    // Deactivating b and destroying c both end their registration, so the receiver count falls to
    // 1 as well as the trace.
    b->gameObject()->SetActive(false);
    Object::DestroyImmediate(c->gameObject());
    EventBus::Send(GameEvt::KickBall);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(EventBus::ReceiverCount(GameEvt::KickBall), 1u);
}

TEST_F(EventBusTest, ThrowingReceiverDoesNotStopTheOthers) {
    Receiver* a = MakeReceiver("a");
    MakeReceiver("b");
    a->onKick = [] { throw std::runtime_error("receiver broke"); };
    EXPECT_NO_THROW(EventBus::Send(GameEvt::KickBall));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(errors.size(), 1u);
    // The bus catches the exception and logs it, and the logged line has to carry the what() text.
    EXPECT_NE(errors[0].find("receiver broke"), std::string::npos);
}

TEST_F(EventBusTest, ListenersChangingDuringADispatch) {
    Receiver* a = MakeReceiver("a");
    Receiver* b = MakeReceiver("b");
    Receiver* c = MakeReceiver("c");
    Receiver* late = nullptr;
    int nested = 0;
    a->onKick = [&] {
        b->SetEnabled(false);                     // removed: b is not called by this dispatch
        if (!late) late = MakeReceiver("late");   // added: first called by the next dispatch
        // The hook runs twice, for the outer a and for the nested a. On the second entry the
        // counter is already 1, so no third send starts. The nested dispatch begins after late was
        // added and so reaches it, while the outer one does not.
        if (nested++ == 0) EventBus::Send(GameEvt::KickBall);  // nested delivery happens at once
    };
    EventBus::Send(GameEvt::KickBall);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a", "a", "c", "late", "c"}))
        << "outer: a, [nested: a (no recursion), c, late], c";
    // With the hook gone, the lasting effect shows: b is still disabled and late stands behind c.
    a->onKick = nullptr;
    EventBus::Send(GameEvt::KickBall);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"a", "c", "late"}));
    (void)c;
}

TEST_F(EventBusTest, ListenersThatListenWhileInactive) {
    GameObject* hiddenGo = GameObject::Create("combo view");
    Hidden* hidden = hiddenGo->AddComponent<Hidden>();
    Receiver* normal = MakeReceiver("normal");
    hiddenGo->SetActive(false);
    normal->gameObject()->SetActive(false);
    EventBus::Send(UiEvt::ShowComboNumber, 3, ItemData{"gold", 2});
    EXPECT_EQ(hidden->got, (std::vector<std::string>{"whole 2", "show 3 gold"})) << "inherited binding, then own";
    EXPECT_TRUE(normal->got.empty());
    Ref<Hidden> ref = hidden;
    Object::Destroy(hiddenGo);
    // Destroy is deferred, so a loop step has to pass before the Ref reads as empty. The raw
    // hidden pointer must not be used after this. The normal receiver was already inactive, so the
    // count then reaches 0.
    EngineLoop::Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(EventBus::ReceiverCount(UiEvt::ShowComboNumber), 0u);
    EventBus::Send(UiEvt::ShowComboNumber, 1);  // reaches nobody, and nothing dangles
    EXPECT_TRUE(errors.empty());
}

}  // namespace
