#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/events/EventArg.h"

// The game's event bus: a sender dispatches an enum value with an ordered argument array, and
// every receiver bound to that value runs before the call returns.
//
//     EventBus::Send(GameEventEnum::PlayerItemChange, std::string("gold"), -3);
//     EventBus::Send(UIEvent::PanelClose, std::type_index(typeid(ShopPanel)), UIPanelGroup::Dialog);
//     EventBus::Dispatch(UIEvent::ShowComboNumber, EventArgs{4});   // a prepared array
//
// Receivers are methods of EventListener components, bound per class (see EventListener.h).
//
// Rules:
// 1. Key spaces: the key is (enum type, value). GameEventEnum 0 and UIEvent 0 are different
//    events; any enum type can be used without registering it.
// 2. Synchronous: every receiver runs inside Send; nothing is queued. A receiver may send further
//    events; they are delivered at once, nested inside the outer delivery.
// 3. Order: receivers of one value run in the order they registered (all priorities equal).
// 4. Arguments by position: a receiver without parameters ignores them; a receiver whose only
//    parameter is `const EventArgs&` gets the whole array; otherwise parameter k gets argument k,
//    a parameter without an argument gets zero / false / null / empty, and surplus arguments are
//    dropped. Type pairing: see EventArg.h.
// 5. Failures stay with their receiver: an exception thrown by a receiver (or an argument that does
//    not fit its parameter) is caught around that one call and logged; the other receivers still
//    run and Send returns normally.
// 6. Registration: a listener whose ListenOnlyActive() is true (the default) registers when it is
//    enabled and drops out when disabled, so re-enabling moves it behind those registered in the
//    meantime; with false it registers once at its Awake and drops out when destroyed, receiving
//    while inactive. A destroyed listener never receives again.
// 7. Changes during a dispatch: a receiver removed during a dispatch (disabled, destroyed) is not
//    called by it any more; a receiver added during a dispatch is first called by the next one.
// 8. A value without receivers is dispatched without effect and without a log line.
class EventListener;

struct EventKey {
    const void* type = nullptr;
    int value = 0;
    bool operator==(const EventKey&) const = default;

    template <class E>
    static EventKey Of(E value) {
        return {event_detail::EnumTypeKey<E>(), static_cast<int>(value)};
    }
};

struct EventBinding {
    EventKey key;
    std::string what;  // "<Enum>(<value>) -> <Class>" for log lines
    std::function<void(EventListener&, const EventArgs&)> invoke;
};

class EventBus {
public:
    template <class E, class... A>
        requires std::is_enum_v<E>
    static void Send(E value, A&&... args) {
        if constexpr (sizeof...(A) == 0) {
            static const EventArgs none;
            DispatchKey(EventKey::Of(value), none);
        } else {
            const EventArgs list{EventArg(std::forward<A>(args))...};
            DispatchKey(EventKey::Of(value), list);
        }
    }

    template <class E>
        requires std::is_enum_v<E>
    static void Dispatch(E value, const EventArgs& args) {
        DispatchKey(EventKey::Of(value), args);
    }

    // Receivers currently registered for a value.
    template <class E>
        requires std::is_enum_v<E>
    static size_t ReceiverCount(E value) {
        return ReceiverCount(EventKey::Of(value));
    }

    // Listener side (EventListener calls these).
    static void Register(EventListener& listener);
    static void Unregister(EventListener& listener);

private:
    static void DispatchKey(const EventKey& key, const EventArgs& args);
    static size_t ReceiverCount(const EventKey& key);
};

// ---- binding a method to an event ----

namespace event_detail {

std::string TypeName(const char* mangled);

template <class... P>
struct WholeArray : std::false_type {};
template <class P>
struct WholeArray<P> : std::is_same<std::remove_cvref_t<P>, EventArgs> {};

template <class Self, class C, class R, class... P, size_t... I>
void Call(Self& self, R (C::*fn)(P...), const EventArgs& args, std::index_sequence<I...>) {
    // Convert every argument first, so a mismatch throws before the method runs.
    static const EventArg missing;
    std::tuple<std::remove_cvref_t<P>...> converted{
        (I < args.size() ? args[I] : missing).template As<std::remove_cvref_t<P>>()...};
    (self.*fn)(std::get<I>(converted)...);
}

}  // namespace event_detail

// Collects the bindings of one listener class.
template <class Self>
class EventBinder {
public:
    // `fn` is a method of Self (or of a base of Self) with any return type (results are dropped)
    // and parameters as described in the bus rules.
    template <class E, class C, class R, class... P>
        requires std::is_enum_v<E> && std::is_base_of_v<C, Self>
    void On(E value, R (C::*fn)(P...)) {
        EventBinding b;
        b.key = EventKey::Of(value);
        b.what = event_detail::TypeName(typeid(E).name()) + "(" + std::to_string(static_cast<int>(value)) + ") -> " +
                 event_detail::TypeName(typeid(Self).name());
        b.invoke = [fn](EventListener& l, const EventArgs& args) {
            Self& self = static_cast<Self&>(l);
            if constexpr (event_detail::WholeArray<P...>::value) {
                (self.*fn)(args);
            } else {
                event_detail::Call(self, fn, args, std::index_sequence_for<P...>{});
            }
        };
        bindings.push_back(std::move(b));
    }

    std::vector<EventBinding> bindings;
};

// The bindings of a class: those of its bases, then its own.
class EventBindingSet {
public:
    template <class Self>
    static EventBindingSet Build(const EventBindingSet& base) {
        EventBinder<Self> binder;
        Self::BindEvents(binder);
        EventBindingSet set;
        set.bindings_ = base.bindings_;
        for (EventBinding& b : binder.bindings) set.bindings_.push_back(std::move(b));
        return set;
    }
    const std::vector<EventBinding>& bindings() const { return bindings_; }

private:
    std::vector<EventBinding> bindings_;
};
