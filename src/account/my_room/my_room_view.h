#pragma once

#include "account/my_room/record_view.h"
#include "account/tab_strip.h"
#include "core/ui/top_bar.h"

namespace darov::my_room {

enum Tab { kRecordTab = 1, kVaultTab, kItemsTab, kMissionsTab };

struct MyRoomView {
    TopBar topBar;
    Ref<TabStrip> tabs;
    RecordView record;
    /// Their features fill these.
    Ref<Node> vaultPage;
    Ref<Node> itemsPage;
    Ref<Node> missionsPage;
    /// Holds the two tips, which the ticker covers while it shows.
    Ref<Node> tips;
    Ref<Label> TipLabel;
    Ref<Label> TipLabel_Fade;
};

MyRoomView buildMyRoomView(const Ref<Node>& content);

}  // namespace darov::my_room
