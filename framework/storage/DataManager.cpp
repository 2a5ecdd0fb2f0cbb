/*
 * Passes record operations on to SaveFile. Awake sets up encryption inside the first Instance()
 * call, so it is in place before a caller can touch a record through the manager.
 */
#include "framework/storage/DataManager.h"

#include <string>

#include "framework/storage/SavePassword.h"

void DataManager::Awake() {
    PersistentSingleton<DataManager>::Awake();
    SaveFile::SetEncrypt(true);
    SaveFile::SetPassword(std::string(SavePassword()));
}

void DataManager::SaveItem(std::string_view identifier, int value) { SaveFile::Save(identifier, value); }

// A stored 0 and a missing record look alike here; HaveItem tells them apart.
int DataManager::GetItem(std::string_view identifier) { return SaveFile::Load<int>(identifier).value_or(0); }

bool DataManager::HaveItem(std::string_view identifier) { return SaveFile::Exists(identifier); }

void DataManager::DeleteItem(std::string_view identifier) { SaveFile::Delete(identifier); }

void DataManager::Clear() { SaveFile::DeleteAll(); }
