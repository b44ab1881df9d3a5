/*
 * Gives a test an empty directory under the system's temporary folder, made on construction and
 * deleted on destruction.
 */
#pragma once

#include <unistd.h>
#include <filesystem>
#include <string>

namespace TestSupport {

/// A folder of its own, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps parallel test programs apart, and the counter keeps folders within
        // one program apart.
        _path = std::filesystem::temp_directory_path() /
                ("korvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids are reused, so an earlier run's leftovers may be here.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
