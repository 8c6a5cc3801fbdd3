#pragma once

#include "core/state/rows.h"
#include "core/ui/list_view.h"
#include "core/ui/top_bar.h"

namespace darov {

/// One row of the room list.
class ChoiceChannelItem : public Button {
public:
    ChoiceChannelItem();

    void fill(const RoomListData& room);

private:
    Ref<Sprite> GameName_Sprite;
    Ref<Label> room_name_label;
    Ref<Label> privateMark_;
    Ref<Sprite> lock_;
    Ref<Sprite> seed_money_Sprite;
    Ref<Label> seed_money_label;
    Ref<Label> user_count_label;
    Ref<Sprite> takenSeats_;
    Ref<Node> no_touch_cover;
};

struct RoomListView {
    TopBar bar;
    Ref<Sprite> profile;
    Ref<Label> nickname_Label;
    Ref<Button> create;
    Ref<CUIListView<ChoiceChannelItem>> Choice_ItemList_ListView;
    /// In the list's place: until the first answer, and while there is no room.
    Ref<Node> loading;
    Ref<Node> noRooms;
};

RoomListView buildRoomList(const Ref<Node>& content);

}  // namespace darov
