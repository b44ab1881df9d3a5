/*
 * Turns hand-written text lists into binary JSON assets. Each list is read whole, split into lines
 * and checked, then encoded in memory; the output folder is touched after the last list has
 * passed. Problems travel back as failure results whose text names the file or folder and, for a
 * bad entry, the line.
 */
#include "tools/namedata/NameLists.h"

#include "platform/ui/Font.h"

#include <fstream>
#include <unordered_map>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONBinary.h"
#include "platform/base/FileRead.h"

namespace NameLists {

namespace {

// 16 MiB, the size limit handed to the file reader.
constexpr std::size_t MAX_LIST_BYTES = std::size_t{16} << 20;

/// Whether `aText` is well-formed UTF-8 without control characters.
bool IsPlainUtf8(std::string_view aText) {
    // The widget toolkit's decoder marks every malformed sequence with U+FFFD.
    for (const char32_t code : Platform::DecodeUtf8(aText)) {
        // Since U+FFFD stands for a decoding error here, an entry that really contains that
        // character is refused too. The ranges cover the control characters below space and from
        // 0x7F to 0x9F, so a tab inside an entry is also refused.
        if (code == 0xFFFD || code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            return false;
        }
    }
    return true;
}

bool IsBlank(char aChar) {
    return aChar == ' ' || aChar == '\t';
}

Platform::Result<void> WriteFile(const std::filesystem::path& aFile,
                                 const std::vector<std::uint8_t>& aBytes) {
    // The temporary file sits beside the target, so the rename stays within one folder and need
    // not copy data across file systems.
    std::filesystem::path temporary = aFile;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(aBytes.data()),
                   static_cast<std::streamsize>(aBytes.size()));
        // Closing flushes the buffer, so the check after it also catches a disk that fills up at
        // the last moment. A failed open shows up there as well.
        file.close();
        if (!file) {
            std::error_code ignored;
            // The outcome of the clean-up is dropped, as the failed write is what the caller needs
            // to hear about.
            std::filesystem::remove(temporary, ignored);
            return Platform::Failure{aFile.string() + ": cannot be written"};
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, aFile, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Platform::Failure{aFile.string() + ": cannot be written"};
    }
    return {};
}

}  // namespace

Platform::Result<std::vector<std::string>> ReadNameList(const std::filesystem::path& aFile) {
    const std::string shown = aFile.string();
    Platform::FileRead read = Platform::ReadWholeFile(aFile, MAX_LIST_BYTES);
    if (!read.Ok()) {
        return Platform::Failure{shown + ": " + read.problem};
    }
    std::vector<std::string> entries;
    // The keys are views into the bytes held by `read`, which must stay alive and unchanged while
    // this map is used. The returned entries are copies.
    std::unordered_map<std::string_view, int> lineOf;
    std::string_view rest = read.bytes;
    int line = 0;
    while (!rest.empty()) {
        // Skipped lines count too, so the numbers match what an editor shows.
        ++line;
        const std::size_t end = rest.find('\n');
        std::string_view entry = rest.substr(0, end);
        // The last line may lack a newline. Without this case npos + 1 would wrap to 0 and the
        // loop would read the same text forever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Accepts files with Windows line ends; otherwise the carriage return would be refused as
        // a control character.
        if (!entry.empty() && entry.back() == '\r') {
            entry.remove_suffix(1);
        }
        // Must come before the blank check, which calls front() and back() on the entry. The "#"
        // counts in the first column alone: " # note" is refused for its leading blank.
        if (entry.empty() || entry.front() == '#') {
            continue;
        }
        const std::string at = shown + ": line " + std::to_string(line) + ": ";
        if (IsBlank(entry.front()) || IsBlank(entry.back())) {
            const bool allBlank = entry.find_first_not_of(" \t") == std::string_view::npos;
            return Platform::Failure{
                at + (allBlank ? "a line of only blanks (leave it empty)"
                               : "`" + std::string(entry) + "` has leading or trailing blanks")};
        }
        if (!IsPlainUtf8(entry)) {
            return Platform::Failure{at + "not UTF-8 text without control characters"};
        }
        if (const auto [it, added] = lineOf.emplace(entry, line); !added) {
            return Platform::Failure{at + "`" + std::string(entry) + "` is already on line " +
                                     std::to_string(it->second)};
        }
        entries.emplace_back(entry);
    }
    if (entries.empty()) {
        return Platform::Failure{shown + ": no entries"};
    }
    return entries;
}

// Encodes the entries as given, without checking them again; validation belongs to ReadNameList.
std::vector<std::uint8_t> NameListBytes(const std::vector<std::string>& aEntries) {
    using namespace Korvel::Json;
    auto names = MakeItem<KorJSONArray>();
    names->Reserve(aEntries.size());
    for (const std::string& entry : aEntries) {
        names->Append(MakeItem<KorJSONData>(std::string_view(entry)));
    }
    auto content = MakeItem<KorJSONObject>();
    content->Put("names", names);
    auto root = MakeItem<KorJSONObject>();
    root->Put("content", content);
    std::vector<std::uint8_t> bytes;
    root->SaveToStream(bytes);
    return bytes;
}

Platform::Result<void> WriteNameLists(const std::filesystem::path& aListsFolder,
                                      const std::filesystem::path& aOutputFolder) {
    // Holds the encoded lists in the order of LIST_NAMES; the writing loop pairs the two by index.
    std::vector<std::vector<std::uint8_t>> forms;
    for (const std::string_view list : LIST_NAMES) {
        auto read = ReadNameList(aListsFolder / (std::string(list) + ".txt"));
        if (!read) {
            return Platform::Failure{read.Error()};
        }
        forms.push_back(NameListBytes(*read));
    }
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(aOutputFolder, error);
    if (error) {
        return Platform::Failure{aOutputFolder.string() +
                                 ": the folder cannot be made: " + error.message()};
    }
    for (std::size_t i = 0; i < LIST_NAMES.size(); ++i) {
        const auto file = aOutputFolder / (std::string(LIST_NAMES[i]) + ".bytes");
        // Each file is replaced separately, so a failure here leaves the lists before it already
        // updated.
        if (auto written = WriteFile(file, forms[i]); !written) {
            return written;
        }
    }
    return {};
}

}  // namespace NameLists
