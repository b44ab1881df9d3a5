#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class SceneObject;

/// A loaded (or loading) scene: a name and the root objects it owns.
class Scene final {
public:
    Scene(std::string aName, int aHandle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Handle() const { return _handle; }
    /// True once the scene is activated; objects of a scene that is still being built
    /// get their lifecycle calls when it becomes loaded.
    [[nodiscard]] bool IsLoaded() const { return _isLoaded; }
    [[nodiscard]] int RootCount() const { return static_cast<int>(_roots.size()); }
    [[nodiscard]] SceneObject& GetRoot(int aIndex) const { return *_roots.at(aIndex); }
    [[nodiscard]] std::vector<SceneObject*> GetRootObjects() const;

    /// A new root object of this scene.
    SceneObject& CreateObject(std::string aName = "GameObject");

private:
    friend class Transform;
    friend struct SceneInternals;

    std::string _name;
    int _handle;
    bool _isLoaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace Platform
