#pragma once

#include <stdexcept>
#include <string>

namespace darov {

/// Another copy of the game is running on the same data folder.
struct FolderInUse : std::runtime_error {
    explicit FolderInUse(const std::string& folder);
    std::string folder;
};

/// Held for as long as the game runs, so that a second copy cannot overwrite what the first one saves. The system
/// lets go of it with the process, however that ends, so a crash leaves nothing in the way of the next start.
class DataFolderLock {
public:
    /// Takes nothing for an empty folder. Throws FolderInUse when another copy holds it.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace darov
