/*
 * Builds a template object tree from prefab JSON. BuildTemplate walks the objects recursively, and
 * JsonFieldBinder feeds each component's JSON to the fields it visits. References to objects are
 * only collected on the way and resolved once the tree is complete. Problems in single fields are
 * logged and the build goes on, while structural errors return false with a text and discard the
 * tree. The shared pointer handed out owns the tree together with the other prefabs it refers to.
 */
#include "engine/assets/Prefab.h"

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/assets/JsonMath.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/storage/Json.h"

using nlohmann::json;

namespace {

// Keeps a template tree in the template space, with the assets and prefabs it refers to, for
// as long as someone holds it.
struct TemplateHolder {
    Ref<GameObject> root;
    // Type-erased owners that still run the right deleter. They are released after the destructor
    // body, so after the tree's own Destroy call.
    std::vector<std::shared_ptr<void>> keep;
    ~TemplateHolder() {
        if (GameObject* go = root.get()) Object::Destroy(go);
    }
};

// A reference field noted while the fields are read, for ResolveRef to set later. The value points
// into the JSON document, which must therefore outlive the list.
struct PendingRef {
    FieldVisitor::RefSlot slot;
    const json* value;
    std::string where;
};

// State shared by the whole recursive build of one prefab. A nested prefab gets its own context,
// so its references and log texts do not mix with these.
struct BuildContext {
    std::string where;
    GameObject* root = nullptr;
    std::vector<PendingRef> refs;
    std::vector<std::shared_ptr<void>> keep;

    void Problem(const std::string& at, const std::string& what) const {
        Debug::LogError("Resource \"" + where + "\": " + at + ": " + what);
    }
};

// A function-local static is constructed on first use, so a registration made during static
// initialisation finds the map ready.
std::map<std::type_index, Prefab::AssetFieldReader>& AssetReaders() {
    static std::map<std::type_index, Prefab::AssetFieldReader> readers;
    return readers;
}

// The static's initialiser runs once, however many prefabs are built.
void RegisterBuiltInAssetFields() {
    static const bool done = [] {
        Prefab::RegisterAssetField<SpriteAtlas>();
        Prefab::RegisterAssetField<TextAsset>();
        Prefab::RegisterAssetField<Material>();
        Prefab::RegisterAssetField<Font>();
        Prefab::RegisterAssetField<AudioClip>();
        Prefab::RegisterAssetField<GameObject>();
        // Sprites also come out of atlases by name.
        Prefab::RegisterAssetField(typeid(std::shared_ptr<Sprite>), [](const json& j, void* dst, std::string& problem) {
            // The destination is the field itself. The cast holds because readers are looked up by
            // the field's exact type.
            auto& out = *static_cast<std::shared_ptr<Sprite>*>(dst);
            // Null is a valid value that clears the field, so it counts as success.
            if (j.is_null()) {
                out = nullptr;
                return true;
            }
            if (j.is_string()) {
                out = Resources::Load<Sprite>(j.get<std::string>());
                if (!out) problem = "no sprite \"" + j.get<std::string>() + "\"";
                return out != nullptr;
            }
            if (j.is_object() && j.contains("atlas") && j.contains("sprite")) {
                const std::string atlasPath = j["atlas"].get<std::string>(), name = j["sprite"].get<std::string>();
                auto atlas = Resources::Load<SpriteAtlas>(atlasPath);
                // On failure the field ends up null, and the text tells a missing atlas from a
                // missing sprite.
                out = atlas ? atlas->GetSprite(name) : nullptr;
                if (!atlas) problem = "no atlas \"" + atlasPath + "\"";
                else if (!out) problem = "atlas \"" + atlasPath + "\" has no sprite \"" + name + "\"";
                return out != nullptr;
            }
            problem = "expected a sprite path or {\"atlas\", \"sprite\"}, got " + Json::Describe(j);
            return false;
        });
        return true;
    }();
    (void)done;
}

// Binds one JSON object to the fields a component (or a struct) declares. Keys the fields do
// not consume are reported, so a misspelt field name does not go unnoticed.
class JsonFieldBinder final : public FieldVisitor {
public:
    using FieldVisitor::Field;

