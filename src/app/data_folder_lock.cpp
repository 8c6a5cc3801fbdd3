#include "app/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/host/log.h"

namespace darov {

FolderInUse::FolderInUse(const std::string& folder)
    : std::runtime_error(fmt::format("the data folder {} is in use by another copy of the game; close that one first, "
                                     "or give this one another folder with --data-dir",
                                     folder)),
      folder(folder) {}

DataFolderLock::DataFolderLock(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/darov.lock";
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that takes no new file may still hold the lock of an earlier run.
    if (descriptor_ < 0) descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Where nothing can be written no copy can overwrite another; the failed saves are told on screen.
    if (descriptor_ < 0) {
        logWarning("cannot lock {}: {}", folder, std::strerror(errno));
        return;
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(descriptor_);
    descriptor_ = -1;
    if (error == EWOULDBLOCK) throw FolderInUse(folder);
    logWarning("cannot lock {}: {}", folder, std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace darov
