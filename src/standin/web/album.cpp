/*
 * Keeps profile photos by account id, the latest in memory and, given a directory, each in a file
 * of its own. One mutex guards the memory copy, the upload flag and the files.
 */
#include "standin/web/album.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "platform/io/files.h"

namespace darov::standin {
namespace {

// In bytes. Hexadecimal doubles it, so the longest file name has 204 characters with its ending,
// within the usual limit of 255.
constexpr std::size_t kLongestId = 100;

}  // namespace

bool Album::store(const std::string& id, const std::string& png) {
    if (id.empty() || id.size() > kLongestId || !png.starts_with("\x89PNG\r\n\x1a\n")) return false;
    const std::scoped_lock lock(mutex_);
    // The file comes first: if writing fails, the latest photo and the upload flag stay as they
    // were.
    if (!directory_.empty() && !replaceFile(pathOf(id), png)) return false;
    latestId_ = id;
    latestPng_ = png;
    unreported_ = true;
    return true;
}

std::optional<std::string> Album::find(const std::string& id) {
    const std::scoped_lock lock(mutex_);
    if (id == latestId_) return latestPng_;
    return directory_.empty() ? std::nullopt : readFile(pathOf(id));
}

std::optional<std::string> Album::takeUpload() {
    const std::scoped_lock lock(mutex_);
    // Reading clears the flag. Of several uploads between two calls, the last is reported.
    return std::exchange(unreported_, false) ? std::optional(latestId_) : std::nullopt;
}

void Album::carryOver(const std::string& from, const std::string& to) {
    if (from == to || to.empty() || to.size() > kLongestId || directory_.empty()) return;
    const std::scoped_lock lock(mutex_);
    if (readFile(pathOf(to))) return;
    // The old file is removed only once the new one is written, so a failed write loses nothing.
    if (const auto png = readFile(pathOf(from)); png && replaceFile(pathOf(to), *png))
        std::filesystem::remove(pathOf(from));
}

std::string Album::pathOf(const std::string& id) const {
    // In hexadecimal, so that no id can steer the path.
    std::string path = directory_ + '/';
    // The id "ab" becomes 6162.png. The cast keeps bytes above 127 at two digits.
    for (const char byte : id) path += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return path + ".png";
}

}  // namespace darov::standin
