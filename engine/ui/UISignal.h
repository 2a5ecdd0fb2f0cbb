#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A control's event (a click, a value change): listeners added by code, plus calls bound in assets
// as (target object, method name), which reach the target through its by-name messages. Listeners
// added or removed while the event runs take effect from the next time it is raised.
template <class... Args>
class UISignal {
public:
    using Listener = std::function<void(Args...)>;

    // A call bound in an asset: `method` is sent to every component of `target` (an object or a
    // component's object) that answers to it, with the event's first argument when it has one.
    struct PersistentCall {
        Ref<Object> target;
        std::string method;
        void VisitFields(FieldVisitor& v) {
            v.Field("target", target);
            v.Field("method", method);
        }
    };

    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size() + calls.size()); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = listeners_;
        for (const PersistentCall& call : calls) Send(call, args...);
        for (const Entry& e : snapshot) e.fn(args...);
    }

    std::vector<PersistentCall> calls;

    void VisitFields(FieldVisitor& v) { v.Field("calls", calls); }

private:
    struct Entry {
        int id;
        Listener fn;
    };

    static MessageArg ToArg() { return {}; }
    template <class A, class... Rest>
    static MessageArg ToArg(const A& a, const Rest&...) {
        if constexpr (std::is_same_v<A, bool>) {
            return MessageArg{a ? 1 : 0};
        } else if constexpr (std::is_integral_v<A>) {
            return MessageArg{static_cast<int>(a)};
        } else if constexpr (std::is_floating_point_v<A>) {
            return MessageArg{static_cast<float>(a)};
        } else if constexpr (std::is_convertible_v<A, std::string>) {
            return MessageArg{std::string(a)};
        } else {
            return MessageArg{};
        }
    }

    static void Send(const PersistentCall& call, const Args&... args) {
        Object* o = call.target.get();
        GameObject* go = dynamic_cast<GameObject*>(o);
        if (!go)
            if (auto* c = dynamic_cast<Component*>(o)) go = c->gameObject();
        if (go) go->SendMessage(call.method, ToArg(args...));
    }

    std::vector<Entry> listeners_;
    int nextId_ = 1;
};
