/*
 * Declares the cell of the item shelf and the nodes that the shelf steers. The shelf binds taps to
 * the cell's two public buttons, and everything else in a cell is reached through `fill`.
 */
#pragma once

#include "core/state/rows.h"
#include "core/ui/list_view.h"
#include "platform/scene/particles.h"
#include "platform/ui/button.h"

namespace darov::my_room {

/// One owned item on the shelf.
class Item_Item : public Node {
public:
    Item_Item();

    /// `inUse` means nothing to a membership.
    void fill(const ItemData& item, bool inUse);

    // Shown while the item is not in use; its counterpart below returns to the plain choice.
    Ref<Button> UseButton_off;
    Ref<Button> UseButton_on;

private:
    Ref<Sprite> BG_sprite;
    Ref<Label> title_Label;
    Ref<Sprite> rays_;
    Ref<Sprite> content_sprite;
    Ref<Node> sparkles_;
    Ref<Node> inUseFrame_;
    Ref<Node> Remain_BG;
    Ref<Label> remain_Label_down;
};

struct ItemShelfView {
    Ref<CUIListView<Item_Item>> list;
    Ref<Node> NoItem_GameObj;
};

ItemShelfView buildItemShelfView(const Ref<Node>& page);

}  // namespace darov::my_room
