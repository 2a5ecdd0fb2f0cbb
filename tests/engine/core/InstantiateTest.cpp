/*
 * Fills objects with many kinds of field, instantiates them and compares the copy with the source.
 * What gets copied is decided by VisitFields, so a member missing there keeps its initial value in
 * the clone. References are treated by target: those into the copied tree must point to the
 * matching object in the clone, others stay as they are. Awake stores a field value, which shows
 * whether it ran before or after the copying.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/EngineLoop.h"
#include "tests/engine/EngineFixture.h"

namespace {

enum class Kind { Plain = 0, Special = 7 };

// Not a component; its own VisitFields lets it be copied as an element of a vector.
struct Reward {
    std::string id;
    int count = 0;
    void VisitFields(FieldVisitor& v) {
        v.Field("id", id);
        v.Field("count", count);
    }
};

class Part : public MonoBehaviour {
public:
    int hits = 0;
    void VisitFields(FieldVisitor& v) override { v.Field("hits", hits); }
};

class Holder : public MonoBehaviour {
public:
    int number = 0;
    float radius = 0;
    std::string label;
    Vector3 offset;
    Kind kind = Kind::Plain;
    std::vector<int> steps;
    std::vector<Reward> rewards;
    Ref<Part> inside;      // points into the copied hierarchy
    Ref<GameObject> outside;  // points elsewhere
    std::vector<Ref<Part>> parts;
    // Left out of VisitFields, so a clone starts with 0 whatever the source holds.
    int notSerialised = 0;
    // Stays -1 until Awake runs. It isn't visited either, so a clone can't inherit the value from
    // its source.
    int seenInAwake = -1;

    // A new member has to be added here too if clones are to receive it.
    void VisitFields(FieldVisitor& v) override {
        v.Field("number", number);
        v.Field("radius", radius);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("kind", kind);
        v.Field("steps", steps);
        v.Field("rewards", rewards);
        v.Field("inside", inside);
        v.Field("outside", outside);
        v.Field("parts", parts);
    }

protected:
    // Would store 0 in a clone if it ran before the fields were copied.
    void Awake() override { seenInAwake = number; }
};

using InstantiateTest = EngineTest;

TEST_F(InstantiateTest, CopiesComponentsFieldsAndRemapsInternalRefs) {
    GameObject* external = GameObject::Create("external");
    GameObject* tmpl = GameObject::CreateTemplate("Ball");
    tmpl->SetTag("Ball");
    tmpl->SetLayer(11);
    GameObject* child = GameObject::Create("shadow", tmpl->transform());
    child->transform()->SetLocalPosition({0, -1, 0});
    auto* part = child->AddComponent<Part>();
    part->hits = 3;
    auto* h = tmpl->AddComponent<Holder>();
    h->number = 42;
    h->radius = 0.5f;
    h->label = "八号球";
    h->offset = {1, 2, 3};
    h->kind = Kind::Special;
    h->steps = {1, 2, 3};
    h->rewards = {{"gold", 5}, {"key", 1}};
    h->inside = part;
    h->outside = external;
    // The null entry must keep its slot, so the copied list still has two elements.
    h->parts = {part, nullptr};
    h->notSerialised = 9;
    EXPECT_EQ(h->seenInAwake, -1) << "templates never wake";

    GameObject* clone = GameObject::Instantiate(tmpl);
    ASSERT_NE(clone, nullptr);
    auto* c = clone->GetComponent<Holder>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(clone->name(), "Ball(Clone)");
    EXPECT_EQ(clone->tag(), "Ball");
    EXPECT_EQ(clone->layer(), 11);
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_EQ(c->number, 42);
    EXPECT_EQ(c->seenInAwake, 42) << "Awake runs after the fields are copied";
    EXPECT_EQ(c->radius, 0.5f);
    EXPECT_EQ(c->label, "八号球");
    EXPECT_EQ(c->offset, Vector3(1, 2, 3));
    EXPECT_EQ(c->kind, Kind::Special);
    EXPECT_EQ(c->steps, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(c->rewards.size(), 2u);
    EXPECT_EQ(c->rewards[1].id, "key");
    EXPECT_EQ(c->notSerialised, 0);

    GameObject* clonedChild = clone->transform()->Find("shadow")->gameObject();
    EXPECT_EQ(clonedChild->name(), "shadow") << "only the root gets (Clone)";
    EXPECT_EQ(clonedChild->transform()->localPosition(), Vector3(0, -1, 0));
    EXPECT_EQ(clonedChild->GetComponent<Part>()->hits, 3);
    // Compared by address: the clone must point to its own child's Part, not to the template's,
    // even though both have the same hits.
    EXPECT_EQ(c->inside.get(), clonedChild->GetComponent<Part>()) << "internal ref remapped";
    ASSERT_EQ(c->parts.size(), 2u);
    EXPECT_EQ(c->parts[0].get(), clonedChild->GetComponent<Part>());
    EXPECT_FALSE(c->parts[1]);
    EXPECT_EQ(c->outside.get(), external) << "external ref kept";
    EXPECT_EQ(h->inside.get(), part) << "original untouched";

    // Clone of a clone, under a parent.
    GameObject* parent = GameObject::Create("table");
    GameObject* again = Object::Instantiate(clone, parent->transform());
    EXPECT_EQ(again->transform()->parent(), parent->transform());
    EXPECT_EQ(again->name(), "Ball(Clone)(Clone)");
    // The chain ends at the second clone itself. Had the reference still led into the first clone,
    // the parent would be that one.
    EXPECT_EQ(again->GetComponent<Holder>()->inside->gameObject()->transform()->parent(), again->transform());
}

TEST_F(InstantiateTest, InactiveTemplateGivesInactiveClone) {
    GameObject* scenePrefab = GameObject::Create("panel");
    auto* h = scenePrefab->AddComponent<Holder>();
    // Set after AddComponent, so the source's own Awake, which ran inside that call, saw 0. The 5
    // seen later can therefore come just from the clone's Awake.
    h->number = 5;
    scenePrefab->SetActive(false);
    GameObject* clone = GameObject::Instantiate(scenePrefab);
    EXPECT_FALSE(clone->activeSelf());
    auto* c = clone->GetComponent<Holder>();
    EXPECT_EQ(c->seenInAwake, -1) << "no Awake while inactive";
    EXPECT_EQ(c->number, 5);
    // The clone took over the inactive state, and with it Awake was put off until this call.
    clone->SetActive(true);
    EXPECT_EQ(c->seenInAwake, 5);

    // Instantiating a component returns its twin in the copy.
    Part* p = GameObject::Create("p")->AddComponent<Part>();
    p->hits = 2;
    // The whole object is copied, but the result has the type of the argument, so no lookup is
    // needed.
    Part* twin = Object::Instantiate(p);
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(twin, p);
    EXPECT_EQ(twin->hits, 2);

    EXPECT_EQ(GameObject::Instantiate(nullptr), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}


}  // namespace
