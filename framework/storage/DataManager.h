#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/storage/SaveFile.h"
#include "framework/singletons/Singletons.h"

// The game's only road to the save-file package. Its creation switches encoding on with the
// build's save password, so every record read or written through it is encoded.
class DataManager : public PersistentSingleton<DataManager> {
public:
    template <class T>
    void SaveItem(std::string_view identifier, const T& obj) {
        SaveFile::Save(identifier, obj);
    }
    void SaveItem(std::string_view identifier, int value);

    // Null when nothing readable is stored under the key.
    template <class T>
    std::shared_ptr<T> GetItem(std::string_view identifier) {
        std::optional<T> value = SaveFile::Load<T>(identifier);
        return value ? std::make_shared<T>(std::move(*value)) : nullptr;
    }
    // 0 when nothing readable is stored under the key.
    int GetItem(std::string_view identifier);

    bool HaveItem(std::string_view identifier);
    void DeleteItem(std::string_view identifier);
    // Every stored record of the game; records already in memory are not touched.
    void Clear();

protected:
    void Awake() override;
};
