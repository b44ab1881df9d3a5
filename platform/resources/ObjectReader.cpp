/*
 * Builds a detached tree of scene objects from JSON by recursive descent. Each object starts
 * either empty or as a copy of a template, then takes its header, overrides, components and
 * children in that order, and finally queues its component checks. The shared `ReadContext`
 * follows the current place through scope guards, so a failure anywhere below reports the right
 * path. Checks are only queued here: the caller must keep the tree alive and call
 * `ResolveReferences` on the context to run them.
 */
#include "platform/resources/ObjectReader.h"

#include <typeinfo>

#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/FieldCodec.h"
#include "platform/resources/ReadContext.h"
#include "platform/resources/Resource.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneInternals.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

// Deeper trees are refused rather than risking the stack on hostile files.
constexpr int MAX_DEPTH = 64;

// Links both directions by hand: the child's pointer to its parent and the parent's owning list.
// The pointer is set first because `aChild` is empty after the move.
void Adopt(SceneObject& aParent, std::unique_ptr<SceneObject> aChild) {
    SceneInternals::Parent(aChild->Transform()) = &aParent.Transform();
    SceneInternals::Children(aParent.Transform()).push_back(std::move(aChild));
}

// The result points into `aObject` and lives no longer than it does. Null means the member is
// absent; a member holding JSON null still gives a pointer.
const Json* Member(const Json& aObject, std::string_view aKey) {
    auto it = aObject.find(aKey);
    return it != aObject.end() ? &*it : nullptr;
}

std::string ReadString(const Json& aValue, ReadContext& aContext) {
    if (!aValue.is_string()) {
        aContext.Fail("expected a string, found " + DescribeJson(aValue));
    }
    return aValue.get<std::string>();
}

// Returns its argument once checked; `aWhat` is the plural noun for the message, as in "expected
// an array of components".
const Json& RequireArray(const Json& aValue, const char* aWhat, ReadContext& aContext) {
    if (!aValue.is_array()) {
        aContext.Fail(std::string("expected an array of ") + aWhat + ", found " +
                      DescribeJson(aValue));
    }
    return aValue;
}

}  // namespace

// Also proves that `aObject` is an object, so callers run it before they look up members. It does
// not demand that any member is present.
void CheckMembers(const Json& aObject, std::initializer_list<std::string_view> aAllowed,
                  const char* aWhat, ReadContext& aContext) {
    if (!aObject.is_object()) {
        aContext.Fail(std::string("expected ") + aWhat + " (an object), found " +
                      DescribeJson(aObject));
    }
    for (const auto& item : aObject.items()) {
        bool known = false;
        for (std::string_view allowed : aAllowed) {
            known = known || item.key() == allowed;
        }
        if (!known) {
            std::string list;
            for (std::string_view allowed : aAllowed) {
                list += (list.empty() ? "" : ", ") + std::string(allowed);
            }
            // Steps into the offending member so that the reported path ends with its name and not
            // with its parent's.
            auto scope = aContext.At(item.key());
            aContext.Fail("unknown member `" + item.key() + "` of " + aWhat + " (expected " + list +
                          ")");
        }
    }
}

ObjectReader::ObjectReader(ReadContext& aContext, const ComponentRegistry& aRegistry)
    : _context(aContext), _registry(aRegistry) {}

std::unique_ptr<SceneObject> ObjectReader::Read(const Json& aObject) {
    return ReadAt(aObject, 0);
}

// The order matters: the header and overrides change what the template supplied, while components
// and children add to it.
std::unique_ptr<SceneObject> ObjectReader::ReadAt(const Json& aObject, int aDepth) {
    // The root is at depth 0, so 64 levels pass and the 65th fails. Only nesting written in this
    // document counts; a template's own objects are counted when its file is read.
    if (aDepth >= MAX_DEPTH) {
        _context.Fail("objects are nested more than " + std::to_string(MAX_DEPTH) + " deep");
    }
    CheckMembers(aObject,
                 {"name", "tag", "layer", "active", "transform", "components", "children",
                  "template", "overrides"},
                 "an object", _context);
    const bool isInstance = aObject.contains("template");
    // An instance begins with everything the template set, so the members read below replace only
    // what this document mentions.
    std::unique_ptr<SceneObject> object =
        isInstance ? StartInstance(aObject) : std::make_unique<SceneObject>("GameObject");
    ReadHeader(aObject, *object);
    // Runs before components and children are added, so an override can reach only what came from
    // the template.
    if (const Json* overrides = Member(aObject, "overrides")) {
        auto scope = _context.At("overrides");
        if (!isInstance) {
            _context.Fail("`overrides` belong to a template instance (an object with `template`)");
        }
        ReadOverrides(*overrides, *object);
    }
    if (const Json* components = Member(aObject, "components")) {
        auto scope = _context.At("components");
        ReadComponents(*components, *object);
    }
    if (const Json* children = Member(aObject, "children")) {
        auto scope = _context.At("children");
        ReadChildren(*children, *object, aDepth);
    }
    // An instance's copied objects may have been changed by its overrides: they are
    // checked again, here, as the objects of this file.
    DeferChecks(*object, isInstance);
    return object;
}

