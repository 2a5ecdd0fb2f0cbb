/*
 * Builds screen asset paths, derives bare class names and keeps the map from those names to screen
 * classes.
 */
#include "framework/ui/UIPanelTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

std::string UIPanelAttribute::fullPath() const {
    // One pass over "//", as a plain replace does: "///" becomes "//".
    const std::string joined = "UI/" + panelDirectory + "/" + panelName;
    std::string path;
    path.reserve(joined.size());
    for (size_t i = 0; i < joined.size(); ++i) {
        path.push_back(joined[i]);
        if (joined[i] == '/' && i + 1 < joined.size() && joined[i + 1] == '/') ++i;
    }
    return path;
}

std::string PanelClassName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns malloc memory, hence free; if it fails, the mangled name is used.
    // "KX::UI::Shop" yields "Shop".
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string s = status == 0 && name ? name.get() : type.name();
    const size_t colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

namespace {
std::map<std::string, PanelType, std::less<>>& Registry() {
    // A function-local static exists on first use, so REGISTER_PANEL initialisers in different
    // source files can run in any order.
    static std::map<std::string, PanelType, std::less<>> r;
    return r;
}
}  // namespace

void PanelTypes::Register(const PanelType& type) { Registry()[type.className] = type; }

// An unknown name gives a PanelType that tests false.
PanelType PanelTypes::Find(std::string_view className) {
    auto it = Registry().find(className);
    return it == Registry().end() ? PanelType{} : it->second;
}
