/*
 * Builds small object trees and checks lookups, reparenting, layers and message delivery against
 * them. Many tests start from the same Tree, whose two objects named a1 and whose inactive branch
 * b make the search rules visible. Steps within a test build on one another, as each one moves or
 * adds something that the next check relies on. Refused operations are checked twice: the state
 * stays as it was, and an entry lands in the captured errors.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/engine/EngineFixture.h"

namespace {

class Marker : public MonoBehaviour {};
// Derived from Marker so that a search for the base type has a subclass to find.
class Special : public Marker {};

class GuideTarget : public MonoBehaviour {
public:
    int clicks = 0;
    // The return value says whether the message was answered. Unknown names go on to the base
    // class, and when no component answers, SendMessage reports a missing receiver.
    bool ReceiveMessage(std::string_view m, const MessageArg& a) override {
        if (m == "OnGuideClick") {
            ++clicks;
            return true;
        }
        return MonoBehaviour::ReceiveMessage(m, a);
    }
};

class WideTransform : public Transform {
public:
    float extra = 0;
};

using HierarchyTest = EngineTest;

// root
//   a (tag Ball)
//     a1 [Marker]
//   b (inactive, tag Ball)
//     b1 [Special]
//   c
//     a1  (same name, deeper)
struct Tree {
    // Plain pointers without ownership: Tree has no destructor, and the objects stay in the engine
    // when it goes out of scope.
    GameObject *root, *a, *a1, *b, *b1, *c, *ca1;
    Tree() {
        // The creation order matters, since new children go to the end: a, b, c is the sibling
        // order the tests start from.
        root = GameObject::Create("root");
        a = GameObject::Create("a", root->transform());
        a1 = GameObject::Create("a1", a->transform());
        b = GameObject::Create("b", root->transform());
        b1 = GameObject::Create("b1", b->transform());
        c = GameObject::Create("c", root->transform());
        ca1 = GameObject::Create("a1", c->transform());
        a->SetTag("Ball");
        b->SetTag("Ball");
        a1->AddComponent<Marker>();
        b1->AddComponent<Special>();
        b->SetActive(false);
    }
};

TEST_F(HierarchyTest, FindByNamePathAndTag) {
    Tree t;
    // A path may begin at any object, as "c/a1" does, while a leading slash ties it to a root. The
    // bare name "a1" gives the one under a, which comes before c.
    struct Case {
        const char* query;
        GameObject* expected;
    } cases[] = {
        {"root", t.root}, {"a1", t.a1}, {"b1", nullptr} /* inactive */, {"root/c/a1", t.ca1},
        {"c/a1", t.ca1},  {"/a", nullptr} /* not a root */, {"/root/a", t.a}, {"nope", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;

    EXPECT_EQ(GameObject::FindWithTag("Ball"), t.a);
    // b carries the tag too but is inactive, so it is left out.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Ball"), std::vector<GameObject*>{t.a});
    EXPECT_EQ(GameObject::FindWithTag("Hole"), nullptr);

    EXPECT_EQ(t.root->transform()->Find("c/a1"), t.ca1->transform());
    EXPECT_EQ(t.root->transform()->Find("b/b1"), t.b1->transform()) << "Transform::Find sees inactive children";
    EXPECT_EQ(t.root->transform()->Find("a1"), nullptr) << "only direct children";

    GameObject* tmpl = GameObject::CreateTemplate("hidden");
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("hidden"), nullptr) << "templates are not in the scene";
}

