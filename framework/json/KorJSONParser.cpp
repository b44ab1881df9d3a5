#include "framework/json/KorJSONParser.h"

#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <string>
#include <vector>

#include "framework/json/KorJSONArray.h"
#include "framework/json/KorJSONData.h"
#include "framework/json/KorJSONException.h"
#include "framework/json/KorJSONObject.h"
#include "framework/utils/KorNumberText.h"
#include "platform/base/Hex.h"

namespace Korvel::Json::Detail {

namespace {

// Four hex digits at `aAt`, or -1 when there are not four.
int ReadCodeUnit(std::string_view aText, std::size_t aAt) {
    if (aAt + 4 > aText.size()) {
        return -1;
    }
    int code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = Platform::HexDigitValue(aText[aAt + i]);
        if (digit < 0) {
            return -1;
        }
        code = code * 16 + digit;
    }
    return code;
}

void AppendUtf8(std::uint32_t aCode, std::string& aOut) {
    if (aCode < 0x80) {
        aOut += static_cast<char>(aCode);
    } else if (aCode < 0x800) {
        aOut += static_cast<char>(0xC0 | (aCode >> 6));
        aOut += static_cast<char>(0x80 | (aCode & 0x3F));
    } else if (aCode < 0x10000) {
        aOut += static_cast<char>(0xE0 | (aCode >> 12));
        aOut += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
        aOut += static_cast<char>(0x80 | (aCode & 0x3F));
    } else {
        aOut += static_cast<char>(0xF0 | (aCode >> 18));
        aOut += static_cast<char>(0x80 | ((aCode >> 12) & 0x3F));
        aOut += static_cast<char>(0x80 | ((aCode >> 6) & 0x3F));
        aOut += static_cast<char>(0x80 | (aCode & 0x3F));
    }
}

// The escape whose backslash is at `aAt` (inside quotes); returns the index of its last
// character. A \u escape takes four hex digits; a surrogate pair written as two escapes
// becomes one character, a lone surrogate U+FFFD. A \u without four hex digits keeps the u.
std::size_t AppendEscape(std::string_view aText, std::size_t aAt, std::string& aToken) {
    const char c = aText[aAt + 1];
    switch (c) {
        case 'b':
            aToken += '\b';
            return aAt + 1;
        case 'f':
            aToken += '\f';
            return aAt + 1;
        case 'n':
            aToken += '\n';
            return aAt + 1;
        case 'r':
            aToken += '\r';
            return aAt + 1;
        case 't':
            aToken += '\t';
            return aAt + 1;
        case 'u':
            break;
        default:
            aToken += c;
            return aAt + 1;
    }
    const int code = ReadCodeUnit(aText, aAt + 2);
    if (code < 0) {
        aToken += 'u';
        return aAt + 1;
    }
    std::size_t last = aAt + 5;
    std::uint32_t character = static_cast<std::uint32_t>(code);
    if (code >= 0xD800 && code <= 0xDBFF) {
        const bool escapeFollows =
            last + 2 < aText.size() && aText[last + 1] == '\\' && aText[last + 2] == 'u';
        const int low = escapeFollows ? ReadCodeUnit(aText, last + 3) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            character = 0x10000 + ((static_cast<std::uint32_t>(code) - 0xD800) << 10) +
                        (static_cast<std::uint32_t>(low) - 0xDC00);
            last += 6;
        } else {
            character = 0xFFFD;
        }
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
        character = 0xFFFD;
    }
    AppendUtf8(character, aToken);
    return last;
}

// `FindQuoteOrBackslash` byte by byte: for the last bytes of the text, kept out of line.
[[gnu::noinline]] std::size_t FindQuoteOrBackslashInTail(const char* aData, std::size_t aFrom,
                                                        std::size_t aSize) {
    std::size_t i = aFrom;
    while (i < aSize && aData[i] != '"' && aData[i] != '\\') {
        ++i;
    }
    return i;
}

// Index of the first quote or backslash at or after `aFrom`, or `aSize`.
std::size_t FindQuoteOrBackslash(const char* aData, std::size_t aFrom, std::size_t aSize) {
    std::size_t i = aFrom;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; i + 16 <= aSize; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aData + i));
        const int mask = _mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)));
        if (mask != 0) {
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    return FindQuoteOrBackslashInTail(aData, i, aSize);
}

