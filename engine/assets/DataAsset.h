#pragma once
// Data assets: any type that is not an asset kind, stored as "<path>.json" and read through
// its from_json. Include this where such a type is loaded (Resources::Load<GlobalConfig>).
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/storage/Json.h"

template <class T>
struct AssetLoader {
    static std::span<const std::string_view> Extensions() {
        static constexpr std::string_view kData[] = {".json"};
        return kData;
    }
    static std::shared_ptr<T> LoadFile(const std::string& file, std::string& error) {
        std::optional<nlohmann::json> json = Resources::ReadJsonFile(file, error);
        if (!json) return nullptr;
        return std::make_shared<T>(json->template get<T>());
    }
};
