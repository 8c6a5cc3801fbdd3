/*
 * Declares the scene that lists the rooms players have made. Replies reach it through
 * RoomListScreen and are passed on to the RoomDesk, which entering and creating a room share.
 */
#pragma once

#include "core/screens/room_list_screen.h"
#include "core/ui/menu_scene.h"
#include "startup/rooms/room_creation.h"
#include "startup/rooms/room_entry.h"
#include "startup/rooms/room_list_view.h"

namespace darov {

/// The list of user-made rooms.
class ChoiceChannelManager : public MenuScene, public RoomListScreen {
public:
    ChoiceChannelManager();

    void RefreshRoomList(const std::vector<RoomListData>& rooms) override;
    void TouchPossible() override { desk_.release(); }
    // The number is cast unchecked; refuse() ignores a refusal that has no text.
    void setPopUpText(int number) override { desk_.refuse(static_cast<RoomRefusal>(number)); }

private:
    void start() override;
    void onBackWithoutPopUp() override { ClickBack(); }

    void User_info_Init();
    void ShowChoiceChannelListContent();
    /// Null for a row past the end of the list.
    const RoomListData* roomIn(const Node& row) const;
    void pressRow(Ref<Node> row);
    void TouchRoomList(Ref<Node> row);
    bool allowsShortcut(WalletBar::Shortcut shortcut) const;
    void ClickBack() const;

    RoomListView view_;
    // The order of these members matters: entry_ and creation_ keep references to desk_, and
    // creation_ binds the button that view_ has built, so both must be constructed after them.
    RoomDesk desk_{popUps};
    RoomEntry entry_{desk_, popUps};
    RoomCreation creation_{desk_, popUps, view_.create};

    std::vector<RoomListData> RoomListArray;
    bool listShow = false;
    std::string pressedHash_;
};

}  // namespace darov