constexpr auto MakeTable(std::string_view aMembers) {
    std::array<bool, 256> table{};
    for (unsigned char c : aMembers) {
        table[c] = true;
    }
    return table;
}
constexpr auto IS_KEPT_OUTSIDE_QUOTES = MakeTable("\"{}[]:,\\0123456789");

// Index of the first character kept outside quotes at or after `aFrom`, or `aSize`.
std::size_t FindKept(const char* aData, std::size_t aFrom, std::size_t aSize) {
    std::size_t i = aFrom;
#if defined(__SSE2__)
    // "{" and "[" differ only in bit 5, as do "}" and "]"; digits are one unsigned range.
    const __m128i bit5 = _mm_set1_epi8(0x20);
    const __m128i openers = _mm_set1_epi8('{');
    const __m128i closers = _mm_set1_epi8('}');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    for (; i + 16 <= aSize; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aData + i));
        const __m128i folded = _mm_or_si128(chunk, bit5);
        const __m128i offset = _mm_sub_epi8(chunk, zero);
        const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(offset, nine), offset);
        __m128i kept =
            _mm_or_si128(_mm_cmpeq_epi8(folded, openers), _mm_cmpeq_epi8(folded, closers));
        kept = _mm_or_si128(kept, _mm_cmpeq_epi8(chunk, quote));
        kept = _mm_or_si128(kept, _mm_cmpeq_epi8(chunk, colon));
        kept = _mm_or_si128(kept, _mm_cmpeq_epi8(chunk, comma));
        kept = _mm_or_si128(kept, _mm_cmpeq_epi8(chunk, backslash));
        const int mask = _mm_movemask_epi8(_mm_or_si128(kept, digit));
        if (mask != 0) {
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    while (i < aSize && !IS_KEPT_OUTSIDE_QUOTES[static_cast<unsigned char>(aData[i])]) {
        ++i;
    }
    return i;
}

// The text gathered for the next key or value. While it is one unbroken run of the input
// (the usual case) it is only a view; it is copied out when a second piece or an escape
// joins it. A quoted run makes it a value even when it adds no text ("").
class Token {
public:
    void Append(const char* aData, std::size_t aSize) {
        if (!_copied) {
            if (_view.empty()) {
                _view = {aData, aSize};
                return;
            }
            if (_view.data() + _view.size() == aData) {
                _view = {_view.data(), _view.size() + aSize};
                return;
            }
        }
        AppendCopy(aData, aSize);
    }
    /// The gathered text as a string to append to.
    std::string& Text() {
        if (!_copied) {
            _text.assign(_view);
            _copied = true;
        }
        return _text;
    }
    [[nodiscard]] std::string_view View() const { return _copied ? _text : _view; }
    void MarkQuoted() { _quoted = true; }
    /// Some text was gathered, or a quoted run (which may be empty).
    [[nodiscard]] bool HasValue() const { return _quoted || !View().empty(); }
    /// Hands the text to `aOut` (a view stays a view) and clears this token.
    void MoveTo(Token& aOut) {
        aOut._view = _view;
        aOut._copied = _copied;
        aOut._quoted = _quoted;
        if (_copied) {
            aOut._text.swap(_text);
        }
        Clear();
    }
    void Clear() {
        _view = {};
        _copied = false;  // `_text` is assigned afresh when it is next needed
        _quoted = false;
    }

private:
    // Out of line, so that the usual view-only appends stay small where they are inlined.
    [[gnu::noinline]] void AppendCopy(const char* aData, std::size_t aSize) {
        Text().append(aData, aSize);
    }

    std::string_view _view;
    std::string _text;
    bool _copied = false;
    bool _quoted = false;
};

