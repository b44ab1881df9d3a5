#pragma once

#include <unordered_map>
#include <vector>

namespace Platform {

class RefBase;
class Trackable;

/// Scope of one object-tree clone. References copied while it is open are collected;
/// `Remap` then points those that target an original inside the tree at its clone,
/// so a cloned component refers to its cloned siblings, not to the template's.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    [[nodiscard]] static CloneContext* Current();

    void Map(const Trackable& aOriginal, Trackable& aClone);
    void Remap();

    void Remember(RefBase* aRef) { _refs.push_back(aRef); }
    void Forget(RefBase* aRef);

private:
    CloneContext* _outer;
    std::unordered_map<const Trackable*, Trackable*> _clones;
    std::vector<RefBase*> _refs;
};

}  // namespace Platform