// Queues a check for each component whose registered description has one; unregistered types are
// passed over. A plain object needs no descent, because its children queued their own checks in
// their own `ReadAt`.
void ObjectReader::DeferChecks(SceneObject& aObject, bool aWithDescendants) {
    for (const auto& each : aObject.Components()) {
        Component& component = *each;
        const ComponentType* type = _registry.FindComponent(typeid(component));
        if (type == nullptr || !type->description->HasCheck()) {
            continue;
        }
        // The check holds references to the object and the component. Handing the tree from owner
        // to owner keeps their addresses, but destroying it before the checks run would leave them
        // dangling.
        _context.DeferCheck([&aObject, &component, type] {
            const std::string problem = type->description->Problem(type->instance(component));
            return problem.empty() ? problem
                                   : "`" + CodecDetail::PathOf(aObject) + "`: " + problem;
        });
    }
    if (aWithDescendants) {
        const Transform& transform = aObject.Transform();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            DeferChecks(transform.GetChild(i).Object(), true);
        }
    }
}

// Requires that `template` is present. The template resource is loaded through the context, so a
// load failure is reported at this place in the naming file.
std::unique_ptr<SceneObject> ObjectReader::StartInstance(const Json& aObject) {
    auto scope = _context.At("template");
    const std::string name = ReadString(aObject["template"], _context);
    auto& loaded = dynamic_cast<Template&>(_context.LoadResource(name, typeid(Template)));
    // Clone under a detached holder, then take the copy out: the tree stays detached.
    std::unique_ptr<SceneObject> holder = World::CreateTemplate("holder");
    World::Instantiate(loaded.Root(), &holder->Transform());
    // The copy is the last child of the holder, so it is moved out of the list and the emptied
    // entry is removed.
    auto& children = SceneInternals::Children(holder->Transform());
    std::unique_ptr<SceneObject> instance = std::move(children.back());
    children.pop_back();
    // The holder is destroyed on return, so the parent pointer has to be cleared or it would point
    // at a dead transform.
    SceneInternals::Parent(instance->Transform()) = nullptr;
    return instance;
}

// Applies only the members that are present; the others keep the value of the new object or of the
// template.
void ObjectReader::ReadHeader(const Json& aObject, SceneObject& aTarget) {
    if (const Json* name = Member(aObject, "name")) {
        auto scope = _context.At("name");
        aTarget.Name(ReadString(*name, _context));
    }
    if (const Json* tag = Member(aObject, "tag")) {
        auto scope = _context.At("tag");
        aTarget.Tag(ReadString(*tag, _context));
    }
    if (const Json* layer = Member(aObject, "layer")) {
        auto scope = _context.At("layer");
        // A negative index stands for a bad layer from either form, name or number, so one failure
        // below serves both. A value of another type leaves it at -1.
        int index = -1;
        if (layer->is_string()) {
            index = Layers::NameToLayer(layer->get_ref<const std::string&>());
        } else if (layer->is_number_integer()) {
            // The range is tested in 64 bits before narrowing: 4294967296 would otherwise become 0
            // in a 32-bit int and pass as a valid layer.
            const auto number = layer->get<std::int64_t>();
            index = number >= 0 && number < Layers::COUNT ? static_cast<int>(number) : -1;
        }
        if (index < 0) {
            _context.Fail("expected a layer name or a layer number 0..31, found " +
                          DescribeJson(*layer));
        }
        aTarget.Layer(index);
    }
    if (const Json* active = Member(aObject, "active")) {
        auto scope = _context.At("active");
        if (!active->is_boolean()) {
            _context.Fail("expected true or false, found " + DescribeJson(*active));
        }
        aTarget.SetActive(active->get<bool>());
    }
    if (const Json* transform = Member(aObject, "transform")) {
        auto scope = _context.At("transform");
        ReadTransform(*transform, aTarget);
    }
}

// The values are local to the parent. Each member is optional, so an instance that gives only
// `position` keeps the template's rotation and scale.
void ObjectReader::ReadTransform(const Json& aTransform, SceneObject& aTarget) {
    CheckMembers(aTransform, {"position", "rotation", "scale"}, "a transform", _context);
    Transform& transform = aTarget.Transform();
    if (const Json* position = Member(aTransform, "position")) {
        auto scope = _context.At("position");
        glm::vec3 value;
        FieldCodec<glm::vec3>::Read(*position, value, _context);
        transform.LocalPosition(value);
    }
    if (const Json* rotation = Member(aTransform, "rotation")) {
        auto scope = _context.At("rotation");
        // The rotation is written as three Euler angles in degrees, not as a quaternion.
        glm::vec3 degrees;
        FieldCodec<glm::vec3>::Read(*rotation, degrees, _context);
        transform.LocalEulerAngles(degrees);
    }
    if (const Json* scale = Member(aTransform, "scale")) {
        auto scope = _context.At("scale");
        glm::vec3 value;
        FieldCodec<glm::vec3>::Read(*scale, value, _context);
        transform.LocalScale(value);
    }
}