TEST_F(HierarchyTest, ComponentSearchInChildrenAndParents) {
    Tree t;
    EXPECT_EQ(t.root->GetComponentInChildren<Marker>(), t.a1->GetComponent<Marker>());
    EXPECT_EQ(t.root->GetComponentsInChildren<Marker>().size(), 1u) << "inactive subtree skipped";
    EXPECT_EQ(t.root->GetComponentsInChildren<Marker>(true).size(), 2u) << "Special is a Marker";
    // The starting object counts as well: b itself is inactive, so the search gives nothing even
    // though b1 below it has the component.
    EXPECT_EQ(t.b->GetComponentInChildren<Special>(), nullptr);
    EXPECT_NE(t.b->GetComponentInChildren<Special>(true), nullptr);
    EXPECT_EQ(t.a1->GetComponentInParent<Marker>(), t.a1->GetComponent<Marker>()) << "itself first";
    t.a->AddComponent<Special>();
    // The search starts at a, the parent of a1, and finds the Special just added there.
    EXPECT_EQ(t.a1->transform()->parent()->gameObject()->GetComponentInParent<Special>(), t.a->GetComponent<Special>());
    EXPECT_EQ(t.b1->GetComponentInParent<Special>(), nullptr) << "inactive objects skipped";
    EXPECT_NE(t.b1->GetComponentInParent<Special>(true), nullptr);
    // The Marker on a1 and the new Special on a; the Special on b1 is inactive.
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(HierarchyTest, SiblingOrderAndReparenting) {
    Tree t;
    Transform* r = t.root->transform();
    // Reads the children anew at each call, so one lambda shows the order after every move.
    auto names = [r] {
        std::string s;
        for (Transform* c : r->children()) s += c->name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    t.c->transform()->SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    t.c->transform()->SetSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    EXPECT_EQ(t.b->transform()->GetSiblingIndex(), 2);
    t.a->transform()->SetAsLastSibling();
    EXPECT_EQ(names(), "cba");

    r->SetLocalPosition({10, 0, 0});
    // A quarter turn about y takes the child's local z axis to world x, so (0, 0, 1) under a
    // parent at x = 10 ends up at x = 11.
    r->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    t.a->transform()->SetLocalPosition({0, 0, 1});
    const Vector3 world = t.a->transform()->position();
    EXPECT_NEAR(world.x, 11.0f, 1e-4f);
    t.a->transform()->SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(t.a->transform()->position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(t.a->transform()->eulerAngles().y, 90.0f, 1e-2f);
    // The 11 was a world coordinate while a had no parent. It now stays as the local one, so the
    // object moves in the world.
    t.a->transform()->SetParent(r, false);  // keeps its local values
    EXPECT_NEAR(t.a->transform()->localPosition().x, 11.0f, 1e-4f);

    // a is below root again, so a1 is a descendant of root and can't become its parent.
    t.root->transform()->SetParent(t.a1->transform());
    EXPECT_EQ(t.root->transform()->parent(), nullptr) << "no cycles";
    EXPECT_EQ(errors.size(), 1u);

    // Reparenting under an inactive parent deactivates.
    t.a->transform()->SetParent(t.b->transform());
    EXPECT_FALSE(t.a1->activeInHierarchy());
}

TEST_F(HierarchyTest, LayersAndTagsByName) {
    struct Case {
        const char* name;
        int layer;
    } cases[] = {{"Default", 0}, {"UI", 5}, {"Cushion", 8}, {"Hole", 9}, {"Wall", 10},
                 {"Ball", 11},   {"PoolCue", 12}, {"UnderTable", 13}, {"Nope", -1}, {"", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        if (c.layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        }
    }
    // The unknown name adds no bit: 2048 for layer 11 and 256 for layer 8 make 2304.
    EXPECT_EQ(LayerMask::GetMask({"Ball", "Cushion", "Nope"}), (1 << 11) | (1 << 8));
    GameObject* go = GameObject::Create("x");
    EXPECT_EQ(go->tag(), "Untagged");
    go->SetLayer(LayerMask::NameToLayer("Ball"));
    EXPECT_EQ(go->layer(), 11);
    go->SetLayer(40);
    EXPECT_EQ(go->layer(), 11) << "out of range refused";
}

TEST_F(HierarchyTest, SendMessageReachesEveryAnsweringComponent) {
    GameObject* go = GameObject::Create("button");
    auto* first = go->AddComponent<GuideTarget>();
    go->AddComponent<Marker>();
    auto* second = go->AddComponent<GuideTarget>();
    // The Marker between the two targets doesn't answer, and delivery doesn't stop at the first
    // component that does.
    go->SendMessage("OnGuideClick");
    EXPECT_EQ(first->clicks, 1);
    EXPECT_EQ(second->clicks, 1);
    EXPECT_TRUE(errors.empty());

    go->SendMessage("OnSomethingElse");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "SendMessage OnSomethingElse has no receiver!");
    go->SendMessage("OnSomethingElse", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(errors.size(), 1u);

    go->SetActive(false);
    go->SendMessage("OnGuideClick");
    EXPECT_EQ(first->clicks, 1) << "inactive objects receive nothing";
}

TEST_F(HierarchyTest, TransformSubclassReplacesThePlainTransform) {
    Tree t;
    t.a->transform()->SetLocalPosition({1, 2, 3});
    Ref<Transform> old = t.a->transform();
    // An object has exactly one transform, so adding a subclass swaps it in. Local position,
    // parent, sibling index and children have to move over, and handles to the old transform turn
    // null.
    auto* wide = t.a->AddComponent<WideTransform>();
    EXPECT_EQ(t.a->transform(), wide);
    EXPECT_FALSE(old);
    EXPECT_EQ(wide->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(wide->parent(), t.root->transform());
    EXPECT_EQ(t.root->transform()->GetChild(0), wide);
    EXPECT_EQ(t.a1->transform()->parent(), wide);
    EXPECT_EQ(t.a->components().size(), 1u);
}

}  // namespace
