/*
 * Builds the cells of the item shelf and the page around them. A cell creates its parts once, in
 * the constructor; `fill` then sets the pictures, the title and what is visible for the item at
 * hand, so one cell can show different items in turn. Card backs and avatars get a use button at
 * the foot, memberships the date on which they end. The notice for an empty shelf is a separate
 * node that the shelf switches.
 */
#include "account/my_room/item_shelf_view.h"

#include <fmt/core.h>

#include "account/item_catalogue.h"
#include "account/tab_strip.h"
#include "core/ui/button_effects.h"
#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"

namespace darov::my_room {
namespace {

constexpr Vec2 kCell{246, 400};
constexpr float kPictureY = 14;
constexpr float kFootY = -142;

// What sets one item apart from another; without a glow the cell shows neither rays nor sparkles.
struct Look {
    std::string title;
    std::string picture;
    std::optional<Color> glow;
};

// A null pointer, for a number the catalogue does not find, becomes a card without glow.
std::optional<Color> glowOf(const CatalogueItem* item) {
    return item ? std::optional(item->glow) : std::nullopt;
}

Look lookOf(const ItemData& item) {
    const int number = item.item_num;
    const std::string days = fmt::format("+{}일", item.item_date);
    if (item.item_type == kItemCardBack) {
        // Only card backs are checked for the unlimited value; an avatar's item_date is printed as
        // days, so 30 gives "+30일".
        const std::string period = item.item_date == kUnlimitedCardBack ? "무제한" : days;
        return {fmt::format("[FAF4E8FF]{} {}", getCardBackName(number), period), cardBackPicture(number),
                glowOf(findCardBack(number))};
    }
    if (item.item_type == kItemAvatar)
        return {"[FAF4E8FF]프로필 " + days, avatarPicture(number), glowOf(findAvatar(number))};
    if (number == kVipItem) return {"[FFC028FF]VIP 이용권", "myroom_icon_vip", rgb(0x9cc8ff, 0.6f)};
    if (number == kRvipItem) return {"[FFC028FF]RVIP 이용권", "myroom_icon_rvip", palette::kGold.withAlpha(0.6f)};
    // Any other item gets an empty title, an empty picture name and no glow.
    return {};
}

// Turns the days left into the local end date: 3 days left on 10 May gives 13 May. The unlimited
// value has to be caught first, or it would be counted as days.
std::string getRemainDateForVip(int days) {
    if (days == kUnlimitedMembership) return "무제한";
    // The factor is a double, so the seconds cannot overflow an int, which they would from 24,856
    // days on.
    return formatLocal(now().plusSeconds(days * 86'400.0), "%y년 %m월 %d일");
}

}  // namespace

Item_Item::Item_Item() {
    size = kCell;
    touchable = true;
    ButtonControll::attach(this, ButtonControll::scaleToSmall);

    BG_sprite = add<Sprite>().sized(kCell);
    rays_ = effects::addRays(this, kCell.x - 6).at(0, kPictureY);
    content_sprite = add<Sprite>().at(0, kPictureY);
    const auto sparkles = add<Particles>(effects::twinkle({170, 170}, 3)).at(0, kPictureY);
    sparkles->play();
    // Kept as a plain node, since `fill` only shows or hides it.
    sparkles_ = sparkles;
    title_Label = add<Label>("", style::strong(25)).at(0, 152).sized(kCell.x - 48, 0);
    inUseFrame_ = add<Sprite>("frame_glow").sized(kCell + 14.f);

    constexpr Vec2 kFoot{190, 60};
    // Both buttons and the remaining-time panel stand on the same spot; `fill` shows exactly one
    // of the three.
    UseButton_off = addButton(this, "사용하기", ButtonLook::Gold, kFoot).at(0, kFootY);
    UseButton_on = addButton(this, "사용중", ButtonLook::Green, kFoot).at(0, kFootY);
    UseButton_off->pressScale = UseButton_on->pressScale = 1.1f;
    Remain_BG = add<Sprite>("panel_dark_inset").sized(kFoot.x + 8, kFoot.y + 6).at(0, kFootY);
    Remain_BG->add<Label>("이용 기간", style::body(17)).tinted(palette::kMuted).at(0, 16);
    remain_Label_down = Remain_BG->add<Label>("", style::strong(22)).at(0, -11).sized(kFoot.x - 8, 0);
}

void Item_Item::fill(const ItemData& item, bool inUse) {
    const bool membership = item.item_type == kItemMembership;
    const Look look = lookOf(item);
    BG_sprite->setSprite(membership ? "myroom_img_vippanel" : "shop_img_panel");
    title_Label->setText(look.title);
    content_sprite->setSprite(look.picture);
    // The fallback colour is never seen, because the rays are hidden whenever there is no glow.
    rays_.tinted(look.glow.value_or(Color{}))->show(look.glow.has_value());
    sparkles_->show(look.glow.has_value());

    // The membership test comes first, so a membership whose number equals the staged avatar's
    // still gets no frame.
    inUseFrame_->show(!membership && inUse);
    UseButton_on->show(!membership && inUse);
    UseButton_off->show(!membership && !inUse);
    Remain_BG->show(membership);
    // For a membership item_date counts the days left; for the other types it is already part of
    // the title.
    if (membership) remain_Label_down->setText(getRemainDateForVip(item.item_date));
}

ItemShelfView buildItemShelfView(const Ref<Node>& page) {
    const auto list = page->add<CUIListView<Item_Item>>(TabStrip::kPageSize, Axis::Horizontal).named("itemList");
    list->m_ItemPadding = {16, 0};

    const auto empty = page->add();
    oscillate(empty->add<Sprite>("myroom_img_empty").at(0, 70), Property::Turn, -2, 2, 3.5f);
    // The name sits on this label, but the node handed back is its parent, so picture and both
    // lines appear and vanish together.
    empty->add<Label>("보유 중인 아이템이 없습니다.", style::strong(30)).named("NoItem_GameObj").at(0, -80);
    empty->add<Label>("상점에서 화투와 프로필, 회원권을 만나 보세요.", style::body(23))
        .tinted(palette::kMuted)
        .at(0, -126);
    return {list, empty};
}

}  // namespace darov::my_room
