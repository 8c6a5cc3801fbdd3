/*
 * Lists the owned items and lets the player put a card back or an avatar in use. Taps are bound
 * once, when a cell is created, and the item is looked up by the cell's index at the moment of the
 * tap. A tap changes only the staged choice, and the list is then refreshed to show it.
 */
#include "account/my_room/item_shelf.h"

#include "core/replies/parse_code.h"
#include "core/sound/sound.h"

namespace darov::my_room {
namespace {

// Staged when the item in use is tapped again: card back 0 or avatar 1 takes its place, as there
// is no empty choice.
constexpr int kPlainCardBack = 0;
constexpr int kPlainAvatar = 1;

}  // namespace

ItemShelf::ItemShelf(Room& room, AvatarChooser& avatar, const Ref<Node>& page)
    : room_(room), avatar_(avatar), view_(buildItemShelfView(page)), ItemArray(ParseCode::Instance().ItemList) {
    view_.list->OnGetItemCount = [this] { return static_cast<int>(ItemArray.size()); };
    view_.list->OnCreateItem = [this](Ref<Item_Item> cell) {
        cell->UseButton_off.onTap(BIND(TouchButton_off, cell));
        cell->UseButton_on.onTap(BIND(TouchButton_on, cell));
    };
    view_.list->OnUpdateItem = [this](int index, Item_Item& cell) {
        const ItemData& item = ItemArray[index];
        cell.fill(item, isInUse(item));
        cell.UseButton_off->name = cell.UseButton_on->name = "useItem" + std::to_string(index);
    };
}

void ItemShelf::ShowItemList() {
    view_.NoItem_GameObj->show(ItemArray.empty());
    view_.list->Init();
}

bool ItemShelf::isInUse(const ItemData& item) const {
    // Everything but a card back is compared with the avatar; for a membership the result is
    // meaningless and `fill` ignores it.
    return item.item_num == (item.item_type == kItemCardBack ? room_.temp_cardback : room_.temp_profile);
}

void ItemShelf::use(const Item_Item& cell, bool wanted) {
    const int index = view_.list->indexOf(cell);
    // A negative index belongs to no item and would read outside ItemArray.
    if (index < 0) return;
    playButtonSound();
    const ItemData& item = ItemArray[index];
    if (item.item_type == kItemCardBack) {
        room_.temp_cardback = wanted ? item.item_num : kPlainCardBack;
    } else {
        avatar_.stage(wanted ? item.item_num : kPlainAvatar);
    }
    // Comes after staging, because isInUse reads the staged numbers, and covers the whole list,
    // because the item used before must lose its frame.
    view_.list->Refresh();
}

}  // namespace darov::my_room
