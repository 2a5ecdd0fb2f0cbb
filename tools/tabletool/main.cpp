// The table authoring tool.
//
//   tabletool textures --out DIR                 paint the table textures (run by the build)
//   tabletool floors --out DIR                   paint the floor textures (run by the build)
//   tabletool new DESIGN.json                    build a table asset from its design and prepare it
//   tabletool run TABLE COMMAND...               run authoring commands on a table asset, save it
//   tabletool render TABLE OUT.png               draw a table asset as the table camera sees it
//
// TABLE is a table's name ("ClassicTable", the asset Tables/ClassicTable), as a design's "name"
// is. Tables are read from the assembled resource folder of the build and written to the source
// tree and the assembled folder alike.
#include <SDL.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"
#include "engine/time/EngineLoop.h"
#include "physics/table/Table.h"
#include "physics/table/TableAuthoring.h"
#include "tools/common/TableName.h"
#include "tools/tabletool/AssetStore.h"
#include "tools/tabletool/FloorTextures.h"
#include "tools/tabletool/TableBuilder.h"
#include "tools/tabletool/TableRender.h"
#include "tools/tabletool/TableTextures.h"

namespace {

using Billiard::Table;
using Billiard::TableUtil;

// Returns 2 for a wrong command line, which a caller can tell from 1, the code for work that
// failed.
int Usage() {
    std::cerr << "usage: tabletool textures --out DIR\n"
                 "       tabletool floors --out DIR\n"
                 "       tabletool new DESIGN.json\n"
                 "       tabletool run TABLE COMMAND...\n"
                 "       tabletool render TABLE OUT.png\n"
                 "commands: GetEdgePoints CreateVerticesFromPoints GetMeshInfo GetEdgePointsScaleIn\n"
                 "          GetEdgePointsScaleInPosition GetVerticesFromPoints GetHolePointsScaleOut\n"
                 "          ReadVertices Prepare GenerateStaticCubemap\n";
    return 2;
}

// Gives one log line for whichever step fails: opening the file, parsing the JSON or reading the
// design from it. The caller must not use the design after a false result.
bool ReadDesign(const std::string& file, tabletool::TableDesign& design) {
    std::optional<std::string> text = ReadWholeFile(file);
    // Stands as the message when the file cannot be read; the later steps receive the same string
    // to report their own errors.
    std::string error = "cannot open";
    std::optional<nlohmann::json> j = text ? Json::Parse(*text, &error) : std::nullopt;
    if (j && tabletool::TableDesign::FromJson(*j, design, error)) return true;
    Debug::LogError(file + ": " + error);
    return false;
}

using Command = std::function<bool(GameObject& root, Table& table, TableUtil& util, tabletool::AssetStore& store,
                                   const std::string& path)>;

// Maps each command word to a function with one common signature, so RunCommands needs no case per
// command. The TableUtil calls and ReadVertices report no result and count as successful; Prepare
// and GenerateStaticCubemap pass on their own. A new command also belongs in the list that Usage
// prints.
const std::map<std::string, Command>& Commands() {
    // Built on the first call and shared afterwards, so the iterators RunCommands takes from it
    // stay valid.
    static const std::map<std::string, Command> commands = {
        {"GetEdgePoints", [](auto&, auto&, TableUtil& u, auto&, auto&) { u.GetEdgePoints(); return true; }},
        {"CreateVerticesFromPoints",
         [](auto&, auto&, TableUtil& u, auto&, auto&) { u.CreateVerticesFromPoints(); return true; }},
        {"GetMeshInfo", [](auto&, auto&, TableUtil& u, auto&, auto&) { u.GetMeshInfo(); return true; }},
        {"GetEdgePointsScaleIn", [](auto&, auto&, TableUtil& u, auto&, auto&) { u.GetEdgePointsScaleIn(); return true; }},
        {"GetEdgePointsScaleInPosition",
         [](auto&, auto&, TableUtil& u, auto&, auto&) { u.GetEdgePointsScaleInPosition(); return true; }},
        {"GetVerticesFromPoints",
         [](auto&, auto&, TableUtil& u, auto&, auto&) { u.GetVerticesFromPoints(); return true; }},
        {"GetHolePointsScaleOut",
         [](auto&, auto&, TableUtil& u, auto&, auto&) { u.GetHolePointsScaleOut(); return true; }},
        {"ReadVertices", [](auto&, Table& t, auto&, auto&, auto&) { t.ReadVertices(); return true; }},
        {"Prepare", [](auto&, Table& t, auto&, auto&, auto&) { return Billiard::TableAuthoring::Prepare(t); }},
        {"GenerateStaticCubemap",
         [](GameObject& root, auto&, auto&, tabletool::AssetStore& store, const std::string& path) {
             return tabletool::GenerateStaticCubemap(root, store, path);
         }},
    };
    return commands;
}

// Runs the commands in the given order on the loaded object and stops at the first unknown or
// failed one. Earlier commands have then already changed the object in memory, so callers save the
// table only after a true result. An empty list succeeds.
bool RunCommands(GameObject& root, tabletool::AssetStore& store, const std::string& path,
                 const std::vector<std::string>& names) {
    Table* table = root.GetComponent<Table>();
    TableUtil* util = root.GetComponent<TableUtil>();
    // Both components are required up front, even when the chosen command uses just one, because
    // the commands take them as references.
    if (!table || !util) {
        Debug::LogError(path + " is not a table: it needs a Table and a TableUtil");
        return false;
    }
    for (const std::string& name : names) {
        // Names are looked up as they are reached: in "ReadVertices Foo", ReadVertices has run
        // before Foo is refused.
        auto it = Commands().find(name);
        if (it == Commands().end()) {
            Debug::LogError("No command " + name);
            return false;
        }
        if (!it->second(root, *table, *util, store, path)) return false;
    }
    return true;
}

// Both folders are fixed when the tool is compiled, so the working directory does not choose which
// resource tree is used.
tabletool::AssetStore MakeStore() { return tabletool::AssetStore(BILLIARDS_SOURCE_RESOURCES, BILLIARDS_RESOURCE_BUILD_DIR); }

// Builds the table from a design, prepares it, renders its cubemap and saves it. The path is
// worked out before anything is built, so a design whose name gives no path ends early. Returns 0
// on success, otherwise 1.
int New(const std::string& designFile) {
    tabletool::TableDesign design;
    if (!ReadDesign(designFile, design)) return 1;
    const std::string path = toolfiles::TablePath(design.name, designFile);
    if (path.empty()) return 1;
    tabletool::AssetStore store = MakeStore();
    tabletool::BuildAssets assets;
    // Captured by reference in the material callback below, so it has to outlive the BuildTable
    // call.
    bool materialsFound = true;
    assets.material = [&](const std::string& materialPath) {
        auto m = Resources::Load<Material>(materialPath);
        if (!m) Debug::LogError("No material " + materialPath);
        // Once false it stays false. The build carries on after a missing material, so a single
        // run can log several of them, and the table is refused afterwards.
        materialsFound = materialsFound && m;
        return m;
    };
    // Meshes are handed to the store under their paths while the table is being built, before
    // SaveTable runs on that same store.
    assets.mesh = [&](const std::string& meshPath, const std::shared_ptr<Mesh>& mesh) { store.AddMesh(meshPath, mesh); };
    GameObject* root = tabletool::BuildTable(design, assets);
    if (!root) return 1;
    // The chain stops at the first false: a missing material skips the commands, and a failed
    // command skips the save. Prepare goes first so that the cubemap is rendered from the prepared
    // table.
    const bool ok = materialsFound && RunCommands(*root, store, path, {"Prepare", "GenerateStaticCubemap"}) &&
                    store.SaveTable(*root, path);
    // Reached on success and on failure alike, and only after SaveTable has finished with the
    // object.
    Object::DestroyImmediate(root);
    return ok ? 0 : 1;
}

// Loads an existing table, applies the commands and writes it back under the same path. The second
// argument of TablePath is a label for this subcommand, where New passes the design file.
int Run(const std::string& name, const std::vector<std::string>& names) {
    const std::string path = toolfiles::TablePath(name, "tabletool run");
    if (path.empty()) return 1;
    tabletool::AssetStore store = MakeStore();
    GameObject* root = store.LoadTable(path);
    if (!root) return 1;
    // The && binds tighter than the ?:, so the result is 0 only when the commands and the save
    // both succeeded. After a failed command the table asset is not saved.
    return RunCommands(*root, store, path, names) && store.SaveTable(*root, path) ? 0 : 1;
}

// Draws the table without saving the asset; the PNG is the sole output asked for here.
int Render(const std::string& name, const std::string& png) {
    const std::string path = toolfiles::TablePath(name, "tabletool render");
    if (path.empty()) return 1;
    tabletool::AssetStore store = MakeStore();
    GameObject* root = store.LoadTable(path);
    return root && tabletool::RenderTable(*root, png) ? 0 : 1;
}

}  // namespace

// Checks the word count before each subcommand runs, so the args indexes below are in range. Exit
// codes are 0 for success, 1 for failure and 2 for wrong usage.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    // The two painting subcommands return before SDL_Init, so a build can run them on a machine
    // without a display.
    if (args[0] == "textures") {
        if (args.size() != 3 || args[1] != "--out") return Usage();
        return tabletool::WriteTextures(args[2]) ? 0 : 1;
    }
    if (args[0] == "floors") {
        if (args.size() != 3 || args[1] != "--out") return Usage();
        return tabletool::WriteFloorTextures(args[2]) ? 0 : 1;
    }
    // The table subcommands start with the video subsystem up, and leave through the shutdown at
    // the end.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    int rc = 2;
    if (args[0] == "new" && args.size() == 2) rc = New(args[1]);
    else if (args[0] == "run" && args.size() >= 3) rc = Run(args[1], {args.begin() + 2, args.end()});
    else if (args[0] == "render" && args.size() == 3) rc = Render(args[1], args[2]);
    else rc = Usage();
    // The engine goes down while SDL is still running; swapping these two would leave it to clean
    // up after SDL has quit. A usage error passes through here too.
    EngineLoop::Shutdown();
    SDL_Quit();
    return rc;
}
