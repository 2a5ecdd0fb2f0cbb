#pragma once
#include <any>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

// One argument of an event. Built implicitly from what the sender passes:
//   bool; any integer (as int); float or double (as float); an enum value (keeps its enum type);
//   Vector2, Vector3 (by value); strings; an Object pointer or Ref (held as a weak handle, so a
//   receiver sees null once the object is destroyed); anything else (records such as ItemData,
//   lists of them, std::type_index, shared_ptr) is copied into a std::any.
// A receiver parameter takes the argument when the types agree; also an int for a float or an
// enum parameter, and an enum value for an int parameter. Any other pairing throws
// EventArgMismatch, which the bus logs around that receiver.
struct EnumArg {
    const void* type;
    int value;
};

namespace event_detail {
template <class E>
const void* EnumTypeKey() {
    static const char key = 0;
    return &key;
}
}  // namespace event_detail

class EventArgMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EventArg {
public:
    using Value = std::variant<std::monostate, int, float, bool, EnumArg, Vector2, Vector3, std::string, ObjectRef, std::any>;

    EventArg() = default;
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, EventArg>)
    EventArg(T&& v) {
        Assign(std::forward<T>(v));
    }

    const Value& value() const { return value_; }
    bool IsMissing() const { return std::holds_alternative<std::monostate>(value_); }
    // The argument as a receiver parameter of type P (decayed). Missing arguments give P{}
    // (a type without an empty value, such as std::type_index, counts as a mismatch).
    template <class P>
    P As() const;

private:
    template <class T>
    void Assign(T&& v);
    [[noreturn]] void Mismatch(const char* wanted) const;
    Value value_;
};

using EventArgs = std::vector<EventArg>;

// ---- implementation ----

template <class T>
void EventArg::Assign(T&& v) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        value_ = v;
    } else if constexpr (std::is_enum_v<D>) {
        value_ = EnumArg{event_detail::EnumTypeKey<D>(), static_cast<int>(v)};
    } else if constexpr (std::is_integral_v<D>) {
        value_ = static_cast<int>(v);
    } else if constexpr (std::is_floating_point_v<D>) {
        value_ = static_cast<float>(v);
    } else if constexpr (std::is_same_v<D, Vector2> || std::is_same_v<D, Vector3>) {
        value_ = v;
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        value_ = std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        value_ = ObjectRef();
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
        value_ = ObjectRef(v);
    } else if constexpr (std::is_base_of_v<ObjectRef, D>) {
        value_ = static_cast<const ObjectRef&>(v);
    } else {
        value_ = std::any(D(std::forward<T>(v)));
    }
}

template <class>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

template <class P>
P EventArg::As() const {
    if (IsMissing()) {
        if constexpr (std::is_default_constructible_v<P>) return P{};
        else Mismatch("an argument (the type has no empty value)");
    }
    if constexpr (std::is_same_v<P, EventArg>) {
        return *this;
    } else if constexpr (std::is_same_v<P, bool>) {
        if (auto* b = std::get_if<bool>(&value_)) return *b;
        Mismatch("bool");
    } else if constexpr (std::is_enum_v<P>) {
        if (auto* e = std::get_if<EnumArg>(&value_); e && e->type == event_detail::EnumTypeKey<P>())
            return static_cast<P>(e->value);
        if (auto* i = std::get_if<int>(&value_)) return static_cast<P>(*i);
        Mismatch("enum value");
    } else if constexpr (std::is_integral_v<P>) {
        if (auto* i = std::get_if<int>(&value_)) return static_cast<P>(*i);
        if (auto* e = std::get_if<EnumArg>(&value_)) return static_cast<P>(e->value);
        Mismatch("integer");
    } else if constexpr (std::is_floating_point_v<P>) {
        if (auto* f = std::get_if<float>(&value_)) return static_cast<P>(*f);
        if (auto* i = std::get_if<int>(&value_)) return static_cast<P>(*i);
        Mismatch("float");
    } else if constexpr (std::is_same_v<P, Vector2> || std::is_same_v<P, Vector3>) {
        if (auto* v = std::get_if<P>(&value_)) return *v;
        Mismatch("vector");
    } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&value_)) return P(*s);
        Mismatch("string");
    } else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>) {
        if (auto* r = std::get_if<ObjectRef>(&value_)) {
            Object* o = r->get();
            if (!o) return nullptr;  // destroyed since it was sent
            if (auto* t = dynamic_cast<P>(o)) return t;
        }
        Mismatch("object");
    } else if constexpr (kIsRef<P>) {
        return P(As<decltype(std::declval<P>().get())>());
    } else {
        if (auto* a = std::get_if<std::any>(&value_)) {
            if (auto* exact = std::any_cast<P>(a)) return *exact;
            if constexpr (std::is_pointer_v<P>) {
                using U = std::remove_cv_t<std::remove_pointer_t<P>>;
                if (auto* held = std::any_cast<U>(a)) return const_cast<U*>(held);
                if (auto* sp = std::any_cast<std::shared_ptr<U>>(a)) return sp->get();
            } else if constexpr (!kIsSharedPtr<P>) {
                if (auto* sp = std::any_cast<std::shared_ptr<P>>(a); sp && *sp) return **sp;
            }
        }
        Mismatch("record");
    }
}
