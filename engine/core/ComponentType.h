#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;

// What the engine knows about a component class: how to make one, its name, and its
// execution order (lower runs first; from a static `ExecutionOrder()` on the class, else 0).
struct ComponentType {
    std::string name;
    Component* (*create)();
    int executionOrder;
};

namespace component_type_detail {
std::string Demangle(const char* mangled);
template <class T>
Component* Make() {
    return new T();
}
}  // namespace component_type_detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = [] {
        int order = 0;
        if constexpr (requires { T::ExecutionOrder(); }) order = T::ExecutionOrder();
        return ComponentType{component_type_detail::Demangle(typeid(T).name()),
                             &component_type_detail::Make<T>, order};
    }();
    return type;
}

// Component classes by name, for prefabs and scene assets.
class ComponentRegistry {
public:
    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, ComponentTypeOf<T>());
    }
    static bool Register(std::string_view name, const ComponentType& type);
    // Null when no class of that name is registered.
    static const ComponentType* Find(std::string_view name);
    // A new, unattached component; null (with an error line) for an unknown name.
    // Attach it with GameObject::AddComponent(std::unique_ptr<Component>).
    static std::unique_ptr<Component> Create(std::string_view name);
    static std::vector<std::string> Names();
};

// Registers a component class under its own name. Place it in the class's .cpp. Note for static
// libraries: a .cpp that nothing else references is dropped by the linker together with its
// registration, so link such libraries whole (or reference the class elsewhere).
#define REGISTER_COMPONENT(Type) \
    static const bool registered_component_##Type [[maybe_unused]] = ComponentRegistry::Register<Type>(#Type)
