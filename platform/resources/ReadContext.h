#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/Result.h"
#include "platform/resources/Json.h"

namespace Platform {

class Resource;
class SceneObject;

/// State of reading one content file: where in the document the reader is (for error
/// messages), the object references waiting for the whole file to exist, and the door to
/// other resources the file names.
class ReadContext {
public:
    explicit ReadContext(std::string aFile);

    [[nodiscard]] const std::string& File() const { return _file; }
    /// JSON pointer of the value being read ("/objects/0/name"); "/" at the top.
    [[nodiscard]] std::string Path() const;
    /// Throws the `ContentError` of the current place.
    [[noreturn]] void Fail(const std::string& aProblem) const;

    /// Enters a member or an element for the lifetime of the returned guard.
    class Scope {
    public:
        explicit Scope(ReadContext& aContext) : _context(aContext) {}
        ~Scope() { _context._path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& _context;
    };
    [[nodiscard]] Scope At(std::string_view aKey);
    [[nodiscard]] Scope At(std::size_t aIndex);

    /// Binds a reference once every object of the file exists; fails when the object
    /// cannot be referred to that way.
    using Binder = std::function<Result<void>(SceneObject&)>;
    void DeferReference(std::string aObjectPath, Binder aBind);
    /// Binds the deferred references; `aFind` maps a path of the file to its object.
    void ResolveReferences(const std::function<SceneObject*(std::string_view)>& aFind);

    /// Checks an object once the references are bound (by `ResolveReferences`, after them);
    /// the problem it returns ("" when none) refuses the file at the place deferred from.
    using Checker = std::function<std::string()>;
    void DeferCheck(Checker aCheck);

    /// Another resource this file names (loaded once, kept); a failure is a failure here.
    Resource& LoadResource(std::string_view aName, std::type_index aKind);

private:
    struct Pending {
        std::vector<std::string> where;
        std::string objectPath;
        Binder bind;
    };

    struct PendingCheck {
        std::vector<std::string> where;
        Checker check;
    };

    std::string _file;
    std::vector<std::string> _path;
    std::vector<Pending> _pending;
    std::vector<PendingCheck> _checks;
};

/// "a string", "an array", "the number 1.5": what a JSON value is, for error messages.
[[nodiscard]] std::string DescribeJson(const Json& aValue);

}  // namespace Platform
