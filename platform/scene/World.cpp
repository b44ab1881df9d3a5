/*
 * Creates, clones, finds and destroys scene objects. New objects are built detached, linked under
 * a parent or a scene's roots, and only then activated through Lifecycle, so components wake with
 * their hierarchy in place. Destroy merely queues a weak handle with a due time;
 * ProcessDestroyQueue later tears the target down and frees it, while DestroyImmediate does so on
 * the spot. Searches visit the loaded roots in scene order and return active objects only.
 */
#include "platform/scene/World.h"

#include <limits>

#include "platform/base/Diagnostics.h"
#include "platform/routines/Routines.h"
#include "platform/scene/CloneContext.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneInternals.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {

template <class T>
struct PendingDestroy {
    Ref<T> target;
    double due;  // scaled clock; -infinity: end of this frame
};

std::vector<PendingDestroy<SceneObject>> g_doomedObjects;
std::vector<PendingDestroy<Component>> g_doomedComponents;

// Compares below any clock value, so such an entry is due the next time the queue runs.
constexpr double END_OF_FRAME = -std::numeric_limits<double>::infinity();

// Gives parentless objects a home: without an active scene, a new one named "Untitled" is created.
Scene& TargetScene() {
    if (Scene* active = SceneManager::GetActiveScene()) {
        return *active;
    }
    return SceneManager::CreateScene("Untitled");
}

// Copies an object and its descendants into a detached tree, recording each original and its copy
// in the context. Nothing wakes here, since the tree belongs to no scene yet.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& aOriginal, CloneContext& aContext) {
    auto clone = std::make_unique<SceneObject>(aOriginal.Name());
    clone->Tag(aOriginal.Tag());
    clone->Layer(aOriginal.Layer());
    if (!aOriginal.ActiveSelf()) {
        clone->SetActive(false);
    }
    const Transform& from = aOriginal.Transform();
    Transform& to = clone->Transform();
    to.LocalPosition(from.LocalPosition());
    to.LocalRotation(from.LocalRotation());
    to.LocalScale(from.LocalScale());
    aContext.Map(aOriginal, *clone);
    aContext.Map(from, to);

    const auto components = aOriginal.Components();
    // Starts at 1 because slot 0 is the transform, which the new object already has; its values
    // were copied above.
    for (std::size_t i = 1; i < components.size(); ++i) {
        std::unique_ptr<Component> copy = components[i]->Clone();
        if (copy == nullptr) {
            // A component whose Clone returns null is left out of the copy.
            continue;
        }
        aContext.Map(*components[i], *copy);
        // Attached to a detached object: no lifecycle call yet.
        clone->Attach(std::move(copy));
    }
    for (const auto& child : aOriginal.Children()) {
        std::unique_ptr<SceneObject> childClone = CloneTree(*child, aContext);
        // Ownership and the back pointer are set by hand, and both are needed. SetParent would
        // refuse here, as a detached root has no owning list.
        SceneInternals::Parent(childClone->Transform()) = &to;
        SceneInternals::Children(to).push_back(std::move(childClone));
    }
    return clone;
}

/// Puts a detached object under `aParent` or at the root of the target scene, without
/// waking it yet.
SceneObject& Place(std::unique_ptr<SceneObject> aObject, Transform* aParent) {
    SceneObject& object = *aObject;
    if (aParent != nullptr) {
        SceneInternals::Parent(object.Transform()) = aParent;
        SceneInternals::Children(*aParent).push_back(std::move(aObject));
    } else {
        Scene& scene = TargetScene();
        SceneInternals::OwnerScene(object) = &scene;
        SceneInternals::Roots(scene).push_back(std::move(aObject));
    }
    return object;
}

void DestroyNow(SceneObject& aObject) {
    // Teardown runs while the object is still linked, so its parent and scene can still be
    // reached.
    Lifecycle::TearDown(aObject);
    std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
    if (Transform* parent = aObject.Transform().Parent()) {
        list = &SceneInternals::Children(*parent);
    } else if (Scene* scene = SceneInternals::OwnerScene(aObject)) {
        list = &SceneInternals::Roots(*scene);
    }
    if (list == nullptr) {
        Diagnostics::Error("`" + aObject.Name() +
                           "` is a template root, owned by its creator; it was not destroyed");
        return;
    }
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == &aObject) {
            // Taking ownership first means the list is already consistent when the destructors run
            // at return, rather than halfway through the erase.
            std::unique_ptr<SceneObject> doomed = std::move(*it);
            list->erase(it);
            return;  // deleted here, with its subtree
        }
    }
}

