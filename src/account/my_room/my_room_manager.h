/*
 * Joins the features of the room in one scene, each a member built on a part of the common view.
 */
#pragma once

#include "account/my_room/avatar_chooser.h"
#include "account/my_room/item_shelf.h"
#include "account/my_room/log_out.h"
#include "account/my_room/missions.h"
#include "account/my_room/my_room_view.h"
#include "account/my_room/nickname_change.h"
#include "account/my_room/record.h"
#include "account/my_room/vault.h"
#include "core/ui/menu_scene.h"

namespace darov {

/// The own room: its four tabs, and the ways out.
class MyRoomManager : public MenuScene {
public:
    MyRoomManager();

private:
    void start() override;
    void onBackWithoutPopUp() override;

    void SelectMyinfo();
    void SelectBalance();
    void SelectItem();
    void SelectMission();
    /// Returns false when the tab is showing already.
    bool selectTab(int tab, std::string tip);

    void TouchBalance();
    void ClickOut_Btn();
    void sendStagedChoices() const;

    // C++ initialises members in the order declared here, and the constructor depends on it: room_
    // takes the wallet from view_, the features take references to room_, and items_ needs
    // avatar_. Moving one ahead of what it uses would hand it an object not yet built.
    my_room::MyRoomView view_;
    my_room::Room room_;
    my_room::Record record_;
    my_room::AvatarChooser avatar_;
    my_room::NicknameChange nickname_;
    my_room::LogOut logOut_;
    my_room::Vault vault_;
    my_room::ItemShelf items_;
    my_room::Missions missions_;
    // Turns true a tenth of a second after the start; the back key is ignored before that.
    bool isUpdate = false;
};

}  // namespace darov
