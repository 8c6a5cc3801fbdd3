/*
 * Runs the room list scene: it registers for the server's replies, starts the poll and shows each
 * list that arrives. A tap on a row goes to RoomEntry, while RoomDesk holds the lock that blocks
 * leaving the scene during a request. The list widget is set up once, on the first list that has
 * rooms; later ones only refresh it.
 */
#include "startup/rooms/choice_channel_manager.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "core/services/profile_photo.h"
#include "core/state/scenes.h"

namespace darov {

ChoiceChannelManager::ChoiceChannelManager() : view_(buildRoomList(content)) {
    view_.bar.back.onTap(BIND(ClickBack));
    view_.bar.wallet->beforeShortcut = [this](WalletBar::Shortcut shortcut) { return allowsShortcut(shortcut); };
    // Keeps the poll from sending while the connection is being replaced.
    notices.beforeReconnect = [this] { desk_.stopPoll(); };
    // The list's headings stand right under the top bar; below the rows there is only the frame.
    ticker.moveToBottom();
}

void ChoiceChannelManager::start() {
    playSceneMusic(SceneMusic::Any);
    // Registered before the first message goes out, so that its reply finds this scene.
    ParseCode::Instance().choiceController = this;
    User_info_Init();
    send(MakeCode::sendCode_Zero());
    notices.showHeld();
    desk_.startPoll();
}

void ChoiceChannelManager::User_info_Init() {
    view_.nickname_Label->setText(User::Instance().nickname);
    run(showOwnAvatar(view_.profile));
}

void ChoiceChannelManager::RefreshRoomList(const std::vector<RoomListData>& rooms) {
    // Copied because the rows read it by index long after this call has returned.
    RoomListArray = rooms;
    view_.loading->hide();
    view_.noRooms->show(rooms.empty());
    // An empty first list leaves listShow false, so the set-up waits for a list with rooms.
    if (listShow || rooms.empty()) return view_.Choice_ItemList_ListView->Refresh();
    listShow = true;
    after(0.1, [this] { ShowChoiceChannelListContent(); });
}

void ChoiceChannelManager::ShowChoiceChannelListContent() {
    auto& list = *view_.Choice_ItemList_ListView;
    // The callbacks read RoomListArray each time they are called, so a refresh is enough to show a
    // new list.
    list.OnGetItemCount = [this] { return static_cast<int>(RoomListArray.size()); };
    list.OnUpdateItem = [this](int index, ChoiceChannelItem& row) {
        row.fill(RoomListArray[static_cast<std::size_t>(index)]);
    };
    // Taps are bound to the row node, not to an index, since the room a row shows can change;
    // roomIn() looks it up at the time of the touch.
    list.OnCreateItem = [this](Ref<Node> row) { row.onPress(BIND(pressRow, row)).onTap(BIND(TouchRoomList, row)); };
    list.Init();
}

const RoomListData* ChoiceChannelManager::roomIn(const Node& row) const {
    const int index = view_.Choice_ItemList_ListView->indexOf(row);
    return index < 0 ? nullptr : &RoomListArray[static_cast<std::size_t>(index)];
}

void ChoiceChannelManager::pressRow(Ref<Node> row) {
    const RoomListData* room = roomIn(*row);
    // The hash is copied because the next poll replaces the list and would leave a kept pointer
    // dangling.
    pressedHash_ = room ? room->hash : "";
}

void ChoiceChannelManager::TouchRoomList(Ref<Node> row) {
    // A poll may have put another room under the finger since it went down.
    const RoomListData* room = roomIn(*row);
    if (!room || room->hash != pressedHash_) return;
    playButtonSound();
    entry_.enter(*room);
}

// While a room request is out, only the Balance shortcut still works.
bool ChoiceChannelManager::allowsShortcut(WalletBar::Shortcut shortcut) const {
    if (shortcut != WalletBar::Shortcut::Balance) return !desk_.serching_room();
    playButtonSound();
    return true;
}

void ChoiceChannelManager::ClickBack() const {
    if (desk_.serching_room()) return;
    playButtonSound();
    loadScene(SceneId::Lobby);
}

}  // namespace darov
