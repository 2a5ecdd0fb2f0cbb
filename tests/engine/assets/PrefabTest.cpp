/*
 * Writes prefab, scene and asset files into a scratch resource folder and loads them through
 * Resources, checking the objects that come out. A prefab file becomes an inactive template held
 * by the resource cache; Instantiate copies it into a running clone whose internal references
 * point into the clone. PrefabProbe carries the fields under test and counts its Awake calls,
 * which tells templates from live objects. Further tests cover how faults in a file are reported,
 * when templates and their assets are released, and scenes loaded through SceneManager.
 */
#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/ScratchResourceFolder.h"

namespace {

// Has no name table, so files can give it only as a number; "Striped" is an error.
enum class Shade { Plain = 0, Striped = 3 };
// An enum with names, as the game's NAMED_ENUM declares them.
enum class Hole { Normal = 0, Black = 1 };
// The argument is never read; its type alone selects the table for Hole. The table is static
// because a reference to it is returned.
const FieldVisitor::EnumNames& EnumTable(Hole) {
    static const FieldVisitor::EnumNames names{{0, "Normal"}, {1, "Black"}};
    return names;
}

// A plain struct nested in a component: having VisitFields is enough for it to be read as a JSON
// object, alone or as a list element.
struct Spin {
    float speed = 0;
    Vector3 axis;
    void VisitFields(FieldVisitor& v) {
        v.Field("speed", speed);
        v.Field("axis", axis);
    }
};

// The initial values matter as much as the types, because the tests for bad fields check that a
// rejected value leaves them as they were.
class PrefabProbe : public MonoBehaviour {
public:
    int count = 0;
    float radius = 0;
    double weight = 0;
    bool flag = false;
    std::string label = "default";
    Vector2 size;
    Vector3 offset;
    Vector4 margins;
    Quaternion turn;
    Color tint;
    Rect area;
    Shade shade = Shade::Plain;
    Hole hole = Hole::Normal;
    std::vector<Hole> holes;
    std::vector<int> steps;
    std::vector<std::string> names;
    std::vector<Vector3> points;
    std::vector<Spin> spins;
    Spin spin;
    // Ref does not keep its target alive and reads as null once the object is destroyed. The
    // shared_ptr fields further down are holders: an asset they point to stays loaded.
    Ref<GameObject> target;
    Ref<PrefabProbe> peer;
    Ref<Transform> anchor;
    Ref<GameObject> otherPrefab;
    std::vector<Ref<GameObject>> marks;
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<Sprite> atlasIcon;
    std::shared_ptr<Material> material;
    std::shared_ptr<TextAsset> notes;
    std::shared_ptr<GameObject> spawn;
    int awakes = 0;
    // Starts at -1 so that "Awake has not run" differs from "Awake ran while count was still 0".
    int countInAwake = -1;

