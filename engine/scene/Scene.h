#pragma once
#include <string>
#include <vector>

class GameObject;

// A loaded scene, by handle. Copies are cheap; a handle of an unloaded scene is not valid.
struct Scene {
    int handle = -1;

    bool IsValid() const;
    bool isLoaded() const { return IsValid(); }
    // "" when not valid; the persistent scene is "DontDestroyOnLoad".
    const std::string& name() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;
};