    // Keys in alreadyUsed were handled by the caller and are not reported. The binder keeps
    // pointers to the JSON and the context, so both must outlive it.
    JsonFieldBinder(const json& fields, BuildContext& ctx, std::string at, std::set<std::string> alreadyUsed = {})
        : ctx_(ctx) {
        frames_.push_back({&fields, 0, std::move(alreadyUsed), std::move(at)});
        if (!fields.is_object()) ctx_.Problem(frames_.back().at, "fields are a JSON object, got " + Json::Describe(fields));
    }
    // The outermost object has no EndObject call, so its leftover keys are reported here. The
    // binder must live until VisitFields has returned.
    ~JsonFieldBinder() override { ReportUnused(frames_.front()); }

    void Field(std::string_view n, bool& v) override { Read(n, v); }
    void Field(std::string_view n, int& v) override { Read(n, v); }
    void Field(std::string_view n, float& v) override { Read(n, v); }
    void Field(std::string_view n, double& v) override { Read(n, v); }
    void Field(std::string_view n, std::string& v) override { Read(n, v); }
    void Field(std::string_view n, Vector2& v) override { Read(n, v); }
    void Field(std::string_view n, Vector3& v) override { Read(n, v); }
    void Field(std::string_view n, Vector4& v) override { Read(n, v); }
    void Field(std::string_view n, Quaternion& v) override { Read(n, v); }
    void Field(std::string_view n, Color& v) override { Read(n, v); }
    void Field(std::string_view n, Rect& v) override { Read(n, v); }

    // By name or by number.
    void EnumField(std::string_view n, int& v, const EnumNames& names) override {
        const std::string at = At(n);
        const json* j = Next(n);
        if (!j) return;
        // A number is stored as it stands, without a look at the names.
        if (j->is_number_integer()) {
            v = j->get<int>();
            return;
        }
        if (j->is_string()) {
            for (const auto& [value, name] : names) {
                if (name == j->get_ref<const std::string&>()) {
                    v = static_cast<int>(value);
                    return;
                }
            }
        }
        ctx_.Problem(at, "no such constant " + j->dump());
    }

    // Nothing is set yet, as the target may be an object that is created later in the walk.
    void RefField(std::string_view n, const RefSlot& slot) override {
        if (const json* j = Next(n)) ctx_.refs.push_back({slot, j, At(n)});
    }

    void OpaqueField(std::string_view n, const OpaqueSlot& slot) override {
        const json* j = Next(n);
        if (!j) return;
        // The key already counts as used, so a type without a reader gives this one report and no
        // "no field" on top.
        auto it = AssetReaders().find(slot.type);
        if (it == AssetReaders().end()) {
            ctx_.Problem(At(n), "a field of a type prefabs cannot set");
            return;
        }
        std::string problem;
        // Readers convert JSON themselves and may throw, for instance when "atlas" is not a text.
        // That costs only this field.
        try {
            if (!it->second(*j, slot.value, problem)) ctx_.Problem(At(n), problem);
        } catch (const json::exception& e) {
            ctx_.Problem(At(n), e.what());
        }
    }

    // Tells the visiting code how many elements to expect. Two stored elements give 2 whatever the
    // field held; with nothing stored, a field of 5 gets 5 back and its elements keep their
    // values.
    size_t BeginArray(std::string_view n, size_t size) override {
        const std::string at = At(n);
        const json* j = Next(n);
        if (j && !j->is_array()) {
            ctx_.Problem(at, "expected an array, got " + j->dump());
            j = nullptr;
        }
        // Pushed even when the node is null, because EndArray pops a frame in either case.
        frames_.push_back({j, 0, {}, at});
        return j ? j->size() : size;
    }
    // Array elements have no keys, so there is nothing to report as unused.
    void EndArray() override { frames_.pop_back(); }

    void BeginObject(std::string_view n) override {
        const std::string at = At(n);
        const json* j = Next(n);
        if (j && !j->is_object()) {
            ctx_.Problem(at, "expected an object, got " + j->dump());
            j = nullptr;
        }
        // A null node makes the nested fields keep their values, and it keeps this push paired
        // with the pop in EndObject.
        frames_.push_back({j, 0, {}, at});
    }
    void EndObject() override {
        ReportUnused(frames_.back());
        frames_.pop_back();
    }

private:
    struct Frame {
        const json* node;  // null: nothing stored here, every field keeps its value
        size_t index;      // next element of an array
        std::set<std::string> used;
        std::string at;
    };

