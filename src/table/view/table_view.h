#pragma once

#include "table/view/layout.h"
#include "table/view/seat_view.h"

namespace darov::table {

/// What every feature of the table draws on. Each adds its own nodes to these.
struct TableView {
    /// The table itself, in table units.
    Ref<Node> space;
    /// Above it, the row of betting buttons, from the middle of the bottom edge. It alone may reach past the design
    /// area.
    Ref<Node> allBettingButton;
    /// Above both, in table units: the celebrations, and over them the banners.
    Ref<Node> shows;
    Ref<Node> front;

    Ref<Sprite> bgSprite;
    Ref<Sprite> gameNameSprite;
    Ref<Sprite> seedMoneyTextSprite;
    /// Stands in for a seed money that has no picture.
    Ref<Label> seedMoneyText;
    Ref<Label> totalMoneyText;
    Ref<Label> callMoneyText;

    Ref<TableButton> exitButtonSprite;
    Ref<TableButton> changeRoomButtonObj;
    Ref<TableButton> rateChangeButton;
    Ref<TableButton> emoticonButtonObj;
    Ref<TableButton> kickButtonObj;

    PerSlot<SeatView> slots;
};

TableView buildTable(const Ref<Node>& stage);

/// The mat of a channel, and what surrounds it in a window of another shape.
void showBackground(const TableView& view, int channel);

}  // namespace darov::table
