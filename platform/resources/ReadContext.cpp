/*
 * Tracks the place in a document while it is read and holds work that must wait until the whole
 * document is built. `At` pushes a path segment and its guard pops it, so `Fail` can name the
 * current place at any moment. Deferred references and checks save a copy of that path.
 * `ResolveReferences` runs them after reading, references first, and throws at the saved place on
 * the first problem.
 */
#include "platform/resources/ReadContext.h"

#include "platform/resources/ContentError.h"
#include "platform/resources/ResourceLoading.h"

namespace Platform {

namespace {
// The segments "objects", "0" and "a/b" give "/objects/0/a~1b".
std::string JoinPointer(const std::vector<std::string>& aSegments) {
    if (aSegments.empty()) {
        return "/";
    }
    std::string text;
    for (const std::string& segment : aSegments) {
        text += '/';
        // JSON pointer escapes: '~' as "~0", '/' as "~1".
        for (char c : segment) {
            if (c == '~') {
                text += "~0";
            } else if (c == '/') {
                text += "~1";
            } else {
                text += c;
            }
        }
    }
    return text;
}
}  // namespace

ReadContext::ReadContext(std::string aFile) : _file(std::move(aFile)) {}

std::string ReadContext::Path() const {
    return JoinPointer(_path);
}

void ReadContext::Fail(const std::string& aProblem) const {
    throw ContentError(_file, Path(), aProblem);
}

// The guard cannot be copied, so each push has exactly one pop. The caller must keep it in a named
// variable; a temporary would leave the path at once.
ReadContext::Scope ReadContext::At(std::string_view aKey) {
    _path.emplace_back(aKey);
    return Scope(*this);
}

ReadContext::Scope ReadContext::At(std::size_t aIndex) {
    _path.push_back(std::to_string(aIndex));
    return Scope(*this);
}

void ReadContext::DeferReference(std::string aObjectPath, Binder aBind) {
    // The path is copied because its guards will have ended by the time the reference is bound.
    _pending.push_back({_path, std::move(aObjectPath), std::move(aBind)});
}

void ReadContext::DeferCheck(Checker aCheck) {
    _checks.push_back({_path, std::move(aCheck)});
}

void ReadContext::ResolveReferences(const std::function<SceneObject*(std::string_view)>& aFind) {
    std::vector<Pending> pending;
    // Taking the list out empties the queue, so a second call does not bind the same references
    // again.
    pending.swap(_pending);
    for (Pending& reference : pending) {
        SceneObject* target = aFind(reference.objectPath);
        // Starts as the failure and is replaced only when the object is found, so a missing object
        // and a refused binding share one throw.
        Result<void> bound =
            Failure{"dangling reference: no object at `" + reference.objectPath + "` in this file"};
        if (target != nullptr) {
            bound = reference.bind(*target);
        }
        if (!bound) {
            throw ContentError(_file, JoinPointer(reference.where), bound.Error());
        }
    }
    // Taken only after binding, so checks see bound references, and a check queued by a binder
    // still runs in this call.
    std::vector<PendingCheck> checks;
    checks.swap(_checks);
    for (PendingCheck& check : checks) {
        if (std::string problem = check.check(); !problem.empty()) {
            throw ContentError(_file, JoinPointer(check.where), problem);
        }
    }
}

// Turns a nested failure into one at the current place of this file. `Fail` never returns, so no
// value is needed after the catch.
Resource& ReadContext::LoadResource(std::string_view aName, std::type_index aKind) {
    try {
        return ResourceLoading::Require(aName, aKind);
    } catch (const ContentError& error) {
        // The file that named it fails, with the nested problem as the reason.
        if (error.File().empty()) {
            // An empty file means the name or the request itself was at fault, so the bare problem
            // is enough. Otherwise the nested message, with its own file, is kept as the reason.
            Fail(error.Problem());
        }
        Fail("resource `" + std::string(aName) + "` cannot be loaded: " + error.what());
    }
}

// Strings are quoted in full, while arrays give only their element count.
std::string DescribeJson(const Json& aValue) {
    switch (aValue.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return aValue.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "the string \"" + aValue.get<std::string>() + "\"";
        case Json::value_t::array:
            return "an array of " + std::to_string(aValue.size());
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + aValue.dump();
        default:
            return "an unsupported value";
    }
}

}  // namespace Platform
