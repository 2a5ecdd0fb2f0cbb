/*
 * Keeps one list of receivers per event key and calls them in turn when that key is dispatched. A
 * listener enters with all of its class's bindings at once and leaves the same way, through its
 * lifecycle hooks or its destructor. Both can happen inside a running dispatch, so removal first
 * only marks entries, and a list is compacted once no dispatch is walking it.
 */
#include "engine/events/EventBus.h"

#include <exception>
#include <unordered_map>

#include "engine/core/ComponentType.h"
#include "engine/events/EventListener.h"
#include "engine/log/Debug.h"

namespace {

// Neither pointer is owned. The binding points into the listener's EventBindingSet, so that set
// must stay unchanged while registered.
struct Receiver {
    EventListener* listener;
    const EventBinding* binding;
    bool removed = false;
};

struct Channel {
    std::vector<Receiver> receivers;
    // Depth of nested dispatches of this key; entries may be erased only at 0.
    int dispatching = 0;
    bool holes = false;
};

struct KeyHash {
    size_t operator()(const EventKey& k) const {
        return std::hash<const void*>()(k.type) ^ (std::hash<int>()(k.value) * 0x9E3779B97F4A7C15ull);
    }
};

// Node-based, so a Channel stays where it is while new channels are added during a dispatch.
std::unordered_map<EventKey, Channel, KeyHash>& Channels() {
    static std::unordered_map<EventKey, Channel, KeyHash> c;
    return c;
}

const char* HeldType(const EventArg::Value& v) {
    static const char* names[] = {"nothing", "int", "float", "bool", "enum value", "Vector2", "Vector3",
                                  "string", "object", "record"};
    return names[v.index()];
}

}  // namespace

void EventArg::Mismatch(const char* wanted) const {
    throw EventArgMismatch(std::string("event argument: expected ") + wanted + ", got " + HeldType(value_));
}

std::string event_detail::TypeName(const char* mangled) { return component_type_detail::Demangle(mangled); }

void EventBus::Register(EventListener& l) {
    if (l.registered_) return;
    l.registered_ = &l.EventBindings();
    for (const EventBinding& b : l.registered_->bindings()) Channels()[b.key].receivers.push_back({&l, &b});
}

void EventBus::Unregister(EventListener& l) {
    if (!l.registered_) return;
    const EventBindingSet* set = l.registered_;
    l.registered_ = nullptr;
    for (const EventBinding& b : set->bindings()) {
        auto it = Channels().find(b.key);
        if (it == Channels().end()) continue;
        Channel& ch = it->second;
        for (Receiver& r : ch.receivers) {
            // A listener bound twice to one key has both entries marked on the first pass; the
            // second pass finds nothing left.
            if (r.listener != &l || r.removed) continue;
            r.removed = true;
            ch.holes = true;
        }
        if (ch.dispatching == 0) {
            std::erase_if(ch.receivers, [](const Receiver& r) { return r.removed; });
            ch.holes = false;
        }
    }
}

void EventBus::DispatchKey(const EventKey& key, const EventArgs& args) {
    auto it = Channels().find(key);
    if (it == Channels().end()) return;
    Channel& ch = it->second;
    ++ch.dispatching;
    const size_t n = ch.receivers.size();  // receivers added from here on wait for the next dispatch
    for (size_t i = 0; i < n; ++i) {
        // Copied because a receiver that registers a listener for this key can reallocate the
        // vector during the call. Reading by index each time also picks up marks set by earlier
        // receivers.
        const Receiver r = ch.receivers[i];
        if (r.removed) continue;
        try {
            r.binding->invoke(*r.listener, args);
        } catch (const std::exception& e) {
            Debug::LogException(r.binding->what + " on '" + r.listener->name() + "': " + e.what());
        } catch (...) {
            Debug::LogException(r.binding->what + " on '" + r.listener->name() + "' threw");
        }
    }
    // If a receiver sends the same key again, the inner call drops the count from 2 to 1 and
    // leaves marked entries in place; the outer call reaches 0 and erases them.
    if (--ch.dispatching == 0 && ch.holes) {
        std::erase_if(ch.receivers, [](const Receiver& r) { return r.removed; });
        ch.holes = false;
    }
}

size_t EventBus::ReceiverCount(const EventKey& key) {
    auto it = Channels().find(key);
    if (it == Channels().end()) return 0;
    size_t n = 0;
    for (const Receiver& r : it->second.receivers) n += r.removed ? 0 : 1;
    return n;
}

// ---- EventListener ----

const EventBindingSet& EventListener::StaticEventBindings() {
    static const EventBindingSet none;
    return none;
}

// After an earlier Unregister, registered_ is null and this does nothing.
EventListener::~EventListener() { EventBus::Unregister(*this); }

void EventListener::EngineAwake() {
    if (!ListenOnlyActive()) EventBus::Register(*this);
}
void EventListener::EngineEnable() {
    if (ListenOnlyActive()) EventBus::Register(*this);
}
void EventListener::EngineDisable() {
    if (ListenOnlyActive()) EventBus::Unregister(*this);
}
void EventListener::EngineDestroy() { EventBus::Unregister(*this); }
