#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/storage/DataManager.h"

// One keyed save record. Read on first use, made from its default when nothing (or nothing
// readable) is stored, and written only when its holder calls SaveToStorage.
template <class T>
class StorageDataAccess {
public:
    using DelegateGetDefaultSaveData = std::function<std::shared_ptr<T>()>;

    std::string saveDataKey;
    DelegateGetDefaultSaveData funcGetDefaultData;

    explicit StorageDataAccess(std::string key, DelegateGetDefaultSaveData getDefault = nullptr)
        : saveDataKey(std::move(key)), funcGetDefaultData(std::move(getDefault)) {}

    // The record in memory; the first read loads or creates it. A record class with a public
    // OnLoaded() hears about it once, whichever way it came.
    const std::shared_ptr<T>& saveData() {
        if (_saveData) return _saveData;
        DataManager* data = DataManager::Instance();
        if (data->HaveItem(saveDataKey)) _saveData = data->template GetItem<T>(saveDataKey);
        if (!_saveData) _saveData = MakeDefault();
        if constexpr (requires(T& t) { t.OnLoaded(); }) _saveData->OnLoaded();
        return _saveData;
    }

    // A fresh default in memory; storage keeps the old record until the next save.
    void clear() { _saveData = MakeDefault(); }

    // Writes what is in memory, a default that was never saved included.
    void SaveToStorage() { DataManager::Instance()->SaveItem(saveDataKey, saveData()); }

private:
    std::shared_ptr<T> MakeDefault() const {
        std::shared_ptr<T> made = funcGetDefaultData ? funcGetDefaultData() : nullptr;
        return made ? made : std::make_shared<T>();
    }

    std::shared_ptr<T> _saveData;
};
