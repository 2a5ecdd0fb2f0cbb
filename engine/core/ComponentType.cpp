/*
 * Maps component names to type records and builds components from them. The table stores pointers,
 * so a registered ComponentType must outlive its use here; those made by ComponentTypeOf are
 * function statics.
 */
#include "engine/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/Component.h"
#include "engine/log/Debug.h"

namespace {
// A function-local static, because REGISTER_COMPONENT runs during the static initialisation of
// other source files, perhaps before a file-level table would exist.
std::map<std::string, const ComponentType*, std::less<>>& Table() {
    static std::map<std::string, const ComponentType*, std::less<>> t;
    return t;
}
}  // namespace

std::string component_type_detail::Demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : mangled;
    // The demangled name is malloc'd and must be freed; on failure the pointer is null, which free
    // accepts.
    std::free(out);
    return name;
}

bool ComponentRegistry::Register(std::string_view name, const ComponentType& type) {
    auto [it, inserted] = Table().emplace(std::string(name), &type);
    if (!inserted && it->second != &type) {
        Debug::LogError("Component name registered twice: " + std::string(name));
        return false;
    }
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const ComponentType* type = Find(name);
    if (!type) {
        Debug::LogError("Unknown component type: " + std::string(name));
        return nullptr;
    }
    std::unique_ptr<Component> c(type->create());
    // GameObject::AddComponent refuses a component whose type is not set.
    c->type_ = type;
    return c;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, type] : Table()) out.push_back(name);
    return out;
}
