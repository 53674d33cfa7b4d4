#pragma once
// The data tools write every file beside its final name and rename it when whole, so a failed run
// leaves no half file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace tools {

// The temp file of `path`.
inline std::string TempPath(const std::string& path) {
    return path + ".tmp";
}

// Opens the temp file of `path` for writing, its folder made first; nullptr when it cannot be.
inline std::FILE* OpenTemp(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    return std::fopen(TempPath(path).c_str(), "wb");
}

// Closes the temp file of `path` and renames it onto `path`; on failure the temp file is removed
// when it could not be closed, and false is returned.
inline bool CommitTemp(std::FILE* const file, const std::string& path) {
    const std::string temp = TempPath(path);
    if (std::fclose(file) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

} // namespace tools
