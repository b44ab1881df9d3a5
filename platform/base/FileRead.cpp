/*
 * Reads a whole regular file into memory under a byte limit, turning each failure into a status
 * and a message. The path is checked first, which gives precise messages for directories, devices
 * and dangling links; the opened descriptor is then checked again, because the path may have
 * changed in between. The reported size can reject a file early and sizes the first buffer, but
 * the bytes actually read decide the final length.
 */
#include "platform/base/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Platform {

namespace {

const char* KindOf(mode_t aMode) {
    if (S_ISDIR(aMode)) {
        return "a directory";
    }
    if (S_ISFIFO(aMode)) {
        return "a FIFO";
    }
    if (S_ISCHR(aMode)) {
        return "a character device";
    }
    if (S_ISBLK(aMode)) {
        return "a block device";
    }
    if (S_ISSOCK(aMode)) {
        return "a socket";
    }
    return "a special file";
}

FileRead Failed(FileReadStatus aStatus, std::string aProblem) {
    FileRead read;
    read.status = aStatus;
    read.problem = std::move(aProblem);
    return read;
}

FileRead Unreadable(int aError) {
    return Failed(FileReadStatus::Unreadable,
                  std::string("the file cannot be read: ") + std::strerror(aError));
}

/// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& aFile, std::size_t aLimit) {
    struct stat info {};
    if (::stat(aFile.c_str(), &info) != 0) {
        // Kept now because `NotARegularFile` makes its own system calls, which can overwrite
        // `errno`.
        const int error = errno;
        if (std::string problem = NotARegularFile(aFile); !problem.empty()) {
            return Failed(FileReadStatus::NotAFile, problem);
        }
        if (error == ENOENT || error == ENOTDIR) {
            return Failed(FileReadStatus::Missing, "the file does not exist");
        }
        return Unreadable(error);
    }
    if (!S_ISREG(info.st_mode)) {
        return Failed(FileReadStatus::NotAFile,
                      std::string("not a regular file but ") + KindOf(info.st_mode));
    }
    const std::string tooLarge = "the file is larger than " + ByteSizeText(aLimit);
    if (static_cast<std::uintmax_t>(info.st_size) > aLimit) {
        return Failed(FileReadStatus::TooLarge, tooLarge);
    }
    // Non-blocking, so a file swapped for a FIFO since the check cannot hold the reader.
    Descriptor file{::open(aFile.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        return Unreadable(errno);
    }
    // Asks the descriptor, not the path, and refreshes `info`, so the size used below belongs to
    // the file that was opened.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return Failed(FileReadStatus::NotAFile, "not a regular file");
    }
    FileRead read;
    // The spare byte lets a file of unchanged size reach its end without growing the buffer: 10
    // bytes give a buffer of 11, so after 10 are read the next read has room for one and returns
    // 0.
    read.bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), aLimit) + 1);
    std::size_t used = 0;
    // One byte past the limit tells a file that grew from one that fits.
    while (used < aLimit + 1) {
        // Reached when the file holds more than its reported size; doubling stops at one byte past
        // the limit.
        if (used == read.bytes.size()) {
            read.bytes.resize(std::min(aLimit + 1, read.bytes.size() * 2));
        }
        const ssize_t got = ::read(file.fd, read.bytes.data() + used, read.bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Unreadable(errno);
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    if (used > aLimit) {
        return Failed(FileReadStatus::TooLarge, tooLarge);
    }
    read.bytes.resize(used);
    return read;
}

std::string NotARegularFile(const std::filesystem::path& aFile) {
    struct stat info {};
    if (::stat(aFile.c_str(), &info) == 0) {
        return S_ISREG(info.st_mode)
                   ? std::string()
                   : std::string("not a regular file but ") + KindOf(info.st_mode);
    }
    // `stat` follows links and `lstat` does not, so a dangling link fails the first and passes the
    // second.
    if (errno == ENOENT && ::lstat(aFile.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        return "not a regular file but a symbolic link to nothing";
    }
    return {};
}

// Uses a larger unit only when it divides the size exactly: 1048576 gives "1 MiB", while 1536
// stays "1536 bytes".
std::string ByteSizeText(std::size_t aBytes) {
    constexpr std::size_t KIB = 1024;
    if (aBytes >= KIB * KIB && aBytes % (KIB * KIB) == 0) {
        return std::to_string(aBytes / (KIB * KIB)) + " MiB";
    }
    if (aBytes >= KIB && aBytes % KIB == 0) {
        return std::to_string(aBytes / KIB) + " KiB";
    }
    return std::to_string(aBytes) + (aBytes == 1 ? " byte" : " bytes");
}

}  // namespace Platform
