#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Platform {

/// What `ReadWholeFile` found.
enum class FileReadStatus {
    Ok,
    Missing,     // nothing at that path
    NotAFile,    // a directory, FIFO, device, socket or a symbolic link to nothing
    TooLarge,    // more bytes than the caller's limit
    Unreadable,  // the system refused to open or read it
};

/// A whole file's bytes, or why there are none.
struct FileRead {
    FileReadStatus status = FileReadStatus::Ok;
    std::string bytes;
    /// What is wrong, ready to follow the file's name: "the file does not exist", "not a
    /// regular file but a directory", "the file is larger than 16 MiB", "the file cannot
    /// be read: Permission denied". Empty when fine.
    std::string problem;

    [[nodiscard]] bool Ok() const { return status == FileReadStatus::Ok; }
};

/// Reads a regular file of at most `aLimit` bytes. Never blocks on a FIFO or a device and
/// never reads more than `aLimit` + 1 bytes, whatever the file claims or becomes.
[[nodiscard]] FileRead ReadWholeFile(const std::filesystem::path& aFile, std::size_t aLimit);

/// What is at `aFile` when it is there but not a regular file: "not a regular file but a
/// directory" (a FIFO, a character device, a symbolic link to nothing, ...); empty for a
/// regular file and for nothing at all.
[[nodiscard]] std::string NotARegularFile(const std::filesystem::path& aFile);

/// "16 MiB", "512 KiB", "100 bytes": a limit as messages show it.
[[nodiscard]] std::string ByteSizeText(std::size_t aBytes);

}  // namespace Platform
