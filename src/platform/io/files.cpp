/*
 * Reads whole files, replaces them by way of a partial file that is renamed over the old one, and
 * moves damaged ones aside. Failures of reading and replacing are returned, not thrown.
 */
#include "platform/io/files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/host/log.h"

namespace darov {
namespace {

bool writeToDisk(const std::string& path, std::string_view contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    // The file is closed even after a short write. The result of closing counts too, because
    // buffered bytes may reach a full disk only then.
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    // An empty file gives an empty string, not nothing.
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool replaceFile(const std::string& path, std::string_view contents) {
    std::error_code error;
    // The error is not looked at: without the folder, opening the partial file fails below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Two copies of the game may share a data folder.
    const std::string partial = fmt::format("{}.{}.partial", path, getpid());
    if (writeToDisk(partial, contents) && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    std::filesystem::remove(partial, error);
    return false;
}

void setAside(const std::string& path) {
    logWarning("{} is damaged and was set aside", path);
    std::error_code ignored;
    std::filesystem::rename(path, path + ".damaged", ignored);
}

}  // namespace darov