    // Builds the place named in log texts. An empty name means an array element, so "points" and
    // then its second element under "Ball:Mover" read "Ball:Mover.points[1]".
    std::string At(std::string_view n) const {
        const Frame& f = frames_.back();
        if (n.empty()) return f.at + "[" + std::to_string(f.index) + "]";
        return f.at + "." + std::string(n);
    }

    // Finds the JSON for the next field, or null when nothing is stored. Inside an array the name
    // is ignored and each call moves on by one element; inside an object the name decides and the
    // order does not matter.
    const json* Next(std::string_view n) {
        Frame& f = frames_.back();
        if (!f.node) return nullptr;
        if (f.node->is_array()) return f.index < f.node->size() ? &(*f.node)[f.index++] : nullptr;
        if (!f.node->is_object()) return nullptr;
        auto it = f.node->find(n);
        if (it == f.node->end()) return nullptr;
        // Marked before any conversion, so a key with a bad value is not also reported as unknown.
        f.used.emplace(n);
        return &*it;
    }

    template <class T>
    void Read(std::string_view n, T& v) {
        // Taken before Next, which advances the array index that At prints.
        const std::string at = At(n);
        const json* j = Next(n);
        if (!j) return;
        try {
            // A failed conversion throws before the assignment, so the field keeps its previous
            // value.
            v = j->template get<T>();
        } catch (const json::exception& e) {
            ctx_.Problem(at, e.what());
        }
    }

    void ReportUnused(const Frame& f) const {
        if (!f.node || !f.node->is_object()) return;
        for (const auto& [key, value] : f.node->items()) {
            if (!f.used.contains(key)) ctx_.Problem(f.at, "no field \"" + key + "\"");
        }
    }

    BuildContext& ctx_;
    std::vector<Frame> frames_;
};

// The keys an object may have. A new key needs an entry here as well as its handling, or
// BuildObject reports it as unknown.
const std::set<std::string> kObjectKeys = {"name", "tag", "layer", "active", "transform", "components", "children"};

bool BuildObject(const json& j, GameObject* go, BuildContext& ctx, const std::string& at, std::string& error);

bool BuildChildren(const json& children, GameObject* parent, BuildContext& ctx, const std::string& at,
                   std::string& error) {
    if (!children.is_array()) {
        error = at + ": \"children\" is an array";
        return false;
    }
    for (const json& child : children) {
        if (!child.is_object()) {
            error = at + ": a child is an object";
            return false;
        }
        const std::string name = child.value("name", std::string("GameObject"));
        // The child hangs under its parent before it is built, so after a failure BuildTemplate
        // removes it along with the root.
        GameObject* go = GameObject::Create(name, parent->transform());
        if (!BuildObject(child, go, ctx, at + "/" + name, error)) return false;
    }
    return true;
}

bool BuildComponents(const json& list, GameObject* go, BuildContext& ctx, const std::string& at, std::string& error) {
    if (!list.is_array()) {
        error = at + ": \"components\" is an array";
        return false;
    }
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            error = at + ": a component needs a \"type\"";
            return false;
        }
        const std::string type = entry["type"].get<std::string>();
        // An object already has its transform, so an entry of type "Transform" sets fields on that
        // one instead of adding a component.
        Component* c = type == "Transform" ? go->transform() : go->AddComponent(std::string_view(type));
        if (!c) {
            error = at + ": no component type \"" + type + "\"";
            return false;
        }
        const std::string where = at + ":" + type;
        for (const auto& [key, value] : entry.items()) {
            if (key != "type" && key != "enabled" && key != "fields") ctx.Problem(where, "no key \"" + key + "\"");
        }
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            // Only a Behaviour can be switched on and off; for other components the key is
            // reported and ignored.
            auto* behaviour = dynamic_cast<Behaviour*>(c);
            if (!behaviour || !enabled->is_boolean()) ctx.Problem(where, "\"enabled\" needs a behaviour and a bool");
            else behaviour->SetEnabled(enabled->get<bool>());
        }
        if (auto fields = entry.find("fields"); fields != entry.end()) {
            // The binder's scope ends with this block, so unknown fields are logged before the
            // next component is added.
            JsonFieldBinder binder(*fields, ctx, where);
            c->VisitFields(binder);
        }
    }
    return true;
}

