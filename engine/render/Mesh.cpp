/*
 * Builds, checks, hashes and converts triangle meshes. Text from a file or a string is parsed to
 * JSON and ends up in FromJson, which fills the arrays, validates them together and computes
 * normals if none were given. ToJson goes the other way, with helpers that pick numbers which
 * survive the trip. Loading failures are logged and give null.
 */
#include "engine/render/Mesh.h"

#include <charconv>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/math/Hash64.h"
#include "engine/storage/Json.h"

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

void Mesh::RecalculateNormals() {
    // Zeroing first matters because the loop below accumulates; a vertex used by no triangle keeps
    // this zero sum.
    normals.assign(vertices.size(), Vector3::zero);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || (size_t)a >= vertices.size() || (size_t)b >= vertices.size() ||
            (size_t)c >= vertices.size())
            continue;
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points outwards.
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is as long as twice the triangle's area, so larger faces pull a shared
        // normal harder. For (0,0,0), (0,1,0), (1,0,0) it is (0,0,-1), towards a viewer on the -Z
        // side.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
}

bool Mesh::IsValid() const {
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || (size_t)i >= vertices.size()) return false;
    // Optional arrays are all or nothing: either empty or one entry for each vertex, since they
    // share the vertex index.
    if (!normals.empty() && normals.size() != vertices.size()) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    return true;
}

uint64_t Mesh::ContentHash() const {
    Hash64 h;
    // The name is not hashed, so renaming a mesh leaves its hash as it was.
    h.Add(vertices);
    h.Add(normals);
    h.Add(uv);
    h.Add(colors);
    h.Add(triangles);
    return h.value();
}

namespace {

bool ReadFloats(const nlohmann::json& item, float* out, size_t count) {
    // Extra elements are accepted and ignored. On failure `out` may already be partly written, so
    // callers must drop it.
    if (!item.is_array() || item.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!item[i].is_number()) return false;
        out[i] = item[i].get<float>();
    }
    return true;
}

nlohmann::json Number(float f) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    // Going through the shortest text gives a double that prints briefly: 0.1f is stored as 0.1,
    // where widening it directly would give 0.10000000149011612.
    return std::stod(std::string(buf, end));
}

nlohmann::json Numbers(std::initializer_list<float> fs) {
    nlohmann::json a = nlohmann::json::array();
    for (float f : fs) a.push_back(Number(f));
    return a;
}

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Reading normalises normals, which can swap two neighbouring floats back and forth; then the
// other one of the pair is written, so a mesh read and written again stays as it is.
Vector3 NormalToWrite(Vector3 n) {
    // A normal that normalising leaves alone can be written directly, because the reader will get
    // the same bits back.
    if (Same(n.normalized(), n)) return n;
    const Vector3 m = n.normalized();
    // The neighbour is written only if normalising it lands exactly on n; otherwise n itself goes
    // out.
    return Same(m.normalized(), n) ? m : n;
}

}  // namespace

nlohmann::json Mesh::ToJson() const {
    nlohmann::json j;
    j["name"] = name;
    nlohmann::json v = nlohmann::json::array(), n = nlohmann::json::array(), t = nlohmann::json::array(),
                   c = nlohmann::json::array();
    for (Vector3 p : vertices) v.push_back(Numbers({p.x, p.y, p.z}));
    for (Vector3 p : normals) {
        p = NormalToWrite(p);
        n.push_back(Numbers({p.x, p.y, p.z}));
    }
    for (Vector2 p : uv) t.push_back(Numbers({p.x, p.y}));
    for (Color k : colors) c.push_back(Numbers({k.r, k.g, k.b, k.a}));
    j["vertices"] = v;
    j["triangles"] = triangles;
    if (!normals.empty()) j["normals"] = n;
    if (!uv.empty()) j["uv"] = t;
    if (!colors.empty()) j["colors"] = c;
    return j;
}

std::shared_ptr<Mesh> Mesh::FromJson(const nlohmann::json& j) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Mesh> {
        Debug::LogError("mesh data rejected: " + why);
        return nullptr;
    };
    if (!j.is_object()) return fail("not an object");
    // The mesh is filled locally and handed out only at the end, so a failure part way through
    // releases it and callers never see half a mesh.
    auto mesh = std::make_shared<Mesh>();
    if (j.contains("name") && j["name"].is_string()) mesh->name = j["name"].get<std::string>();
    if (!j.contains("vertices") || !j["vertices"].is_array()) return fail("no vertices");
    if (!j.contains("triangles") || !j["triangles"].is_array()) return fail("no triangles");
    for (const auto& v : j["vertices"]) {
        float f[3];
        if (!ReadFloats(v, f, 3)) return fail("bad vertex");
        mesh->vertices.emplace_back(f[0], f[1], f[2]);
    }
    for (const auto& i : j["triangles"]) {
        // A whole number written as a float, such as 2.0, is rejected too.
        if (!i.is_number_integer()) return fail("bad triangle index");
        mesh->triangles.push_back(i.get<int>());
    }
    if (j.contains("normals")) {
        for (const auto& v : j["normals"]) {
            float f[3];
            if (!ReadFloats(v, f, 3)) return fail("bad normal");
            mesh->normals.push_back(Vector3(f[0], f[1], f[2]).normalized());
        }
    }
    if (j.contains("uv")) {
        for (const auto& v : j["uv"]) {
            float f[2];
            if (!ReadFloats(v, f, 2)) return fail("bad uv");
            mesh->uv.emplace_back(f[0], f[1]);
        }
    }
    if (j.contains("colors")) {
        for (const auto& v : j["colors"]) {
            // Only three components are required; alpha stays 1 unless a numeric fourth one
            // follows.
            float f[4] = {1, 1, 1, 1};
            if (!ReadFloats(v, f, 3)) return fail("bad colour");
            if (v.size() >= 4 && v[3].is_number()) f[3] = v[3].get<float>();
            mesh->colors.emplace_back(f[0], f[1], f[2], f[3]);
        }
    }
    // This has to wait until all arrays are read, as it compares their sizes. With 4 vertices, an
    // index of 4 is refused.
    if (!mesh->IsValid()) return fail("indices or array sizes do not match the vertices");
    // An empty "normals" array counts as missing and is computed as well.
    if (mesh->normals.empty()) mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::FromJsonText(const std::string& text) {
    std::string error;
    std::optional<nlohmann::json> j = Json::Parse(text, &error);
    if (!j) {
        Debug::LogError("mesh data rejected: " + error);
        return nullptr;
    }
    return FromJson(*j);
}

std::shared_ptr<Mesh> Mesh::LoadJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("mesh file not found: " + path);
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return FromJsonText(ss.str());
}