    // The strings are the keys used in prefab files. A key that is not visited here is reported as
    // an unknown field, so a new member must be added to this list before a file can set it.
    void VisitFields(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("radius", radius);
        v.Field("weight", weight);
        v.Field("flag", flag);
        v.Field("label", label);
        v.Field("size", size);
        v.Field("offset", offset);
        v.Field("margins", margins);
        v.Field("turn", turn);
        v.Field("tint", tint);
        v.Field("area", area);
        v.Field("shade", shade);
        v.Field("hole", hole);
        v.Field("holes", holes);
        v.Field("steps", steps);
        v.Field("names", names);
        v.Field("points", points);
        v.Field("spins", spins);
        v.Field("spin", spin);
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("anchor", anchor);
        v.Field("otherPrefab", otherPrefab);
        v.Field("marks", marks);
        v.Field("icon", icon);
        v.Field("atlasIcon", atlasIcon);
        v.Field("material", material);
        v.Field("notes", notes);
        v.Field("spawn", spawn);
    }

protected:
    void Awake() override {
        ++awakes;
        countInAwake = count;
    }
};
// Lets files name the component in "type". An unregistered type makes the whole prefab fail to
// load.
REGISTER_COMPONENT(PrefabProbe);

class PrefabTest : public EngineTest {
protected:
    // The base set-up comes first because it resets the engine. The files written here are those
    // that the probe's asset fields refer to; the atlas entry "gold" points at the same sprite
    // file as "icon".
    void SetUp() override {
        EngineTest::SetUp();
        res.WritePng("Sprites/Icon.png", 4, 4, {255, 0, 0, 255}, {255, 0, 0, 255});
        res.Write("Sprites/Items.atlas.json", R"({"sprites": {"gold": {"sprite": "Sprites/Icon"}}})");
        res.Write("Materials/Glow.mat.json", R"({"floats": {"_Alpha": 0.5}})");
        res.Write("Notes/Hint.txt", "hint");
        res.Write("Balls/Ball.prefab.json", R"({"tag": "Ball", "layer": "Ball"})");
    }
    void TearDown() override {
        // Drops cached assets that nothing holds any more, so they are not carried over into the
        // next test, which writes the same paths again.
        Resources::UnloadUnusedAssets();
        EngineTest::TearDown();
    }
    std::shared_ptr<GameObject> Load(const std::string& path) { return Resources::Load<GameObject>(path); }
    ScratchResourceFolder res;
};

// Mixes the accepted spellings on purpose: vectors as arrays and as objects, enums and layers by
// number and by name, and a null inside a list of references. Pocket sits under an inactive parent
// and has a disabled probe of its own.
const char* kTable = R"({
  "name": "ignored: the root is named after its file",
  "tag": "Wall", "layer": 10,
  "transform": {"localPosition": [1, 0, 2], "localEulerAngles": [0, 90, 0], "localScale": [2, 2, 2]},
  "components": [{"type": "PrefabProbe", "fields": {
      "count": 7, "radius": 0.043, "weight": 1.23456789125e8, "flag": true, "label": "球桌",
      "size": [3, 4], "offset": {"x": 1, "y": 2, "z": 3}, "margins": [1, 2, 3, 4], "turn": [0, 0, 0, 1],
      "tint": "#FF8000", "area": [0, 0, 10, 5], "shade": 3, "hole": "Black", "holes": [1, "Normal"],
      "steps": [1, 2, 3], "names": ["a", "b"], "points": [[0, 0, 1], {"x": 2}],
      "spins": [{"speed": 1}, {"speed": 2, "axis": [0, 1, 0]}], "spin": {"speed": 5},
      "target": {"ref": "Rail/Pocket"}, "peer": {"ref": "Rail/Pocket"}, "anchor": {"ref": ""},
      "otherPrefab": {"prefab": "Balls/Ball"}, "marks": [{"ref": "Rail"}, null],
      "icon": "Sprites/Icon", "atlasIcon": {"atlas": "Sprites/Items", "sprite": "gold"},
      "material": "Materials/Glow", "notes": "Notes/Hint", "spawn": "Balls/Ball"}}],
  "children": [
    {"name": "Rail", "active": false, "children": [
      {"name": "Pocket", "tag": "Hole", "layer": "Hole",
       "components": [{"type": "PrefabProbe", "enabled": false, "fields": {"count": 1}}]}]}
  ]})";