void BindTransform(const json& t, GameObject* go, BuildContext& ctx, const std::string& at) {
    std::set<std::string> used;
    // Handled apart from the visited fields, then passed to the binder as used, even after a
    // failed conversion, so it is not reported as unknown. A value that is not an object is left
    // for the binder to report.
    if (t.is_object() && t.contains("localEulerAngles")) {
        try {
            go->transform()->SetLocalEulerAngles(t["localEulerAngles"].get<Vector3>());
        } catch (const json::exception& e) {
            ctx.Problem(at + ".localEulerAngles", e.what());
        }
        used.insert("localEulerAngles");
    }
    JsonFieldBinder binder(t, ctx, at + ":transform", std::move(used));
    go->transform()->VisitFields(binder);
}

// Fills an object its caller has already created and named, which is why "name" is accepted but
// not read here. Returns false only for structural errors in components or children; a bad tag,
// layer or active value is logged and skipped.
bool BuildObject(const json& j, GameObject* go, BuildContext& ctx, const std::string& at, std::string& error) {
    for (const auto& [key, value] : j.items()) {
        if (!kObjectKeys.contains(key)) ctx.Problem(at, "no key \"" + key + "\"");
    }
    if (auto tag = j.find("tag"); tag != j.end()) {
        if (tag->is_string()) go->SetTag(tag->get<std::string>());
        else ctx.Problem(at + ".tag", "a tag is a text");
    }
    if (auto layer = j.find("layer"); layer != j.end()) {
        // Stays -1 when the value is neither an integer nor a text, so the range check below
        // reports that case too. Valid layers are 0 to 31.
        int index = -1;
        if (layer->is_number_integer()) index = layer->get<int>();
        else if (layer->is_string()) index = LayerMask::NameToLayer(layer->get<std::string>());
        if (index < 0 || index > 31) ctx.Problem(at + ".layer", "no layer " + layer->dump());
        else go->SetLayer(index);
    }
    if (auto components = j.find("components"); components != j.end()) {
        if (!BuildComponents(*components, go, ctx, at, error)) return false;
    }
    // After the components, so a RectTransform among them receives the pose.
    if (auto t = j.find("transform"); t != j.end()) BindTransform(*t, go, ctx, at);
    if (auto children = j.find("children"); children != j.end()) {
        if (!BuildChildren(*children, go, ctx, at, error)) return false;
    }
    // Applied last, once the components and the whole subtree are in place.
    if (auto active = j.find("active"); active != j.end()) {
        if (active->is_boolean()) go->SetActive(active->get<bool>());
        else ctx.Problem(at + ".active", "expected a bool");
    }
    return true;
}

// Files being loaded right now: a prefab that refers back to itself is cut off there.
std::set<std::string>& LoadingFiles() {
    static std::set<std::string> files;
    return files;
}

// Sets one collected reference: null clears it, "prefab" takes the root of another prefab, and
// "ref" is a path below this prefab's root, with an empty path for the root itself.
void ResolveRef(const PendingRef& p, BuildContext& ctx) {
    const json& v = *p.value;
    if (v.is_null()) {
        p.slot.Set(nullptr);
        return;
    }
    if (v.is_object() && v.contains("prefab") && v["prefab"].is_string()) {
        auto other = Resources::Load<GameObject>(v["prefab"].get<std::string>());
        if (!other) return ctx.Problem(p.where, "no prefab " + Json::Describe(v["prefab"]));
        // The slot receives a bare pointer, so the owner is kept here and moves into the
        // TemplateHolder. Without it the other prefab could go away while this one still points to
        // it.
        ctx.keep.push_back(other);
        if (!p.slot.Set(other.get())) ctx.Problem(p.where, "the prefab root does not fit the field");
        return;
    }
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
        return ctx.Problem(p.where, "expected {\"ref\": path}, {\"prefab\": path} or null, got " + Json::Describe(v));
    }
    const std::string path = v["ref"].get<std::string>();
    Transform* t = path.empty() ? ctx.root->transform() : ctx.root->transform()->Find(path);
    if (!t) return ctx.Problem(p.where, "no object \"" + path + "\" in the prefab");
    GameObject* target = t->gameObject();
    // Set returns false when the type does not fit. The object itself is tried first, then its
    // components in order, and the first that fits wins.
    if (p.slot.Set(target)) return;
    for (Component* c : target->components()) {
        if (p.slot.Set(c)) return;
    }
    ctx.Problem(p.where, "\"" + path + "\" has nothing that fits the field");
}

}  // namespace

