// The table authoring tool.
//
//   tabletool textures --out DIR            paint the table textures (run by the build)
//   tabletool preview DESIGN.json OUT.png   build a table from its design and draw it
#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/EngineLoop.h"
#include "physics/table/Table.h"
#include "tools/tabletool/TableBuilder.h"
#include "tools/tabletool/TableRender.h"
#include "tools/tabletool/TableTextures.h"

namespace {

int Usage() {
    std::cerr << "usage: tabletool textures --out DIR\n"
                 "       tabletool preview DESIGN.json OUT.png\n";
    return 2;
}

bool ReadDesign(const std::string& file, tabletool::TableDesign& design) {
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    std::string error;
    if (j.is_discarded()) error = "not JSON";
    else if (tabletool::TableDesign::FromJson(j, design, error)) return true;
    Debug::LogError(file + ": " + error);
    return false;
}

tabletool::BuildAssets InMemoryAssets() {
    tabletool::BuildAssets assets;
    assets.material = [](const std::string& path) {
        auto m = Resources::Load<Material>(path);
        if (!m) Debug::LogError("No material " + path);
        return m;
    };
    assets.mesh = [](const std::string&, const std::shared_ptr<Mesh>&) {};
    return assets;
}

// The commands that prepare a freshly built table's lists, in the order an author runs them.
void Prepare(GameObject& root) {
    auto* util = root.GetComponent<Billiard::TableUtil>();
    auto* table = root.GetComponent<Billiard::Table>();
    util->GetEdgePoints();
    util->GetEdgePointsScaleIn();
    table->ReadVertices();
}

int Preview(const std::string& designFile, const std::string& png) {
    tabletool::TableDesign design;
    if (!ReadDesign(designFile, design)) return 1;
    GameObject* table = tabletool::BuildTable(design, InMemoryAssets());
    Prepare(*table);
    const bool ok = tabletool::RenderTable(*table, png);
    Object::DestroyImmediate(table);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    if (args[0] == "textures") {
        if (args.size() != 3 || args[1] != "--out") return Usage();
        return tabletool::WriteTextures(args[2]) ? 0 : 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    int rc = 2;
    if (args[0] == "preview" && args.size() == 3) rc = Preview(args[1], args[2]);
    else rc = Usage();
    EngineLoop::Shutdown();
    SDL_Quit();
    return rc;
}