void DestroyNow(Component& aComponent) {
    SceneInternals::MarkDestroyPending(aComponent);
    // The other components hear of it first, while it is still whole (an entity lets its
    // nodes drop it). A call may add components, or destroy the object outright.
    const Ref<Component> target(aComponent);
    const auto& siblings = SceneInternals::Components(aComponent.Object());
    // Indexing survives components being added during a call, which would invalidate iterators.
    // The target is tested before siblings.size() because the vector itself is gone if the object
    // was destroyed.
    for (std::size_t i = 0; target && i < siblings.size(); ++i) {
        if (siblings[i].get() != &aComponent) {
            siblings[i]->OnSiblingDestroy(aComponent);
        }
    }
    if (!target) {
        return;
    }
    Lifecycle::TearDown(aComponent);
    auto& components = SceneInternals::Components(aComponent.Object());
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->get() == &aComponent) {
            std::unique_ptr<Component> doomed = std::move(*it);
            components.erase(it);
            return;
        }
    }
}

// Runs one pass over a queue: drops entries whose target is already gone, destroys those that are
// due, keeps the rest. Returns whether any entry was due, which tells the caller to look again.
template <class T>
bool RunDue(std::vector<PendingDestroy<T>>& aQueue) {
    const double now = Time::TimeSinceStart();
    std::vector<Ref<T>> due;
    std::erase_if(aQueue, [&](const PendingDestroy<T>& aEntry) {
        if (!aEntry.target) {
            return true;
        }
        if (aEntry.due <= now) {
            // Collected now and destroyed after the sweep, since destruction may queue new
            // requests and so change aQueue while erase_if is still walking it.
            due.push_back(aEntry.target);
            return true;
        }
        return false;
    });
    for (const Ref<T>& target : due) {
        // Asked again here because an earlier destruction in this pass may have taken this target
        // along, for example a child queued together with its parent, or an object queued twice.
        if (T* alive = target.Get()) {
            DestroyNow(*alive);
        }
    }
    return !due.empty();
}

}  // namespace

SceneObject& World::Create(std::string aName, Transform* aParent) {
    if (aParent == nullptr) {
        return TargetScene().CreateObject(std::move(aName));
    }
    // Linked first, activated second: whether the object is active depends on its ancestors.
    SceneObject& object = Place(std::make_unique<SceneObject>(std::move(aName)), aParent);
    Lifecycle::RefreshActivation(object);
    return object;
}

std::unique_ptr<SceneObject> World::CreateTemplate(std::string aName) {
    return std::make_unique<SceneObject>(std::move(aName));
}

SceneObject& World::Instantiate(const SceneObject& aOriginal, Transform* aParent) {
    std::unique_ptr<SceneObject> clone;
    {
        // The block ends the context's life before the clone is placed and woken. Remap waits
        // until the whole tree is copied, when every original has its counterpart recorded.
        CloneContext context;
        clone = CloneTree(aOriginal, context);
        context.Remap();
    }
    SceneObject& object = Place(std::move(clone), aParent);
    Lifecycle::RefreshActivation(object);
    return object;
}

SceneObject& World::Instantiate(const SceneObject& aOriginal, const glm::vec3& aPosition,
                                const glm::quat& aRotation, Transform* aParent) {
    std::unique_ptr<SceneObject> clone;
    {
        CloneContext context;
        clone = CloneTree(aOriginal, context);
        context.Remap();
    }
    SceneObject& object = Place(std::move(clone), aParent);
    // The pose is in world space, so the parent must be linked already; it is set before
    // activation so that components wake at their final place. The scale stays as copied.
    object.Transform().SetPositionAndRotation(aPosition, aRotation);
    Lifecycle::RefreshActivation(object);
    return object;
}

