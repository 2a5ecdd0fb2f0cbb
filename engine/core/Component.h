#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

class GameObject;
class Transform;

// The optional argument of a by-name message.
using MessageArg = std::variant<std::monostate, int, float, std::string, Object*>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Something attached to a game object. Owned by its game object; lives until it or the object
// is destroyed.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const ComponentType& type() const { return *type_; }

    bool IsDestroyed() const override;

    // A component is named after its game object.
    const std::string& name() const override;
    void SetName(std::string n) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Serialised fields (see FieldVisitor). Call the base class's VisitFields first.
    virtual void VisitFields(FieldVisitor&) {}

    // By-name messages (GameObject::SendMessage). Return true when `method` is one of yours:
    //     bool ReceiveMessage(std::string_view m, const MessageArg& a) override {
    //         if (m == "OnGuideClick") { OnGuideClick(); return true; }
    //         return Base::ReceiveMessage(m, a);
    //     }
    virtual bool ReceiveMessage(std::string_view method, const MessageArg& arg);
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class ComponentRegistry;
    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
};

// Transform and GameObject complete the picture (their templates need each other).
#include "engine/core/Transform.h"
