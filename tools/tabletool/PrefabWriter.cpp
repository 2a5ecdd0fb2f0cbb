/*
 * Turns a game object tree into prefab JSON by walking it from the root and letting each transform
 * and component describe itself through VisitFields. WriteObject handles one object and calls
 * itself for the children, giving every visit a fresh JsonFieldWriter that collects the fields.
 * References are stored as name paths from the top object, and asset fields go through a table of
 * writers shared by the whole program. Those writers must be registered before Write runs, or the
 * fields of that type are dropped with a warning.
 */
#include "tools/tabletool/PrefabWriter.h"

#include <map>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/RectTransform.h"
#include "tools/tabletool/JsonNumbers.h"

using nlohmann::json;
using tabletool::Number;
using tabletool::Numbers;

namespace {

// The map is a local static, built on first call, so it is ready even when another file registers
// a writer during static initialisation.
std::map<std::type_index, PrefabWriter::AssetFieldWriter>& Writers() {
    static std::map<std::type_index, PrefabWriter::AssetFieldWriter> writers;
    return writers;
}

// The path the loader resolves: names from the root down, "" for the root itself.
std::string PathFromRoot(const Transform* root, const Transform* t) {
    std::string path;
    // Walking up from the target puts each name in front, so an object "InArc" under "Pocket1"
    // under "Pockets" gives "Pockets/Pocket1/InArc". Leaving the tree without meeting the root
    // also gives "", the same as the root itself, so RefField checks membership first.
    for (; t && t != root; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return t == root ? path : std::string();
}

// Builds JSON from visitor calls with a stack of open containers, the innermost at the back. The
// bottom object has no name, so stack_ always holds one entry more than names_, and every Begin
// call needs its matching End for its content to reach the result.
class JsonFieldWriter final : public FieldVisitor {
public:
    using FieldVisitor::Field;

    JsonFieldWriter(const Transform* root, std::string where) : root_(root), where_(std::move(where)) {
        stack_.push_back(json::object());
    }
    json Result() { return stack_.front(); }

    void Field(std::string_view n, bool& v) override { Put(n, v); }
    void Field(std::string_view n, int& v) override { Put(n, v); }
    // Converting 0.1f straight to double would print as 0.10000000149011612; Number makes it 0.1.
    void Field(std::string_view n, float& v) override { Put(n, Number(v)); }
    void Field(std::string_view n, double& v) override { Put(n, v); }
    void Field(std::string_view n, std::string& v) override { Put(n, v); }
    void Field(std::string_view n, Vector2& v) override { Put(n, Numbers({v.x, v.y})); }
    void Field(std::string_view n, Vector3& v) override { Put(n, Numbers({v.x, v.y, v.z})); }
    void Field(std::string_view n, Vector4& v) override { Put(n, Numbers({v.x, v.y, v.z, v.w})); }
    void Field(std::string_view n, Quaternion& v) override { Put(n, Numbers({v.x, v.y, v.z, v.w})); }
    void Field(std::string_view n, Color& v) override { Put(n, Numbers({v.r, v.g, v.b, v.a})); }
    void Field(std::string_view n, Rect& v) override { Put(n, Numbers({v.x, v.y, v.width, v.height})); }

    void RefField(std::string_view n, const RefSlot& slot) override {
        Object* o = slot.get();
        if (!o) return Put(n, nullptr);
        const Transform* t = nullptr;
        // A reference to a component is written as the path of the object that carries it, so the
        // component's own type is not in the JSON.
        if (auto* go = dynamic_cast<GameObject*>(o)) t = go->transform();
        else if (auto* c = dynamic_cast<Component*>(o)) t = c->transform();
        if (!t || (t != root_ && !t->IsChildOf(root_))) {
            Debug::LogWarning(where_ + "." + std::string(n) + ": refers outside the prefab, written as null");
            return Put(n, nullptr);
        }
        Put(n, json{{"ref", PathFromRoot(root_, t)}});
    }

    void OpaqueField(std::string_view n, const OpaqueSlot& slot) override {
        auto it = Writers().find(slot.type);
        if (it == Writers().end()) {
            Debug::LogWarning(where_ + "." + std::string(n) + ": a field of a type prefabs cannot hold, left out");
            return;
        }
        Put(n, it->second(slot.value));
    }

    size_t BeginArray(std::string_view n, size_t size) override {
        names_.emplace_back(n);
        stack_.push_back(json::array());
        return size;
    }
    void EndArray() override { Close(); }
    void BeginObject(std::string_view n) override {
        names_.emplace_back(n);
        stack_.push_back(json::object());
    }
    void EndObject() override { Close(); }

private:
    void Put(std::string_view n, json value) {
        json& top = stack_.back();
        // Array elements have no key, so the name is ignored there. In an object, a repeated name
        // overwrites the earlier value.
        if (top.is_array()) top.push_back(std::move(value));
        else top[std::string(n)] = std::move(value);
    }
    void Close() {
        // The finished container is popped before Put runs, so that Put sees its parent on top. An
        // array "points" of two vectors thus ends as "points": [[0,0],[1,2]] in the object around
        // it.
        json done = std::move(stack_.back());
        stack_.pop_back();
        const std::string name = std::move(names_.back());
        names_.pop_back();
        Put(name, std::move(done));
    }

    const Transform* root_;
    std::string where_;
    std::vector<json> stack_;
    std::vector<std::string> names_;
};

std::string RegisteredName(const Component& c) {
    for (const std::string& name : ComponentRegistry::Names()) {
        // Types are matched by the address of their descriptor, so a class derived from a
        // registered one is not found under its base's name.
        if (ComponentRegistry::Find(name) == &c.type()) return name;
    }
    return {};
}

json WriteObject(const GameObject& go, const Transform* root) {
    json j;
    j["name"] = go.name();
    if (go.tag() != "Untagged") j["tag"] = go.tag();
    if (go.layer() != 0) j["layer"] = LayerMask::LayerToName(go.layer());
    if (!go.activeSelf()) j["active"] = false;
    // The const is cast away because visitors take fields by mutable reference; the writer used
    // here only reads them.
    Transform* t = const_cast<GameObject&>(go).transform();
    // Every field the transform declares (a rect transform adds its anchors, pivot and size); the
    // rotation as its quaternion, since Euler angles do not read back exactly near a pitch of 90.
    JsonFieldWriter transform(root, go.name() + ":transform");
    t->VisitFields(transform);
    j["transform"] = transform.Result();
    json components = json::array();
    // A rect transform is named among the components, so the loader makes one.
    if (dynamic_cast<RectTransform*>(t)) components.push_back(json{{"type", "RectTransform"}});
    for (Component* c : go.components()) {
        // The transform has its own entry above, so it must not appear a second time as an
        // ordinary component.
        if (c == t) continue;
        const std::string type = RegisteredName(*c);
        if (type.empty()) {
            Debug::LogWarning(go.name() + ": a component of an unregistered type is left out");
            continue;
        }
        json entry{{"type", type}};
        // Only a disabled state is written, so a missing "enabled" stands for true, just as a
        // missing "active" does above.
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) entry["enabled"] = false;
        JsonFieldWriter writer(root, go.name() + ":" + type);
        c->VisitFields(writer);
        json fields = writer.Result();
        if (!fields.empty()) entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) j["components"] = std::move(components);
    json children = json::array();
    // The top root is passed down unchanged, so references deep in the tree are still measured
    // from the top of the prefab.
    for (const Transform* child : t->children()) children.push_back(WriteObject(*child->gameObject(), root));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

}  // namespace

// Registering a type again replaces its writer.
void PrefabWriter::RegisterAssetField(std::type_index type, AssetFieldWriter writer) { Writers()[type] = std::move(writer); }

json PrefabWriter::Write(const GameObject& root) { return WriteObject(root, root.transform()); }

bool PrefabWriter::Save(const GameObject& root, const std::string& file) {
    std::string error;
    if (!WriteFileAtomically(file, Write(root).dump(2) + "\n", error)) {
        Debug::LogError("Cannot write " + file + ": " + error);
        return false;
    }
    return true;
}
