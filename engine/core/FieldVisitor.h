#pragma once
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

// The one description of a component's serialised fields. A component lists them once:
//
//     void VisitFields(FieldVisitor& v) override {
//         Base::VisitFields(v);
//         v.Field("radius", radius);
//         v.Field("target", target);        // Ref<T>
//         v.Field("points", points);        // std::vector of any supported type
//     }
//
// and every consumer walks that list with its own visitor: Instantiate copies fields from the
// original into the clone (remapping Refs that point inside the cloned hierarchy), the asset
// loader binds prefab JSON. A visitor must see the same sequence of calls for two objects of
// the same type, so VisitFields must not branch on field values.
//
// Supported: bool, int, float, double, std::string, enums (as int), Vector2/3/4, Quaternion,
// Color, Rect, Ref<T>, std::vector of those, structs with their own VisitFields (visited as
// nested objects), and any other copyable type as an opaque field (asset references; a visitor
// that knows the type acts on it, the others copy or skip it).
//
// Derived visitors that override some Field overloads need `using FieldVisitor::Field;`.
class FieldVisitor {
public:
    // A Ref field seen through its base handle, with the type test of its T.
    struct RefSlot {
        ObjectRef* ref;
        bool (*accepts)(Object*);
        Object* get() const { return ref->get(); }
        // False (and the field left as it was) when `o` is not of the field's type.
        bool Set(Object* o) const {
            if (o && !accepts(o)) return false;
            *ref = ObjectRef(o);
            return true;
        }
    };
    // A field of a type this interface does not know.
    struct OpaqueSlot {
        std::type_index type;
        void* value;
        // Null when the type cannot be copied.
        void (*copy)(void* dst, const void* src);
    };

    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& v) = 0;
    virtual void Field(std::string_view name, int& v) = 0;
    virtual void Field(std::string_view name, float& v) = 0;
    virtual void Field(std::string_view name, double& v) = 0;
    virtual void Field(std::string_view name, std::string& v) = 0;
    virtual void Field(std::string_view name, Vector2& v) = 0;
    virtual void Field(std::string_view name, Vector3& v) = 0;
    virtual void Field(std::string_view name, Vector4& v) = 0;
    virtual void Field(std::string_view name, Quaternion& v) = 0;
    virtual void Field(std::string_view name, Color& v) = 0;
    virtual void Field(std::string_view name, Rect& v) = 0;
    virtual void RefField(std::string_view name, const RefSlot& slot) = 0;
    virtual void OpaqueField(std::string_view name, const OpaqueSlot& slot) = 0;
    // Returns the element count the array should have: a reader returns `size`, a writer the
    // size it is about to fill. The elements follow as fields with empty names.
    virtual size_t BeginArray(std::string_view name, size_t size) = 0;
    virtual void EndArray() = 0;
    virtual void BeginObject(std::string_view) {}
    virtual void EndObject() {}

    // The constant names of an enum, for visitors that read or write names (prefab JSON).
    using EnumNames = std::vector<std::pair<long long, std::string>>;
    // An enum field whose type has a name table (found by argument-dependent lookup as
    // `EnumTable(E{})`, which the game's NAMED_ENUM declares). By default just its number.
    virtual void EnumField(std::string_view name, int& v, const EnumNames&) { Field(name, v); }

    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& v) {
        int i = static_cast<int>(v);
        if constexpr (requires { { EnumTable(E{}) } -> std::convertible_to<const EnumNames&>; })
            EnumField(name, i, EnumTable(E{}));
        else
            Field(name, i);
        v = static_cast<E>(i);
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& r) {
        RefField(name, RefSlot{&r, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }});
    }

    template <class T>
    void Field(std::string_view name, std::vector<T>& items) {
        const size_t n = BeginArray(name, items.size());
        items.resize(n);
        for (size_t i = 0; i < n; ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool b = items[i];
                Field(std::string_view{}, b);
                items[i] = b;
            } else {
                Field(std::string_view{}, items[i]);
            }
        }
        EndArray();
    }

    template <class T>
        requires requires(T& t, FieldVisitor& v) { t.VisitFields(v); }
    void Field(std::string_view name, T& nested) {
        BeginObject(name);
        nested.VisitFields(*this);
        EndObject();
    }

    template <class T>
    void Field(std::string_view name, T& other) {
        void (*copy)(void*, const void*) = nullptr;
        if constexpr (std::is_copy_assignable_v<T>)
            copy = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
        OpaqueField(name, OpaqueSlot{std::type_index(typeid(T)), &other, copy});
    }
};
