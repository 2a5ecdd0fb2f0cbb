#pragma once
#include "engine/log/Debug.h"
#include "framework/config/ABTestConfig.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/GlobalConfig.h"
#include "framework/singletons/Singletons.h"
#include "engine/assets/Resources.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

// A table exported from the spreadsheets names its asset under "Configs/ExcelExport/".
template <class T>
concept ExportedTable = requires {
    { T::className } -> std::convertible_to<std::string_view>;
};

// Loads the tuning asset and the exported tables on first use and keeps them for the run, one
// per class; finds table rows by their text id.
class ConfigManager : public PersistentSingleton<ConfigManager> {
public:
    static constexpr std::string_view ExcelExportFolder = "Configs/ExcelExport/";

    // "Configs/GlobalConfig", or null. A failed load is kept: it is not retried.
    const GlobalConfig* globalConfig();
    // "Configs/ABTestConfig", or null, kept likewise.
    const ::ABTestConfig* ABTestConfig();

    // The table T, or null while its asset cannot be loaded (logged, retried on the next call).
    template <class T>
    T* GetConfigs() {
        return _GetConfigs<T>(ExcelExportFolder);
    }

    template <class T>
    T* _GetConfigs(std::string_view pathFolder);

    // The first row of table T whose id equals `id`, or null. Tables whose id is not text
    // (the box awards) are read by position instead and do not compile here.
    template <class T, class Row = typename T::RowType>
    Row* FindConfigData(std::string_view id) {
        T* table = GetConfigs<T>();
        return table ? table->FindById(id) : nullptr;
    }

private:
    // The data asset at `path` read as T. `missing` tells a path that names no asset from one
    // that names something else; both give null. Defined in ConfigAssetLoading.h, which keeps
    // the JSON library out of this header, and compiled once per shipped table in
    // ConfigManager.cpp (a new table gets a line there).
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path, bool& missing);

    template <class T>
    T* Cached(bool& found) const {
        auto it = collectionMap.find(typeid(T));
        found = it != collectionMap.end();
        return found ? static_cast<T*>(it->second.get()) : nullptr;
    }

    template <class T>
    const T* LoadOnce(const std::string& path) {
        bool found = false;
        if (T* asset = Cached<T>(found); found) return asset;
        bool missing = false;
        auto& slot = collectionMap[typeid(T)];
        slot = LoadAsset<T>(path, missing);
        return static_cast<T*>(slot.get());
    }

    // One entry per class: the tuning asset, the A/B asset and every table.
    std::unordered_map<std::type_index, std::shared_ptr<void>> collectionMap;
};

template <class T>
T* ConfigManager::_GetConfigs(std::string_view pathFolder) {
    bool found = false;
    if (T* table = Cached<T>(found); found) return table;
    if constexpr (!ExportedTable<T>) {
        Debug::LogError("该方法只支持Excel配表导出使用");
        return nullptr;
    } else {
        const std::string className(T::className);
        bool missing = false;
        std::shared_ptr<T> table = LoadAsset<T>(std::string(pathFolder) + className, missing);
        if (missing) {
            // The message names the export folder whatever folder was asked for.
            Debug::LogError(className + "对应的配置表未导出,重新导出检查路径==>Configs/ExcelExport/");
            return nullptr;
        }
        collectionMap[typeid(T)] = table;
        return table.get();
    }
}