// The characters of unquoted scalars (numbers, true, false, null): digits are kept, the
// rest dropped.
constexpr auto IS_WORD = MakeTable(
    "0123456789+-.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

bool IsDigit(char aChar) {
    return aChar >= '0' && aChar <= '9';
}

// Dropped outside quotes, and usual between the tokens of JSON text. Compared, not looked
// up: the next index depends on it, and a table read would lengthen that chain.
bool IsBlank(char aChar) {
    return aChar == ' ' || aChar == '\n' || aChar == '\t' || aChar == '\r';
}

class Parser {
public:
    explicit Parser(std::string_view aText) : _text(aText) {}

    KorJSONItemPtr Run(bool aTakeUsualOrder) {
        const std::size_t size = _text.size();
        for (std::size_t i = 0; i < size;) {
            if (aTakeUsualOrder) {
                i = TakeUsualOrder(i);
                if (i >= size) {
                    break;
                }
            }
            i = Step(i) + 1;
        }
        if (_quoted) {
            throw KorJSONException("KorJSON Parse: Quotation marks seems to be missed up.");
        }
        return _current;
    }

private:
    // The machine's action for the character at `aAt`, which may take the characters after
    // it too (a quoted run, a digit run, blanks); returns the index of the last one taken.
    // Out of line: on usual text only what `TakeUsualOrder` leaves comes here.
    [[gnu::noinline]] std::size_t Step(std::size_t aAt) {
        const char* data = _text.data();
        const std::size_t size = _text.size();
        const char c = data[aAt];
        if (!IS_KEPT_OUTSIDE_QUOTES[static_cast<unsigned char>(c)]) {
            // Outside quotes most characters (blanks, letters, points, signs) are dropped.
            return FindKept(data, aAt + 1, size) - 1;
        }
        switch (c) {
            case '"':
                return ReadQuoted(aAt + 1);
            case '{':
                Open(MakeItem<KorJSONObject>());
                return aAt;
            case '[':
                Open(MakeItem<KorJSONArray>());
                return aAt;
            case '}':
            case ']':
                Close();
                return aAt;
            case ':':
                _token.MoveTo(_key);
                return aAt;
            case ',':
                Comma();
                return aAt;
            case '\\':
                return aAt + 1;
            default:
                return ReadDigits(aAt) - 1;
        }
    }

    // The same actions as `Step`, arranged in the order JSON text usually has them (a key,
    // a colon, a value, a comma or a closer), so that each decision is a branch of its own
    // that predicts well instead of one dispatch per character. Returns the index of the
    // first character it does not take (an unusual one for `Step`, or the end).
    std::size_t TakeUsualOrder(std::size_t aFrom) {
        const char* data = _text.data();
        const std::size_t size = _text.size();
        std::size_t i = SkipBlanks(aFrom);
        while (i < size) {
            if (IsScalarStart(data[i])) {
                i = SkipBlanks(ReadScalar(i));
                if (i < size && data[i] == ':') {
                    _token.MoveTo(_key);
                    i = SkipBlanks(i + 1);
                    if (i < size && IsScalarStart(data[i])) {
                        i = SkipBlanks(ReadScalar(i));
                    }
                }
                if (i >= size) {
                    break;
                }
            }
            const char c = data[i];
            if (c == ',') {
                Comma();
            } else if (c == '}' || c == ']') {
                Close();
            } else if (c == '{') {
                Open(MakeItem<KorJSONObject>());
            } else if (c == '[') {
                Open(MakeItem<KorJSONArray>());
            } else {
                return i;
            }
            i = SkipBlanks(i + 1);
        }
        return i;
    }

    std::size_t SkipBlanks(std::size_t aFrom) const {
        const std::size_t size = _text.size();
        while (aFrom < size && IsBlank(_text[aFrom])) {
            ++aFrom;
        }
        return aFrom;
    }

    static bool IsScalarStart(char aChar) {
        return aChar == '"' || IS_WORD[static_cast<unsigned char>(aChar)];
    }

    // A quoted run or an unquoted word from `aAt`; returns the index after it (past the
    // end when a quote is left open).
    std::size_t ReadScalar(std::size_t aAt) {
        if (_text[aAt] == '"') {
            return ReadQuoted(aAt + 1) + 1;
        }
        const std::size_t size = _text.size();
        std::size_t i = aAt;
        while (i < size && IS_WORD[static_cast<unsigned char>(_text[i])]) {
            i = IsDigit(_text[i]) ? ReadDigits(i) : i + 1;
        }
        return i;
    }

    // The digit run from `aAt` joins the token; returns the index after it.
    std::size_t ReadDigits(std::size_t aAt) {
        const std::size_t size = _text.size();
        std::size_t end = aAt + 1;
        while (end < size && IsDigit(_text[end])) {
            ++end;
        }
        _token.Append(_text.data() + aAt, end - aAt);
        return end;
    }

    // The text from `aFrom` up to the closing quote, whose index it returns; `size` (and
    // the quote left open) when there is none.
    std::size_t ReadQuoted(std::size_t aFrom) {
        _token.MarkQuoted();
        const std::size_t end = FindQuoteOrBackslash(_text.data(), aFrom, _text.size());
        if (end < _text.size() && _text[end] == '"') {  // no escape: the usual case
            _token.Append(_text.data() + aFrom, end - aFrom);
            return end;
        }
        return ReadQuotedFrom(aFrom, end);
    }

    // `ReadQuoted` past its first run, which ends at `aEnd` (a backslash or the end);
    // kept apart so that the usual case stays small enough to inline.
    [[gnu::noinline]] std::size_t ReadQuotedFrom(std::size_t aFrom, std::size_t aEnd) {
        const std::size_t size = _text.size();
        const char* data = _text.data();
        std::size_t i = aFrom;
        std::size_t end = aEnd;
        while (true) {
            _token.Append(data + i, end - i);
            if (end == size) {
                _quoted = true;
                return size;
            }
            if (data[end] == '"') {
                return end;
            }
            if (end + 1 == size) {  // a backslash that ends the text escapes nothing
                _quoted = true;
                return size;
            }
            i = AppendEscape(_text, end, _token.Text()) + 1;
            // Copy the run up to the next quote or backslash in one go.
            end = FindQuoteOrBackslash(data, i, size);
        }
    }

    void Open(KorJSONItemPtr aContainer) {
        if (_current.get() != nullptr) {
            AddTo(*_current, TrimmedKey(), aContainer);
        }
        _stack.push_back(aContainer);
        _key.Clear();
        _token.Clear();
        _current = std::move(aContainer);
    }

    void Close() {
        if (_stack.empty()) {
            throw KorJSONException("KorJSON Parse: To many closing brackets.");
        }
        _stack.pop_back();
        if (_token.HasValue() && _current.get() != nullptr) {
            AddValue(TrimmedKey());
        }
        _key.Clear();
        _token.Clear();
        if (!_stack.empty()) {
            _current = _stack.back();
        }
    }

    void Comma() {
        if (_token.HasValue() && _current.get() != nullptr) {
            AddValue(_key.View());
        }
        _key.Clear();
        _token.Clear();
    }

    std::string_view TrimmedKey() const {
        const std::string_view key = _key.View();
        using Utils::KorNumberText;
        if (key.empty() || (!KorNumberText::IsBlank(key.front()) &&
                            !KorNumberText::IsBlank(key.back()))) {
            return key;  // the usual key, without a call
        }
        return KorNumberText::Trim(key);
    }

    void AddValue(std::string_view aKey) {
        AddTo(*_current, aKey, MakeItem<KorJSONData>(_token.View()));
    }

    static void AddTo(KorJSONItem& aContainer, std::string_view aKey, KorJSONItemPtr aItem) {
        if (aContainer.Kind() == KorJSONKind::Array) {
            // Arrays take values whatever the key.
            static_cast<KorJSONArray&>(aContainer).Append(std::move(aItem));
        } else {
            static_cast<KorJSONObject&>(aContainer).Put(aKey, std::move(aItem));
        }
    }

    std::string_view _text;
    std::vector<KorJSONItemPtr> _stack;
    KorJSONItemPtr _current;
    Token _key;
    Token _token;
    bool _quoted = false;
};

}  // namespace

KorJSONItemPtr ParseText(std::string_view aJSON) {
    if (aJSON.empty()) {
        return nullptr;
    }
    return Parser(aJSON).Run(true);
}

KorJSONItemPtr ParseTextStepByStep(std::string_view aJSON) {
    if (aJSON.empty()) {
        return nullptr;
    }
    return Parser(aJSON).Run(false);
}

}  // namespace Korvel::Json::Detail
