/*
 * Holds the table's markers and line objects and turns the markers into triangles for point tests
 * and random spots. ReadVertices collects the markers, and SpliceTriangles feeds their positions
 * to the inherited Splice. Initialize and InitializeAsync both attach the lines and then call
 * InitTriangles, which fills the triangles and areas the queries read. Before that, ContainPoint
 * answers false and GetRandomInsidePos returns nothing.
 */
#include "physics/table/Table.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/log/Debug.h"
#include "framework/extensions/SystemExten.h"

namespace Billiard {

REGISTER_COMPONENT(Table);

namespace {

// The unsigned char parameter matters: isdigit is undefined for negative values, which a plain
// char can hold. An empty name is no number.
bool IsNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Numbered markers sort by number ("2" before "10"), so islands of ten or more corners keep their
// order; other names sort as text.
bool MarkerNameLess(const std::string& a, const std::string& b) {
    // With equal lengths, text order is already number order ("10" before "12"). Leading zeros
    // count as length, so "007" sorts after "10".
    if (IsNumber(a) && IsNumber(b) && a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// With reuse, a line already present is kept and the template serves only as a fallback; without
// it the template is copied even if a line exists. With no source the result is null. The line
// stays hidden until it is drawn.
Ref<GameObject> AttachLine(Ref<GameObject> present, const Ref<GameObject>& lineTemplate, bool reuse, Transform* table) {
    GameObject* line = reuse ? present.get() : nullptr;
    if (!line && lineTemplate) line = GameObject::Instantiate(lineTemplate.get(), table);
    if (!line) return nullptr;
    line->transform()->SetParent(table);
    line->SetActive(false);
    return line;
}

}  // namespace

// One set shared by all tables, created on the first call.
Table::LineTemplates& Table::lineTemplates() {
    static LineTemplates templates;
    return templates;
}

void Table::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("cushion", cushion);
    v.Field("whiteLine", whiteLine);
    v.Field("ballLine", ballLine);
    v.Field("holeTrans", holeTrans);
    v.Field("verts", verts);
    v.Field("holeVerts", holeVerts);
    v.Field("tableUtil", tableUtil);
    v.Field("preAngleToHole", preAngleToHole);
    v.Field("init", init);
}

void Table::OnStart() {
    cushion = GetComponentInChildren<Cushion>(true);
    if (cushion) {
        Vector3 p = cushion->transform()->localPosition();
        p.y = -0.001f;  // just below the cloth
        cushion->transform()->SetLocalPosition(p);
    }
    tableUtil = GetComponent<TableUtil>();
    if (tableUtil) tableUtil->Init();
}

void Table::AttachLines(bool reuse) {
    ballLine = AttachLine(ballLine, lineTemplates().ballLine, reuse, transform());
    Debug::Log("BallLine Loaded");
    whiteLine = AttachLine(whiteLine, lineTemplates().whiteLine, reuse, transform());
    Debug::Log("WhiteLine Loaded");
}

void Table::Initialize() {
    AttachLines(true);
    InitTriangles();
    Debug::Log("Table Initialized");
}

// Runs the same steps within the call, but makes new line objects instead of keeping the present
// ones.
void Table::InitializeAsync() {
    AttachLines(false);
    InitTriangles();
    Debug::Log("Table Initialized");
}

void Table::InitTriangles() {
    triangles = SpliceTriangles();
    // triagleAreas[i] must belong to triangle i, since GetRandomInsidePos uses an index drawn from
    // the areas to pick the triangle; rebuild both together.
    triagleAreas.clear();
    for (const Triangle& t : *triangles) triagleAreas.push_back(t.GetArea());
}

std::optional<Vector3> Table::GetRandomInsidePos() const {
    if (!triangles) return std::nullopt;
    const int i = SystemExten::GetRandmIndexAsWeightArray(triagleAreas);
    // Also covers a table whose triangulation came out empty.
    if (i < 0 || static_cast<size_t>(i) >= triangles->size()) return std::nullopt;
    return (*triangles)[static_cast<size_t>(i)].GetRandomInsidePos();
}

bool Table::ContainPoint(Vector3 p) {
    if (!triangles) return false;
    return std::any_of(triangles->begin(), triangles->end(), [&](const Triangle& t) { return t.ContainPoint(p); });
}

float Table::GetFriction() const { return cushion ? cushion->friction : 0.0f; }

// Changes the scene as well as reading it: outline markers are renamed "1", "2", ... in list order
// and moved to Y = 0. A null outline marker abandons the whole result, though those before it are
// already changed, while a null island marker is just left out. The lists are cleared first
// because an early return never reaches Splice.
std::vector<Triangle> Table::SpliceTriangles() {
    leftVerts.clear();
    spliteTrianges.clear();
    if (verts.size() <= 3) return {};
    std::vector<Vector3> outline;
    for (size_t i = 0; i < verts.size(); ++i) {
        Transform* v = verts[i].get();
        if (!v) return {};
        v->gameObject()->SetName(std::to_string(i + 1));
        Vector3 p = v->position();
        p.y = 0.0f;
        v->SetPosition(p);
        outline.push_back(p);
    }
    std::vector<Vector3> island;
    for (const Ref<Transform>& h : holeVerts) {
        if (h) island.push_back(h->position());
    }
    return Splice(outline, island);
}

void Table::ReadVertices() {
    const auto flatten = [](Transform* t) {
        Vector3 p = t->position();
        p.y = 0.0f;
        t->SetPosition(p);
    };
    verts.clear();
    const int count = transform()->childCount();
    // A gap in the numbering is skipped: children "1", "2", "4" and one other make the count 4,
    // and three markers are found.
    for (int i = 1; i <= count; ++i) {
        if (Transform* child = transform()->Find(std::to_string(i))) {
            flatten(child);
            verts.emplace_back(child);
        }
    }
    if (!holeTrans) return;
    // Sorting a copy of the list leaves the order of the children in the scene alone.
    std::vector<Transform*> island(holeTrans->children().begin(), holeTrans->children().end());
    for (Transform* t : island) flatten(t);
    std::stable_sort(island.begin(), island.end(), [](const Transform* a, const Transform* b) {
        return MarkerNameLess(a->gameObject()->name(), b->gameObject()->name());
    });
    holeVerts.assign(island.begin(), island.end());
}

}  // namespace Billiard
