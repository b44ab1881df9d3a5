/*
 * Holds the runtime description of a class that the container works from: a readable name, a
 * factory, a view as a scene thing and the table of injected members. The table is built on the
 * first call of Injected.
 */
#include "core/inject/Type.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/engine/Exception.h"

namespace Korvel::Inject {

namespace {

std::string Demangled(const char* aName) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(aName, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(aName);
}

}  // namespace

Type::Type(std::type_index aId, Factory aCreate, TrackableView aAsTrackable, Describe aDescribe)
    : _id(aId),
      _name(Demangled(aId.name())),
      _create(aCreate),
      _asTrackable(aAsTrackable),
      _describe(aDescribe) {}

std::string_view Type::ShortName() const {
    // The part after the last "::" outside template arguments and parentheses.
    std::size_t start = 0;
    int depth = 0;
    // For example, "Korvel::Inject::Members<Korvel::Game>" gives "Members<Korvel::Game>": the last
    // separator lies at depth 1 and is skipped.
    for (std::size_t i = 0; i < _name.size(); ++i) {
        const char c = _name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < _name.size() && _name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return std::string_view(_name).substr(start);
}

Object Type::Create() const {
    if (_create == nullptr) {
        throw Exception("The type `" + _name + "` has no public parameterless constructor.");
    }
    return _create();
}

const Platform::Trackable* Type::AsTrackable(const void* aInstance) const {
    return _asTrackable != nullptr && aInstance != nullptr ? _asTrackable(aInstance) : nullptr;
}

const MemberLists& Type::Injected() const {
    if (!_members) {
        // Filled as a local first, so a describe function that throws leaves _members empty and
        // the next call starts over.
        MemberLists lists;
        _describe(lists);
        _members = std::move(lists);
    }
    return *_members;
}

}  // namespace Korvel::Inject
