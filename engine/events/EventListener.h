#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventBus.h"

// Base of every component that receives events. A class lists its receivers once:
//
//     class GameComboView : public EventListener {
//         EVENT_LISTENER(GameComboView, EventListener) {
//             bind.On(UIEvent::ShowComboNumber, &GameComboView::OnShowComboNumber);
//         }
//         bool ListenOnlyActive() const override { return false; }  // receives while hidden
//         void OnShowComboNumber(int count);
//     };
//
// EVENT_LISTENER names the class and its direct base (whose bindings are inherited) and opens the
// body of the binding function; members declared after it are public. When registration happens
// is rule 6 of EventBus.h; it does not depend on subclasses calling their base hooks.
class EventListener : public MonoBehaviour {
public:
    ~EventListener() override;

    // True: registered while enabled and active. False: from Awake until destroyed.
    virtual bool ListenOnlyActive() const { return true; }

    static const EventBindingSet& StaticEventBindings();
    virtual const EventBindingSet& EventBindings() const { return StaticEventBindings(); }
    bool isRegistered() const { return registered_ != nullptr; }

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;

private:
    friend class EventBus;
    // The set registered with the bus, kept so unregistering never asks the (possibly half
    // destroyed) object again.
    const EventBindingSet* registered_ = nullptr;
};

#define EVENT_LISTENER(Self, Base)                                                                     \
public:                                                                                                \
    static const EventBindingSet& StaticEventBindings() {                                              \
        static const EventBindingSet set = EventBindingSet::Build<Self>(Base::StaticEventBindings());  \
        return set;                                                                                    \
    }                                                                                                  \
    const EventBindingSet& EventBindings() const override { return StaticEventBindings(); }            \
    static void BindEvents([[maybe_unused]] EventBinder<Self>& bind)
