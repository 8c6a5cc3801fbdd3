#pragma once

#include "account/my_room/avatar_chooser.h"
#include "account/my_room/item_shelf_view.h"

namespace darov::my_room {

/// The owned card backs, avatars and memberships, and the choice among the first two.
class ItemShelf {
public:
    ItemShelf(Room& room, AvatarChooser& avatar, const Ref<Node>& page);

    /// When its tab is opened.
    void ShowItemList();

private:
    bool isInUse(const ItemData& item) const;
    void TouchButton_off(Ref<Item_Item> cell) { use(*cell, true); }
    void TouchButton_on(Ref<Item_Item> cell) { use(*cell, false); }
    void use(const Item_Item& cell, bool wanted);

    Room& room_;
    AvatarChooser& avatar_;
    ItemShelfView view_;
    const std::vector<ItemData> ItemArray;
};

}  // namespace darov::my_room
