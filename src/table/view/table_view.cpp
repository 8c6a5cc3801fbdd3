/*
 * Builds the whole table under `stage`: four siblings from back to front, then the background,
 * pot, buttons and seats inside the lowest one, `space`. Later code reaches the nodes through the
 * returned TableView. The layers must exist before anything is added to them, so buildTable
 * creates them first.
 */
#include "table/view/table_view.h"

#include <fmt/core.h>

#include "core/ui/theme.h"
#include "platform/draw/catalogue.h"
#include "platform/host/host.h"
#include "platform/scene/screen.h"

namespace darov::table {
namespace {

// The stage has its origin in the middle, so the layer is moved by half the design size to put its
// own origin at the lower left corner. Its children are placed in table units.
Ref<Node> addLayer(const Ref<Node>& stage) {
    return stage->add().at(-kDesignSize / 2.f).pivoted(0, 0).sized(kDesignSize).inUnits(kUnit);
}

void addPot(TableView& view) {
    const auto pot = view.space->add<Sprite>("ingame_img_pot").at(6.4f, 4.5f).named("potBoard");
    // Both amounts are right-aligned at 124, so their last digits line up.
    view.totalMoneyText =
        pot->add<Label>("", style::amount(25, Align::Right)).at(124, 17).sized(186, 0).named("totalMoneyText");
    view.callMoneyText = pot->add<Label>("", style::strong(20, palette::kCream, Align::Right))
                             .at(124, -18)
                             .sized(186, 0)
                             .named("callMoneyText");
}

Ref<TableButton> addControl(const TableView& view, std::string name, std::string_view picture, Vec2 place) {
    return view.space->add<TableButton>(picture).at(place).named(std::move(name));
}

}  // namespace

TableView buildTable(const Ref<Node>& stage) {
    TableView view;
    // What is parked beyond the edges must be neither seen nor touched in a larger window.
    view.space = addLayer(stage).clipping();
    // Hangs on the stage instead of `space`, whose clipping would cut off a row that reaches past
    // the edges.
    view.allBettingButton = stage->add().at(0, -kDesignSize.y / 2).inUnits(kUnit).named("allBettingButton");
    // Not clipped, because the backdrop of a celebration is four times as wide as the design area.
    view.shows = addLayer(stage);
    view.front = addLayer(stage).clipping();

    view.bgSprite = view.space->add<Sprite>().pivoted(0, 0).atDepth(depth::kBackground).named("background");
    view.gameNameSprite = view.space->add<Sprite>().at(0.98f, 6.86f).named("gameName");
    view.seedMoneyTextSprite = view.space->add<Sprite>().at(2.84f, 6.86f).named("seedMoney");
    view.seedMoneyText = view.seedMoneyTextSprite->add<Label>("", style::amount(21)).at(26, 0).sized(104, 0);
    addPot(view);

    view.exitButtonSprite = addControl(view, "exitButton", "ingame_btn_exit", {12.14f, 6.84f});
    view.changeRoomButtonObj = addControl(view, "roomChangeButton", "ingame_btn_roomchange", {10.88f, 6.84f});
    view.rateChangeButton = addControl(view, "rateChangeButton", "ingame_btn_ratio_full", {9.62f, 6.84f});
    view.emoticonButtonObj = addControl(view, "emoticonButton", "ingame_btn_chat", kChatButtonPosition);
    view.kickButtonObj = addControl(view, "kickButton", "ingame_btn_kick", kKickButtonPosition).hidden();

    for (int slot = 0; slot < kSeatCount; ++slot) view.slots[slot] = buildSeat(view.space, slot);
    return view;
}

void showBackground(const TableView& view, int channel) {
    // Channel 5 gets look 3, any other from 3 up gets look 2, and the rest look 1: 4 gives 2, and
    // so does 6.
    const int look = channel == 5 ? 3 : channel >= 3 ? 2 : 1;
    view.bgSprite->setSprite(fmt::format("ingame_bg_0{}", look));
    // Belongs to the screen, not to the view, so it must change with the mat to keep the two
    // matching.
    host().screen().surround = host().catalogue().picture(fmt::format("s_ingame_bg_cover{}", look));
}

}  // namespace darov::table