// Wraps a loader that knows only paths into a full reader. The loader gets a null path for JSON
// null, and its result then decides success.
void Prefab::RegisterPathAssetField(std::type_index type, PathAssetLoader load) {
    RegisterAssetField(type, [load](const json& j, void* dst, std::string& problem) {
        if (j.is_null()) return load(nullptr, dst);
        if (!j.is_string()) {
            problem = "expected a resource path, got " + Json::Describe(j);
            return false;
        }
        const std::string& path = j.get_ref<const std::string&>();
        if (load(&path, dst)) return true;
        problem = "no asset \"" + path + "\"";
        return false;
    });
}

// The last registration for a type wins. The built-in ones are made in the first BuildTemplate
// call.
void Prefab::RegisterAssetField(std::type_index type, AssetFieldReader reader) {
    AssetReaders()[type] = std::move(reader);
}

std::shared_ptr<GameObject> Prefab::BuildTemplate(const json& object, const std::string& where, std::string& error) {
    // Must come before any field is read, since OpaqueField looks the readers up.
    RegisterBuiltInAssetFields();
    if (!object.is_object()) {
        error = "a prefab is a JSON object";
        return nullptr;
    }
    BuildContext ctx;
    ctx.where = where;
    GameObject* root = GameObject::CreateTemplate(object.value("name", std::string("GameObject")));
    ctx.root = root;
    bool ok = false;
    try {
        ok = BuildObject(object, root, ctx, root->name(), error);
        if (ok) {
            // Runs after the whole tree exists, so a component on the root can refer to a child
            // that comes later in the file.
            for (const PendingRef& p : ctx.refs) ResolveRef(p, ctx);
        }
    } catch (const json::exception& e) {
        // Conversions outside the binder land here, such as a child whose "name" is a number; they
        // fail the whole prefab.
        error = e.what();
        ok = false;
    }
    if (!ok) {
        // No holder owns the tree yet, so a failed build has to remove it here.
        Object::DestroyImmediate(root);
        return nullptr;
    }
    auto holder = std::make_shared<TemplateHolder>();
    holder->root = root;
    holder->keep = std::move(ctx.keep);
    // The pointer aims at the root but shares the holder's count, so releasing the last copy runs
    // the TemplateHolder destructor.
    return std::shared_ptr<GameObject>(holder, root);
}

std::span<const std::string_view> AssetLoader<GameObject>::Extensions() {
    static constexpr std::string_view kExtensions[] = {".prefab.json"};
    return kExtensions;
}

std::function<bool()> AssetLoader<GameObject>::Watch(const std::shared_ptr<GameObject>& prefab) {
    // Captures a Ref and not the shared pointer, so the check does not keep the prefab alive. It
    // yields false once the object is gone.
    Ref<GameObject> root = prefab.get();
    return [root] { return static_cast<bool>(root); };
}

std::shared_ptr<GameObject> AssetLoader<GameObject>::LoadFile(const std::string& file, std::string& error) {
    std::string where = file;
    const std::string& root = Resources::rootPath();
    // Shortens the name for log texts: with root "assets", "assets/Prefabs/Ball.prefab.json"
    // becomes "Prefabs/Ball.prefab.json".
    if (where.starts_with(root + "/")) where = where.substr(root.size() + 1);
    // The insertion fails when this file is already being loaded further up the call chain. If A
    // refers to B and B to A, the inner load of A stops here and B logs the reference as missing.
    if (!LoadingFiles().insert(file).second) {
        error = "refers to itself";
        return nullptr;
    }
    std::shared_ptr<GameObject> result;
    // The JSON lives until BuildTemplate returns, which the collected references depend on.
    if (std::optional<json> j = Resources::ReadJsonFile(file, error)) result = Prefab::BuildTemplate(*j, where, error);
    // Taken out again after success or an error result, so a later load of the same file is not
    // mistaken for a cycle.
    LoadingFiles().erase(file);
    return result;
}
