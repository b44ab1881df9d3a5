// Binary form, Base64 and file forms of items, and the entry points that read them.
#include <filesystem>
#include <fstream>

#include "framework/json/KorJSON.h"
#include "framework/json/KorJSONBase64.h"
#include "framework/json/KorJSONBinary.h"
#include "framework/json/KorJSONParser.h"
#include "platform/base/FileRead.h"

namespace Korvel::Json {

namespace {

// For `a/b/save.json` this creates `a` and `b` as needed; a bare file name has an empty parent
// path and needs no folder.
void CreateFolderOf(const std::string& aFileName) {
    const auto folder = std::filesystem::path(aFileName).parent_path();
    if (!folder.empty()) {
        // A folder that cannot be made shows as the file that cannot be written.
        std::error_code error;
        // The overload with an error code reports failure there instead of throwing a filesystem
        // exception.
        std::filesystem::create_directories(folder, error);
    }
}

void WriteFile(const std::string& aFileName, const char* aData, std::size_t aSize) {
    CreateFolderOf(aFileName);
    // Existing content is replaced. Binary mode keeps line end bytes from being translated on
    // platforms that do so, which would corrupt the binary form.
    std::ofstream file(aFileName, std::ios::binary | std::ios::trunc);
    file.write(aData, static_cast<std::streamsize>(aSize));
    // A file that could not be opened leaves the stream failed, so the write above does nothing
    // and the error surfaces here.
    if (!file) {
        throw KorJSONException("KorJSONItem SaveToFile: Can't write `" + aFileName + "`.");
    }
}

// Files larger than this are refused rather than read whole.
constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;

/// The file's bytes; throws with `aWhere` ("KorJSONItem LoadFromTextFile") unless they
/// can be read whole.
std::string ReadFile(const std::string& aFileName, const std::string& aWhere) {
    // The limit is 64 * 1048576 = 67108864 bytes. Each status other than `Ok` becomes an exception
    // that names the file and the calling loader.
    Platform::FileRead read = Platform::ReadWholeFile(aFileName, MAX_FILE_BYTES);
    switch (read.status) {
        case Platform::FileReadStatus::Ok:
            break;
        case Platform::FileReadStatus::Missing:
            throw KorJSONException(aWhere + ": File `" + aFileName + "` not found.");
        case Platform::FileReadStatus::NotAFile:
            throw KorJSONException(aWhere + ": `" + aFileName + "` is not a file.");
        case Platform::FileReadStatus::TooLarge:
            throw KorJSONException(aWhere + ": File `" + aFileName + "` is larger than " +
                                   Platform::ByteSizeText(MAX_FILE_BYTES) + ".");
        case Platform::FileReadStatus::Unreadable:
            throw KorJSONException(aWhere + ": Can't read `" + aFileName + "`.");
    }
    // `bytes` is a member, so a plain return would copy the whole content.
    return std::move(read.bytes);
}

}  // namespace

void KorJSONItem::Serialize(KorJSONBinaryWriter& aWriter) const {
    aWriter.Write(*this);
}

// Appends to `aData` without clearing it, so several items can be written one after another.
void KorJSONItem::SaveToStream(std::vector<std::uint8_t>& aData) const {
    KorJSONBinaryWriter writer(aData);
    Serialize(writer);
}

// Reads one item and leaves the reader behind it, ready for the next one.
KorJSONItemPtr KorJSONItem::LoadFromStream(KorJSONBinaryReader& aStream) {
    return aStream.Read();
}

std::string KorJSONItem::SaveToBase64() const {
    std::vector<std::uint8_t> data;
    SaveToStream(data);
    return Detail::EncodeBase64(data);
}

// Either step can throw a `KorJSONException`: the decoder for bad text, the reader for bad bytes.
// The decoded bytes need a named variable because the reader only views them.
KorJSONItemPtr KorJSONItem::LoadFromBase64(std::string_view aBase64) {
    const std::vector<std::uint8_t> data = Detail::DecodeBase64(aBase64);
    KorJSONBinaryReader reader(data);
    return reader.Read();
}

// The final line end is harmless when loading, since `LoadFromFileAsText` removes it.
void KorJSONItem::SaveToFileAsText(const std::string& aFileName) const {
    const std::string text = Export({}) + "\n";
    WriteFile(aFileName, text.data(), text.size());
}

// Removal happens before parsing and ignores quotes, so a raw line break inside a quoted text is
// lost too, while an escaped one, written as a backslash and a letter, stays. Other blanks are
// kept.
KorJSONItemPtr KorJSONItem::LoadFromFileAsText(const std::string& aFileName) {
    std::string text = ReadFile(aFileName, "KorJSONItem LoadFromTextFile");
    // The lines joined without their line ends.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return KorJSON::Parse(text);
}

void KorJSONItem::SaveToFileAsStream(const std::string& aFileName) const {
    std::vector<std::uint8_t> data;
    SaveToStream(data);
    WriteFile(aFileName, reinterpret_cast<const char*>(data.data()), data.size());
}

// The span passed on views `bytes`, which lives until the call has returned.
KorJSONItemPtr KorJSONItem::LoadFromFileAsStream(const std::string& aFileName) {
    const std::string bytes = ReadFile(aFileName, "KorJSONItem LoadFromStreamFile");
    return KorJSON::LoadFromAsStream(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

KorJSONItemPtr KorJSON::Parse(std::string_view aJSON) {
    return Detail::ParseText(aJSON);
}

KorJSONItemPtr KorJSON::LoadFromFileAsText(const std::string& aFileName) {
    return KorJSONItem::LoadFromFileAsText(aFileName);
}

// The span must stay valid during the call; this is where `KorJSONItem::LoadFromFileAsStream` ends
// up as well.
KorJSONItemPtr KorJSON::LoadFromAsStream(std::span<const std::uint8_t> aAsset) {
    KorJSONBinaryReader reader(aAsset);
    return reader.Read();
}

KorJSONItemPtr KorJSON::LoadFromFileAsStream(const std::string& aFileName) {
    return KorJSONItem::LoadFromFileAsStream(aFileName);
}

}  // namespace Korvel::Json