void World::Destroy(SceneObject& aObject, float aDelay) {
    // At clock 10 a delay of 2.5 makes the entry due at 12.5; it goes in the first queue run at or
    // after that. A zero or negative delay means the next run.
    const double due = aDelay > 0.0f ? Time::TimeSinceStart() + aDelay : END_OF_FRAME;
    g_doomedObjects.push_back({Ref<SceneObject>(aObject), due});
}

void World::Destroy(Component& aComponent, float aDelay) {
    // The object holds a plain pointer to its transform and dereferences it unchecked, so the two
    // have to go together.
    if (&aComponent == &aComponent.Object().Transform()) {
        Diagnostics::Error("the transform of `" + aComponent.Object().Name() +
                           "` cannot be destroyed on its own; destroy the object instead");
        return;
    }
    // The mark is set at the request, not when the entry comes due.
    SceneInternals::MarkDestroyPending(aComponent);
    const double due = aDelay > 0.0f ? Time::TimeSinceStart() + aDelay : END_OF_FRAME;
    g_doomedComponents.push_back({Ref<Component>(aComponent), due});
}

void World::DestroyImmediate(SceneObject& aObject) {
    DestroyNow(aObject);
}

// With a slash, the first part must name a root and the rest is followed by Transform::Find; roots
// sharing that name are tried in turn. Without one, the first active object of that name wins,
// depth-first, root by root.
SceneObject* World::Find(std::string_view aNameOrPath) {
    if (aNameOrPath.find('/') != std::string_view::npos) {
        const std::size_t slash = aNameOrPath.find('/');
        const std::string_view rootName = aNameOrPath.substr(0, slash);
        for (SceneObject* root : Roots()) {
            if (root->Name() == rootName) {
                Transform* found = root->Transform().Find(aNameOrPath.substr(slash + 1));
                // Transform::Find also returns inactive objects, so activity is checked here to
                // match the plain name search.
                if (found != nullptr && found->Object().ActiveInHierarchy()) {
                    return &found->Object();
                }
            }
        }
        return nullptr;
    }
    for (SceneObject* root : Roots()) {
        SceneObject* found = nullptr;
        root->WalkDepthFirst(false, [&](const SceneObject& aObject) {
            if (aObject.Name() == aNameOrPath) {
                // The walk only hands out const references; the objects come from non-const roots,
                // so removing const is valid.
                found = const_cast<SceneObject*>(&aObject);
                return true;
            }
            return false;
        });
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view aTag) {
    std::vector<SceneObject*> result;
    for (SceneObject* root : Roots()) {
        root->WalkDepthFirst(false, [&](const SceneObject& aObject) {
            if (aObject.CompareTag(aTag)) {
                result.push_back(const_cast<SceneObject*>(&aObject));
            }
            // Returning false keeps the walk going, so all matches are collected; an inactive
            // object is skipped with its whole subtree.
            return false;
        });
    }
    return result;
}

// Builds a fresh list of plain pointers; it does not follow later changes and owns nothing.
std::vector<SceneObject*> World::Roots() {
    std::vector<SceneObject*> roots;
    const int count = SceneManager::SceneCount();
    for (int i = 0; i < count; ++i) {
        for (SceneObject* root : SceneManager::GetSceneAt(i).GetRootObjects()) {
            roots.push_back(root);
        }
    }
    return roots;
}

void World::ProcessDestroyQueue() {
    // Destroy calls may ask for more destruction; those happen in this frame too.
    for (int round = 0; round < 64; ++round) {
        // Both queues run in every round, components first, because either kind of destruction can
        // add to either queue. After 64 rounds the loop gives up so that endless requests cannot
        // hang the frame; entries left over wait for the next call.
        const bool components = RunDue(g_doomedComponents);
        const bool objects = RunDue(g_doomedObjects);
        if (!components && !objects) {
            return;
        }
    }
}

void World::Reset() {
    Routines::Reset();
    // The entries are weak handles, so clearing drops the requests without destroying any target.
    g_doomedObjects.clear();
    g_doomedComponents.clear();
    SceneManager::Reset();
    Lifecycle::Reset();
}

}  // namespace Platform