TEST_F(PrefabTest, BuildsATemplateWithEveryFieldKind) {
    res.Write("Tables/Table.prefab.json", kTable);
    auto table = Load("Tables/Table");
    ASSERT_TRUE(table);
    // The message after << is only evaluated when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(table->name(), "Table");
    EXPECT_EQ(table->tag(), "Wall");
    EXPECT_EQ(table->layer(), 10);
    EXPECT_FALSE(table->activeInHierarchy()) << "templates never run";
    EXPECT_EQ(table->transform()->localPosition(), Vector3(1, 0, 2));
    // Needs a tolerance because the angle is kept as a rotation and converted back.
    EXPECT_NEAR(table->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(table->transform()->localScale(), Vector3(2, 2, 2));

    auto* p = table->GetComponent<PrefabProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->awakes, 0);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->radius, 0.043f);
    // Floats of this size are 8 apart, so passing through one would give 123456792.
    EXPECT_EQ(p->weight, 123456789.125) << "a double: a float would round it";
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "球桌");
    EXPECT_EQ(p->size, Vector2(3, 4));
    EXPECT_EQ(p->offset, Vector3(1, 2, 3));
    EXPECT_EQ(p->margins, Vector4(1, 2, 3, 4));
    EXPECT_EQ(Color32(p->tint), Color32(255, 128, 0, 255));
    EXPECT_EQ(p->area, Rect(0, 0, 10, 5));
    EXPECT_EQ(p->shade, Shade::Striped);
    EXPECT_EQ(p->hole, Hole::Black);
    // Numbers and names may be mixed in one list: 1 is Black and "Normal" is 0.
    EXPECT_EQ(p->holes, (std::vector<Hole>{Hole::Black, Hole::Normal}));
    EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->points, (std::vector<Vector3>{{0, 0, 1}, {2, 0, 0}}));
    ASSERT_EQ(p->spins.size(), 2u);
    EXPECT_EQ(p->spins[1].axis, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(p->spin.speed, 5.0f);

    // The path starts below the root, and the lookup goes through Rail although it is inactive.
    GameObject* pocket = table->transform()->Find("Rail/Pocket")->gameObject();
    EXPECT_EQ(pocket->tag(), "Hole");
    EXPECT_EQ(pocket->layer(), LayerMask::NameToLayer("Hole"));
    EXPECT_FALSE(pocket->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(pocket->GetComponent<PrefabProbe>()->enabled());
    // A reference inside the file resolves to the template's own object, not to a copy.
    EXPECT_EQ(p->target.get(), pocket);
    EXPECT_EQ(p->peer.get(), pocket->GetComponent<PrefabProbe>()) << "a component ref picks the fitting component";
    EXPECT_EQ(p->anchor.get(), table->transform());
    // "prefab" instead of "ref" leads to another file, and the result is the very template that
    // Load returns.
    EXPECT_EQ(p->otherPrefab.get(), Load("Balls/Ball").get());
    // The null entry keeps its place as an empty reference, so the positions in the list match the
    // file.
    ASSERT_EQ(p->marks.size(), 2u);
    EXPECT_EQ(p->marks[0].get(), pocket->transform()->parent()->gameObject());
    EXPECT_EQ(p->marks[1].get(), nullptr);

    EXPECT_EQ(p->icon, Resources::Load<Sprite>("Sprites/Icon"));
    // Pointer equality: going through the atlas gives the one cached sprite, not a second copy of
    // its image.
    EXPECT_EQ(p->atlasIcon, p->icon);
    EXPECT_FLOAT_EQ(p->material->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(p->notes->text(), "hint");
    EXPECT_EQ(p->spawn, Load("Balls/Ball"));
    EXPECT_EQ(Load("Tables/Table"), table) << "cached";
}

TEST_F(PrefabTest, ClonesRunAndRemapRefsIntoTheClone) {
    res.Write("Tables/Table.prefab.json", kTable);
    auto table = Load("Tables/Table");
    ASSERT_TRUE(table);
    GameObject* clone = GameObject::Instantiate(table.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->activeInHierarchy());
    auto* p = clone->GetComponent<PrefabProbe>();
    // Awake has already run when Instantiate returns; no frame has to pass.
    EXPECT_EQ(p->awakes, 1);
    EXPECT_EQ(p->countInAwake, 7) << "fields are in place before Awake";
    EXPECT_EQ(p->hole, Hole::Black);
    GameObject* pocket = clone->transform()->Find("Rail/Pocket")->gameObject();
    // The clone's reference now leads to the clone's own Pocket. If it still led to the
    // template's, changes made through it would reach an object that never runs.
    EXPECT_EQ(p->target.get(), pocket);
    EXPECT_EQ(p->anchor.get(), clone->transform());
    EXPECT_EQ(p->otherPrefab.get(), Load("Balls/Ball").get()) << "refs outside the prefab stay";
    EXPECT_EQ(pocket->GetComponent<PrefabProbe>()->awakes, 0) << "under an inactive parent";
    // Assets are shared between template and clone, not duplicated.
    EXPECT_EQ(p->icon, table->GetComponent<PrefabProbe>()->icon);
}

TEST_F(PrefabTest, FieldProblemsAreLoggedAndTheRestLoads) {
    struct Case {
        const char* name;
        const char* fields;  // inside the probe's "fields"
        // True if the bad field kept its default. Where the row also holds a valid field, such as
        // radius 2 beside the wrong count, that one must have loaded.
        std::function<bool(const PrefabProbe&)> keptDefault;
    };
    const Case cases[] = {
        {"wrong type", R"({"count": "seven", "radius": 2})", [](auto& p) { return p.count == 0 && p.radius == 2; }},
        {"unknown field", R"({"cuont": 3})", [](auto& p) { return p.count == 0; }},
        {"unknown enum name", R"({"hole": "Purple"})", [](auto& p) { return p.hole == Hole::Normal; }},
        {"enum name without a name table", R"({"shade": "Striped"})", [](auto& p) { return p.shade == Shade::Plain; }},
        {"vector of wrong size", R"({"offset": [1, 2, 3, 4]})", [](auto& p) { return p.offset == Vector3(); }},
        {"array where a value belongs", R"({"steps": 4})", [](auto& p) { return p.steps.empty(); }},
        {"unknown nested field", R"({"spin": {"speed": 2, "spede": 1}})", [](auto& p) { return p.spin.speed == 2; }},
        {"missing sprite", R"({"icon": "Sprites/None"})", [](auto& p) { return !p.icon; }},
        {"atlas without that sprite", R"({"atlasIcon": {"atlas": "Sprites/Items", "sprite": "none"}})",
         [](auto& p) { return !p.atlasIcon; }},
        {"asset of wrong shape", R"({"material": 5})", [](auto& p) { return !p.material; }},
        {"ref to no object", R"({"target": {"ref": "Nowhere"}})", [](auto& p) { return !p.target; }},
        {"ref of wrong shape", R"({"target": "Rail"})", [](auto& p) { return !p.target; }},
        {"ref with no fitting component", R"({"peer": {"ref": "Rail"}})", [](auto& p) { return !p.peer; }},
        {"ref to a missing prefab", R"({"otherPrefab": {"prefab": "Balls/None"}})", [](auto& p) { return !p.otherPrefab; }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own path because a loaded prefab is cached: a second Load of the same
        // path would return the previous case's template.
        const std::string path = "Cases/P" + std::to_string(n++);
        // Every case has a child Rail without a probe. This lets "ref with no fitting component"
        // fail for lack of the component and not because the object is missing.
        res.Write(path + ".prefab.json", std::string(R"({"children": [{"name": "Rail"}], "components": [{"type": "PrefabProbe", "fields": )") +
                                             c.fields + "}]}");
        errors.clear();
        auto prefab = Load(path);
        ASSERT_TRUE(prefab);
        // Exactly one entry, so a fault is neither silent nor the cause of further messages about
        // fields that are fine.
        EXPECT_EQ(errors.size(), 1u);
        // The message has to contain the prefab's path, or whoever reads the log could not tell
        // which file to mend.
        EXPECT_NE(errors.empty() ? std::string::npos : errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_TRUE(c.keptDefault(*prefab->GetComponent<PrefabProbe>()));
    }
}

// Unlike a bad field value, a fault in the file's structure or component types fails the whole
// load.
TEST_F(PrefabTest, BrokenPrefabsYieldNull) {
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {
        {"not JSON", R"({"components": [)"},
        {"not an object", R"([1, 2])"},
        {"unknown component type", R"({"components": [{"type": "NoSuchComponent"}]})"},
        {"component without type", R"({"components": [{"fields": {}}]})"},
        {"children not a list", R"({"children": {"name": "x"}})"},
        {"child not an object", R"({"children": ["x"]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path can be written again for each case because a failed load leaves nothing in
        // the cache; the valid file at the end of the test loads from it too.
        res.Write("Cases/Self.prefab.json", c.json);
        errors.clear();
        EXPECT_FALSE(Load("Cases/Self"));
        EXPECT_FALSE(errors.empty());
        // No object named "GameObject" may be left behind by a build that was given up.
        EXPECT_TRUE(GameObject::Find("GameObject") == nullptr);
    }
    EXPECT_FALSE(Load("Cases/Missing"));

    // A prefab naming itself is cut off at the second level instead of recursing forever.
    res.Write("Cases/Self.prefab.json", R"({"components": [{"type": "PrefabProbe", "fields": {"spawn": "Cases/Self"}}]})");
    errors.clear();
    auto self = Load("Cases/Self");
    ASSERT_TRUE(self);
    // Only the inner load is refused. The outer prefab is complete apart from this empty field,
    // and the log says why.
    EXPECT_FALSE(self->GetComponent<PrefabProbe>()->spawn);
    EXPECT_FALSE(errors.empty());
}

TEST_F(PrefabTest, UnloadedTemplatesGoAtTheEndOfTheFrame) {
    res.Write("Tables/Table.prefab.json", kTable);
    // Declared outside the block so they outlive the shared_ptr inside it. Being Refs, they watch
    // the objects without holding them, which leaves the cache as the template's only holder.
    Ref<GameObject> handle, clone;
    {
        auto table = Load("Tables/Table");
        handle = table.get();
        clone = GameObject::Instantiate(table.get());
    }
    // Removes the template from the cache, but its destruction waits for the end of the frame,
    // which the Step below brings about.
    EXPECT_GE(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(handle) << "raw pointers stay valid until the frame ends";
    EngineLoop::Step(0.02f);
    EXPECT_FALSE(handle);
    ASSERT_TRUE(clone) << "clones do not depend on their template";
    ASSERT_TRUE(clone->GetComponent<PrefabProbe>()->icon);
    // The clone's own shared_ptr keeps the sprite loaded, pixels included, after the template that
    // brought it in has gone.
    EXPECT_NE(clone->GetComponent<PrefabProbe>()->icon->surface(), nullptr);

    Object::Destroy(clone.get());
    // Destroy is deferred as well. Without this frame the clone would still hold its assets and
    // the unload below could not release them.
    EngineLoop::Step(0.02f);
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::cachedCount(), 0) << "the assets went with their last holders";
}

TEST_F(PrefabTest, TemplatesDestroyedBehindTheCacheAreLoadedAgain) {
    auto ball = Load("Balls/Ball");
    Ref<GameObject> first = ball.get();
    // The shared_ptr in ball is still held at this point, so the cache can't judge by holders
    // alone; it has to notice that the object itself was destroyed and read the file again.
    EngineLoop::Reset();  // destroys every object, templates included
    EXPECT_FALSE(first);
    auto again = Load("Balls/Ball");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->tag(), "Ball");
    EXPECT_NE(GameObject::Instantiate(again.get()), nullptr);
}

TEST_F(PrefabTest, SceneAssetsLoadThroughTheSceneManagerWithRefsAcrossRoots) {
    // In a scene a reference path begins with the name of a root, here "Board/Slot", while in a
    // prefab it begins below the single root. Manager comes before Board, so its reference points
    // to a root listed later in the file.
    res.Write("Scenes/Lobby.scene.json", R"({"roots": [
        {"name": "Manager", "components": [{"type": "PrefabProbe", "fields": {"count": 2, "target": {"ref": "Board/Slot"}}}]},
        {"name": "Board", "transform": {"localPosition": [5, 0, 0]}, "children": [{"name": "Slot"}]}]})");
    // Connects scene files to SceneManager, so that "Lobby" is found as Scenes/Lobby.scene.json.
    SceneAsset::Install();
    ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The roots are there as soon as LoadScene returns, in the order of the file and with no frame
    // in between.
    const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Manager");
    EXPECT_EQ(roots[1]->name(), "Board");
    EXPECT_EQ(roots[1]->transform()->position(), Vector3(5, 0, 0));
    auto* probe = roots[0]->GetComponent<PrefabProbe>();
    // The probe has woken exactly once, so these are live objects and not the scene's template.
    EXPECT_EQ(probe->awakes, 1);
    EXPECT_EQ(probe->target.get(), roots[1]->transform()->Find("Slot")->gameObject());

    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
}

TEST_F(PrefabTest, SceneAssetsOutliveAnEngineReset) {
    res.Write("Scenes/Lobby.scene.json", R"({"roots": [{"name": "Board", "children": [{"name": "Slot"}]}]})");
    SceneAsset::Install();
    ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
    EngineLoop::Reset();  // the scene's template goes with every other object
    SceneAsset::Install();
    // The second load must build a new template from the file, since the first one was destroyed
    // by the reset.
    ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
    const std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    // Looking for the child shows that the whole tree came back, not just the root.
    EXPECT_NE(roots[0]->transform()->Find("Slot"), nullptr);
}

}  // namespace
