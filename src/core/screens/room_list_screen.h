#pragma once

#include <vector>

#include "core/state/rows.h"

namespace darov {

/// The list of user-made rooms.
class RoomListScreen {
public:
    /// Open rooms first, emptiest first; then the locked ones as the server lists them.
    virtual void RefreshRoomList(const std::vector<RoomListData>& rooms) = 0;
    /// Entry was refused without a reason.
    virtual void TouchPossible() = 0;
    /// Entry or creation was refused; shows the result pop-up of that number.
    virtual void setPopUpText(int number) = 0;

protected:
    ~RoomListScreen() = default;
};

}  // namespace darov
