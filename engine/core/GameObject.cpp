/*
 * Builds game objects, attaches components, searches the loaded scenes, delivers by-name messages
 * and destroys whole hierarchies. Parent links live in the transforms, so activity, scene and
 * destroyed state are found by walking up them; an object without a parent is registered with
 * Lifecycle as a root. Destruction marks objects and runs callbacks first, and only then unlinks
 * the tree, releases the handles and passes the objects to Lifecycle::Bury.
 */
#include "engine/core/GameObject.h"

#include <exception>

#include "engine/core/Lifecycle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"

namespace {

GameObject* FindByName(Transform* t, std::string_view name) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* c : t->children())
        if (GameObject* hit = FindByName(c, name)) return hit;
    return nullptr;
}

template <class F>
void ForEachActive(Transform* t, F& visit) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    visit(go);
    for (Transform* c : t->children()) ForEachActive(c, visit);
}

}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject();
    go->SetName(std::move(name));
    auto* t = new Transform();
    t->gameObject_ = go;
    t->type_ = &ComponentTypeOf<Transform>();
    go->transform_ = t;
    go->components_.push_back(t);
    // A destroyed parent counts as none, and the new object becomes a root of the active scene.
    if (parent && !parent->IsDestroyed()) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    } else {
        Lifecycle::AddRoot(go, Lifecycle::activeScene());
    }
    return go;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    GameObject* go = Create(std::move(name));
    // Create has already listed the object as a root of the active scene, so it has to be moved.
    // Under the template scene activeInHierarchy is false for the whole tree, whatever activeSelf
    // says.
    Lifecycle::RemoveRoot(go);
    Lifecycle::AddRoot(go, Lifecycle::kTemplateScene);
    return go;
}

GameObject::~GameObject() {
    // The transform is in this list too, so it needs no delete of its own.
    for (Component* c : components_) delete c;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

bool GameObject::activeInHierarchy() const {
    const Transform* t = transform_;
    for (;;) {
        if (!t->gameObject()->activeSelf_) return false;
        if (!t->parent()) break;
        t = t->parent();
    }
    // `t` is the root by now; only the root's scene handle counts for the tree.
    return t->gameObject()->sceneHandle_ != Lifecycle::kTemplateScene;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyState_ == DestroyState::Destroyed) return;
    // Compared before and after, because a switch under an inactive parent or in a template
    // changes nothing in the hierarchy and must not propagate.
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    if (before != activeInHierarchy()) Lifecycle::PropagateActivation(this);
}

int GameObject::sceneHandle() const { return transform_->root()->gameObject()->sceneHandle_; }

void GameObject::Attach(Component* c, const ComponentType& type) {
    c->gameObject_ = this;
    c->type_ = &type;
    if (destroyState_ == DestroyState::Destroyed) {
        // Too late for this object: the component is born destroyed (its handles read null).
        Debug::LogError("AddComponent on destroyed game object '" + name() + "'");
        c->destroyState_ = DestroyState::Destroyed;
        c->ReleaseHandle();
        Lifecycle::Bury(c);
        return;
    }
    components_.push_back(c);
    // Comes after the component is linked and typed, so code reached from here can already find it
    // on the object.
    if (auto* b = dynamic_cast<MonoBehaviour*>(c)) Lifecycle::Refresh(b, false);
}

// An object has one transform, so adding another replaces it: the new one takes the old one's slot
// in components_, and the old one is marked destroyed and buried.
void GameObject::AttachTransform(Transform* t, const ComponentType& type) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->type_ = &type;
    t->TakeOver(*old);
    std::replace(components_.begin(), components_.end(), static_cast<Component*>(old), static_cast<Component*>(t));
    transform_ = t;
    old->destroyState_ = DestroyState::Destroyed;
    old->ReleaseHandle();
    Lifecycle::Bury(old);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.release();
    if (!c->type_) {
        Debug::LogError("AddComponent: a component needs its type; make it with ComponentRegistry::Create");
        delete c;
        return nullptr;
    }
    const ComponentType& type = *c->type_;
    if (auto* t = dynamic_cast<Transform*>(c)) {
        AttachTransform(t, type);
        return t;
    }
    Attach(c, type);
    return c;
}

Component* GameObject::AddComponent(const ComponentType& type) {
    Component* c = type.create();
    if (auto* t = dynamic_cast<Transform*>(c)) {
        AttachTransform(t, type);
        return t;
    }
    Attach(c, type);
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    return AddComponent(ComponentRegistry::Create(typeName));
}

