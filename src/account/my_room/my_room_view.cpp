/*
 * Lays out the top bar, the tab strip with its pages and the line of tips below, and returns the
 * nodes for the manager and the features to fill.
 */
#include "account/my_room/my_room_view.h"

namespace darov::my_room {

MyRoomView buildMyRoomView(const Ref<Node>& content) {
    constexpr Color OriginalColor = rgb(0x8e8879);
    const auto tabs = content->add<TabStrip>(-485, 252);
    const auto tips = content->add().at(0, -334);
    const auto addTip = [&] { return tips->add<Label>("", style::strong(21, OriginalColor)); };
    // Braced initialisers run from top to bottom, so the pages are added in the order written.
    // That order has to match the Tab enum: record 1, vault 2, items 3, missions 4.
    return {.topBar = addTopBar(content, "마이룸"),
            .tabs = tabs,
            .record = buildRecordView(tabs->addPage("nav_myroom", "내 정보")),
            .vaultPage = tabs->addPage("icon_vault", "금고"),
            .itemsPage = tabs->addPage("icon_gift", "아이템"),
            .missionsPage = tabs->addPage("nav_mission", "일일미션"),
            .tips = tips,
            .TipLabel = addTip().named("TipLabel"),
            .TipLabel_Fade = addTip().named("TipLabel_Fade")};
}

}  // namespace darov::my_room