// Entries are applied in array order, so when two set the same field the later one wins.
void ObjectReader::ReadOverrides(const Json& aOverrides, SceneObject& aInstance) {
    RequireArray(aOverrides, "overrides", _context);
    for (std::size_t i = 0; i < aOverrides.size(); ++i) {
        auto scope = _context.At(i);
        const Json& entry = aOverrides[i];
        CheckMembers(entry, {"path", "component", "fields"}, "an override", _context);
        // Without a path, or with an empty one, the override addresses the instance's root object.
        SceneObject* target = &aInstance;
        if (const Json* path = Member(entry, "path")) {
            auto at = _context.At("path");
            const std::string text = ReadString(*path, _context);
            if (!text.empty()) {
                // The path starts below the instance, so it does not include the instance's own
                // name.
                Transform* found = aInstance.Transform().Find(text);
                if (found == nullptr) {
                    _context.Fail("the template has no object at `" + text + "`");
                }
                target = &found->Object();
            }
        }
        // Both members must exist before they are indexed below, since `[]` on a const object
        // needs the key to be there.
        if (!entry.contains("component") || !entry.contains("fields")) {
            _context.Fail("an override needs `component` and `fields`");
        }
        std::string typeName;
        {
            auto at = _context.At("component");
            typeName = ReadString(entry["component"], _context);
        }
        const ComponentType* type = _registry.FindComponent(typeName);
        Component* component = nullptr;
        // An unknown type name skips the search and ends in the same failure as a type the object
        // does not carry.
        if (type != nullptr) {
            for (const auto& candidate : target->Components()) {
                const Component& each = *candidate;
                // Compares the exact runtime type, so a derived component does not match its base.
                // With several of one type, the first is taken.
                if (typeid(each) == type->description->Type()) {
                    component = candidate.get();
                    break;
                }
            }
        }
        if (component == nullptr) {
            auto at = _context.At("component");
            _context.Fail("the object `" + target->Name() + "` of the template has no `" +
                          typeName + "` component");
        }
        auto at = _context.At("fields");
        type->description->ReadFields(type->instance(*component), entry["fields"], _context);
    }
}

// Adds components in file order. On an instance they join the ones copied from the template.
void ObjectReader::ReadComponents(const Json& aComponents, SceneObject& aTarget) {
    RequireArray(aComponents, "components", _context);
    for (std::size_t i = 0; i < aComponents.size(); ++i) {
        auto scope = _context.At(i);
        const Json& entry = aComponents[i];
        CheckMembers(entry, {"type", "enabled", "fields"}, "a component", _context);
        if (!entry.contains("type")) {
            _context.Fail("a component needs a `type`");
        }
        // Declared outside the block because the path guard for `type` has to end before those for
        // `enabled` and `fields` begin.
        const ComponentType* type = nullptr;
        {
            auto at = _context.At("type");
            const std::string typeName = ReadString(entry["type"], _context);
            type = _registry.FindComponent(typeName);
            if (type == nullptr) {
                _context.Fail("unknown component type `" + typeName + "`");
            }
        }
        std::unique_ptr<Component> component = type->create();
        if (const Json* enabled = Member(entry, "enabled")) {
            auto at = _context.At("enabled");
            if (!enabled->is_boolean()) {
                _context.Fail("expected true or false, found " + DescribeJson(*enabled));
            }
            component->Enabled(enabled->get<bool>());
        }
        // Without `fields`, the component keeps the values it was created with.
        if (const Json* fields = Member(entry, "fields")) {
            auto at = _context.At("fields");
            type->description->ReadFields(type->instance(*component), *fields, _context);
        }
        // Attached last, so the object receives the component with its enabled flag and fields
        // already set. A failure above destroys it unattached.
        aTarget.Attach(std::move(component));
    }
}

// Children keep their file order. The depth grows by one here, which is what makes the limit in
// `ReadAt` work.
void ObjectReader::ReadChildren(const Json& aChildren, SceneObject& aTarget, int aDepth) {
    RequireArray(aChildren, "objects", _context);
    for (std::size_t i = 0; i < aChildren.size(); ++i) {
        auto scope = _context.At(i);
        Adopt(aTarget, ReadAt(aChildren[i], aDepth + 1));
    }
}

}  // namespace Platform