// A leading slash ties the first name to a root; without it the name is looked for at every depth.
// "/Canvas/Panel/Title" gives first "Canvas" and rest "Panel/Title". Only the first match under
// each root is followed, and if the rest of the path fails there, the search goes on with the next
// root.
GameObject* GameObject::Find(std::string_view path) {
    const bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : Lifecycle::LoadedRoots()) {
        GameObject* hit = anchored ? (root->activeSelf() && root->name() == first ? root : nullptr)
                                   : FindByName(root->transform(), first);
        if (!hit) continue;
        if (rest.empty()) return hit;
        Transform* t = hit->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    auto visit = [&](GameObject* go) {
        // The walk cannot stop inside a root, so this test keeps the first match, parents before
        // children.
        if (!found && go->CompareTag(tag)) found = go;
    };
    for (GameObject* root : Lifecycle::LoadedRoots()) {
        ForEachActive(root->transform(), visit);
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    auto visit = [&](GameObject* go) {
        if (go->CompareTag(tag)) out.push_back(go);
    };
    for (GameObject* root : Lifecycle::LoadedRoots()) ForEachActive(root->transform(), visit);
    return out;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    if (!activeInHierarchy()) return;
    bool answered = false;
    // A copy, because a receiver may add or destroy components during the loop. The state check
    // below still reads destroyed ones, so Lifecycle::Bury must not free them at once.
    const std::vector<Component*> targets = components_;
    for (Component* c : targets) {
        if (c->destroyState_ == DestroyState::Destroyed) continue;
        try {
            // The call stands left of `||` so that each component gets the message even after one
            // has answered.
            answered = c->ReceiveMessage(method, arg) || answered;
        } catch (const std::exception& e) {
            // A receiver that threw did get the message, so the missing-receiver error must not
            // follow.
            answered = true;
            Debug::LogException(std::string(method) + " on '" + name() + "': " + e.what());
        }
    }
    if (!answered && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver!");
}

void GameObject::DestroyNow() {
    if (destroyState_ == DestroyState::Destroyed) return;
    std::vector<GameObject*> doomed;
    auto collect = [&doomed](GameObject* root) {
        std::vector<GameObject*> stack{root};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (g->destroyState_ == DestroyState::Destroyed) continue;
            g->destroyState_ = DestroyState::Destroyed;
            doomed.push_back(g);
            // Pushed in reverse so that siblings come off the stack in their own order: for
            // children A and B, B is pushed first and A is collected first.
            for (auto it = g->transform_->children().rbegin(); it != g->transform_->children().rend(); ++it)
                stack.push_back((*it)->gameObject());
        }
    };
    collect(this);
    // Callbacks may add children to dying objects; those are swept in by the next round.
    for (size_t done = 0; done < doomed.size();) {
        const size_t end = doomed.size();
        std::vector<MonoBehaviour*> behaviours;
        for (size_t i = done; i < end; ++i) {
            for (Component* c : doomed[i]->components_) {
                c->destroyState_ = DestroyState::Destroyed;
                if (auto* b = dynamic_cast<MonoBehaviour*>(c)) behaviours.push_back(b);
            }
        }
        // Two passes: each behaviour of this round is torn down before the first one gets its
        // FinalDestroy.
        for (MonoBehaviour* b : behaviours) Lifecycle::Teardown(b);
        for (MonoBehaviour* b : behaviours) Lifecycle::FinalDestroy(b);
        done = end;
        // Looks at all the objects collected so far, not just this round's, since a callback may
        // have added a child to an earlier one. Those already marked are skipped by `collect`, and
        // the loop ends when a round adds nothing.
        for (size_t i = 0; i < end; ++i)
            for (Transform* c : doomed[i]->transform_->children()) collect(c->gameObject());
    }
    // Only the top object is unlinked; the links inside the doomed tree stay as they are.
    if (Transform* p = transform_->parent()) std::erase(p->children_, transform_);
    else Lifecycle::RemoveRoot(this);
    transform_->parent_ = nullptr;
    for (GameObject* g : doomed) {
        // Left until the callbacks have run, since handles to an object read null once released.
        for (Component* c : g->components_) c->ReleaseHandle();
        g->ReleaseHandle();
        Lifecycle::Bury(g);
    }
}

// States other than Alive count here, a wider test than the Destroyed checks elsewhere in this
// file. The null check on transform_ matters while Create is still building the object.
bool GameObject::IsDestroyed() const {
    for (const GameObject* go = this; go; go = go->transform_ && go->transform_->parent()
                                                   ? go->transform_->parent()->gameObject()
                                                   : nullptr) {
        if (go->destroyState_ != DestroyState::Alive) return true;
    }
    return false;
}
