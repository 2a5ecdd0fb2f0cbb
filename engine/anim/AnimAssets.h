#pragma once
// Clips ("<path>.anim.json") and animator controllers ("<path>.controller.json") as resources,
// so prefabs name them by path and Resources::Load finds them. A controller's clips named by a
// string are resource paths of clips.
#include <span>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"

template <>
struct AssetLoader<AnimationClip> {
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<AnimationClip> LoadFile(const std::string& file, std::string& error);
};

template <>
struct AssetLoader<AnimatorController> {
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& file, std::string& error);
};
