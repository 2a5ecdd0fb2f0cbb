#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/events/EventArg.h"
#include "framework/extensions/EnumText.h"

// The screen layers, drawn in this order; each is a child of the root canvas named after the
// value followed by "Panel".
NAMED_ENUM(UIPanelGroup, Scene = 0, TopScene = 1, Dialog = 2, Guide = 3, TopDialog = 4, TipMessage = 5,
           Interlude = 6, TopSDK = 7);

// How the back key treats a screen.
NAMED_ENUM(UIPanelBackHandle, Block = 0, Ignore = 1, Trigger = 2);

// Where a screen class's asset lives: "UI/" + directory + "/" + name.
struct UIPanelAttribute {
    std::string panelName;
    std::string panelDirectory;

    // Every "//" collapses, so an empty directory gives "UI/" + name.
    std::string fullPath() const;
};

// The open parameters of a screen, read by position.
using OpenParams = std::vector<EventArg>;

// A screen class as a value: its identity and its attribute (none when the class declares no
// `static UIPanelAttribute PanelAttribute()`).
struct PanelType {
    std::type_index type = typeid(void);
    std::string className;
    bool hasAttribute = false;
    UIPanelAttribute attribute;

    template <class T>
    static PanelType Of();
    bool operator==(const PanelType& o) const { return type == o.type; }
    explicit operator bool() const { return type != typeid(void); }
};

// The class's own name, without namespaces.
std::string PanelClassName(std::type_index type);

template <class T>
PanelType PanelType::Of() {
    PanelType p;
    p.type = typeid(T);
    p.className = PanelClassName(std::type_index(typeid(T)));
    if constexpr (requires { T::PanelAttribute(); }) {
        p.hasAttribute = true;
        p.attribute = T::PanelAttribute();
    }
    return p;
}

// Screen classes by name, for the code that opens a screen it does not include (the manager's
// toast, focus mask and award shortcuts).
class PanelTypes {
public:
    static void Register(const PanelType& type);
    static PanelType Find(std::string_view className);
};

#define REGISTER_PANEL(Type)                                          \
    static const bool registered_panel_##Type [[maybe_unused]] = [] { \
        PanelTypes::Register(PanelType::Of<Type>());                  \
        return true;                                                  \
    }()
