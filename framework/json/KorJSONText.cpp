/*
 * Turns a JSON tree into text, on one line or indented, by appending to a string the caller owns.
 * Both public writers go through one loop that keeps the open containers on an explicit stack, so
 * deep nesting uses heap memory instead of call depth. A round either closes the innermost
 * container or writes its next child: a scalar is finished at once, a child container is pushed
 * and continued in the next round. Member names and quoted values share the same escaping.
 */
#include "framework/json/KorJSONText.h"

#include <algorithm>
#include <vector>

#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONObject.h"
#include "framework/utils/KorNumberText.h"

namespace Korvel::Json::Detail {

namespace {

// Must consist of spaces: the running prefix is padded with ' ' to a multiple of this length,
// while a child's line appends the string itself.
const std::string INDENT = "   ";
// Indentation stops growing at this depth, so the text of a deeply nested tree stays
// proportional to the tree: deeper lines keep the indentation of this level.
constexpr std::size_t MAX_INDENT_LEVELS = 32;

// An open container and the index of its next child. The pointer is borrowed, so the tree must not
// change during the walk.
struct Frame {
    const KorJSONItem* container;
    std::size_t next;
};

// Anything but an object is cast to an array, so pass only items for which OpenItem returned true.
std::size_t ChildCount(const KorJSONItem& aContainer) {
    return aContainer.Kind() == KorJSONKind::Object
               ? static_cast<const KorJSONObject&>(aContainer).Members().size()
               : static_cast<const KorJSONArray&>(aContainer).Elements().size();
}

void AppendScalar(const KorJSONItem& aItem, std::string& aOut) {
    const std::string_view value = aItem.RawValue();
    if (IsPlainNumber(value)) {
        aOut += value;
        return;
    }
    aOut += '"';
    AppendEscaped(value, aOut);
    aOut += '"';
}

// Writes what an item gives without descending; true when it opened a container.
bool OpenItem(const KorJSONItem& aItem, bool aIndented, std::string& aOut) {
    switch (aItem.Kind()) {
        case KorJSONKind::Object:
            aOut += aIndented ? "{" : "{ ";
            return true;
        case KorJSONKind::Array:
            aOut += aIndented ? "[" : "[ ";
            return true;
        case KorJSONKind::Data:
            AppendScalar(aItem, aOut);
            return false;
        case KorJSONKind::Factory:
            aOut += aIndented ? "" : "KorJSONFactory";
            return false;
        case KorJSONKind::Item:
            aOut += "KorJSONItem";
            return false;
    }
    return false;
}

void Write(const KorJSONItem& aRoot, bool aIndented, std::string_view aPrefix, std::string& aOut) {
    std::vector<Frame> stack;
    std::string prefix(aPrefix);  // the innermost open container's
    auto indent = [&] {
        // Needs a non-empty stack. With three containers open and an empty aPrefix, levels is 2:
        // the innermost one closes at 6 spaces and its children sit at 9.
        const std::size_t levels = std::min(stack.size() - 1, MAX_INDENT_LEVELS);
        prefix.resize(aPrefix.size() + INDENT.size() * levels, ' ');
    };
    if (OpenItem(aRoot, aIndented, aOut)) {
        stack.push_back({&aRoot, 0});
    }
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const KorJSONItem& container = *frame.container;
        const bool isObject = container.Kind() == KorJSONKind::Object;
        // Holds at once for an empty container, which is then closed without any child being
        // written.
        if (frame.next == ChildCount(container)) {
            if (aIndented) {
                aOut += '\n';
                aOut += prefix;
                aOut += isObject ? '}' : ']';
            } else {
                aOut += isObject ? " }" : " ]";
            }
            stack.pop_back();
            if (aIndented && !stack.empty()) {
                // The parent is innermost again, so the prefix shrinks back before its next child
                // or closing bracket.
                indent();
            }
            continue;
        }
        const std::size_t index = frame.next++;
        if (index > 0) {
            aOut += ", ";
        }
        if (aIndented) {
            aOut += '\n';
            aOut += prefix;
            aOut += INDENT;
        }
        const KorJSONItem* child;
        if (isObject) {
            const auto& member = static_cast<const KorJSONObject&>(container).Members()[index];
            aOut += '"';
            AppendEscaped(member.name, aOut);
            aOut += "\": ";
            child = member.item.get();
        } else {
            child = static_cast<const KorJSONArray&>(container).Elements()[index].get();
        }
        if (OpenItem(*child, aIndented, aOut)) {
            stack.push_back({child, 0});  // may move `frame`; not used again this round
            if (aIndented) {
                indent();
            }
        }
    }
}

}  // namespace

bool IsPlainNumber(std::string_view aValue) {
    if (aValue.empty() || aValue.size() > 10 || aValue[0] == '-') {
        return false;
    }
    // Comparing with the number's own text rejects other spellings: 42 stays bare, while 007 reads
    // as 7 and is therefore quoted.
    const auto reading = Utils::KorNumberText::TryParseInt(aValue);
    return reading && Utils::KorNumberText::IntText(*reading) == aValue;
}

// Bytes not listed pass through unchanged, including those of multi-byte UTF-8 characters, which
// never equal an ASCII code.
void AppendEscaped(std::string_view aText, std::string& aOut) {
    for (char c : aText) {
        switch (c) {
            case '\b':
                aOut += "\\b";
                break;
            case '\t':
                aOut += "\\t";
                break;
            case '\n':
                aOut += "\\n";
                break;
            case '\f':
                aOut += "\\f";
                break;
            case '\r':
                aOut += "\\r";
                break;
            case '"':
                aOut += "\\\"";
                break;
            case '\\':
                aOut += "\\\\";
                break;
            default:
                aOut += c;
        }
    }
}

void WriteCompact(const KorJSONItem& aRoot, std::string& aOut) {
    Write(aRoot, false, {}, aOut);
}

// The prefix goes on the lines after the first, so the caller places the opening bracket.
void WriteIndented(const KorJSONItem& aRoot, std::string_view aPrefix, std::string& aOut) {
    Write(aRoot, true, aPrefix, aOut);
}

}  // namespace Korvel::Json::Detail
