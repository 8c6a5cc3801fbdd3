/*
 * Builds the room list scene's nodes and draws its rows. buildRoomList() adds the top bar, the
 * player's panel and the list panel, and returns the handles to which the scene binds its
 * handlers. The list creates ChoiceChannelItem rows, whose constructor lays out the parts and
 * whose fill() sets them for one room. Because a row is filled again with other rooms, fill() must
 * set both outcomes of each condition.
 */
#include "startup/rooms/room_list_view.h"

#include <fmt/core.h>

#include "core/text/money_text.h"
#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"
#include "startup/rooms/room_rules.h"

namespace darov {
namespace {

constexpr Vec2 kRowSize{868, 80};
// Shared by both panels so that their edges line up: 608 high around -40, they reach from 264 down
// to -344.
constexpr float kPanelHeight = 608;
constexpr float kPanelY = -40;

// The columns, from a row's centre.
constexpr float kGameX = -368;
// The left edge of the text, not its centre. With kNameWidth the column runs from -298 to 106,
// short of the seed icon centred at 146.
constexpr float kNameX = -298;
constexpr float kNameWidth = 404;
constexpr float kSeedX = 146;
// Wide enough for the largest seed, 21억 4748만 3647금, at a size one can read.
constexpr float kSeedWidth = 140;
// The centre of a label 96 wide, so it covers 318 to 414. The seed text starts at 170 and ends at
// 310, just before it, and the row itself ends at 434.
constexpr float kCountX = 366;

// Used for the name, the private mark and the count of a full room.
constexpr Color kFullInk = rgb(0x8e8879);

void addHostPanel(const Ref<Node>& content, RoomListView& view) {
    const auto panel = content->add<Sprite>("panel_mat").sized(300, kPanelHeight).at(-474, kPanelY);
    view.profile = addPortrait(panel, 104).named("portrait").at(0, 216);
    panel->add<Sprite>("panel_pill").sized(248, 44).at(0, 126);
    view.nickname_Label =
        panel->add<Label>("", style::playerText(style::strong(24))).named("nickname").at(0, 126).sized(220, 0);

    const auto house = panel->add<Sprite>("choice_img_house").at(0, -12);
    for (const float side : {-1.f, 1.f}) {
        // Pivoted at the top edge, so the lantern swings as if it hung there.
        const auto lantern = house->add<Sprite>("choice_img_lantern").pivoted(0.5f, 1).at(side * 102, 42);
        // `side` mirrors the swing and varies its last argument, 2.7 on the left and 3.3 on the
        // right, so the two do not move in step.
        oscillate(lantern, Property::Turn, -5 * side, 5 * side, 3 + side * 0.3f);
    }
    house->add<Particles>(effects::twinkle({220, 160}, 2))->play();

    panel->add<Label>("방을 만들고\n친구와 함께 즐겨 보세요!", style::body(21)).at(0, -154);
    view.create = addButton(panel, "방 만들기", ButtonLook::Gold, {244, 76}).at(0, -238);
}

void addListPanel(const Ref<Node>& content, RoomListView& view) {
    // Spans -312 to 624, which leaves a gap of 12 to the player's panel, whose right edge is at
    // -324.
    const auto panel = content->add<Sprite>("panel_dark").sized(936, kPanelHeight).at(156, kPanelY);
    const auto heading = [&](std::string caption, float x) {
        panel->add<Label>(std::move(caption), style::strong(20, palette::kMuted)).at(x, 266);
    };
    heading("게임", kGameX);
    // Headings are centred on their x while names start at kNameX, hence the shift to the right.
    heading("방 이름", kNameX + 34);
    heading("시드", kSeedX + 30);
    heading("인원", kCountX);
    panel->add<Sprite>("divider").sized(kRowSize.x, 6).at(0, 244);

    // 508 high around -18, the list begins at 236, just under the divider, whose lower edge is at
    // 241.
    view.Choice_ItemList_ListView =
        panel->add<CUIListView<ChoiceChannelItem>>(Vec2{kRowSize.x + 24, 508}).named("roomList").at(0, -18);
    view.Choice_ItemList_ListView->m_ItemPadding = {0, 2};

    view.loading = addSpinner(panel).named("loading");
    // Hidden at first, so the player is not told that there are no rooms before the server has
    // answered.
    view.noRooms = panel->add().hidden();
    view.noRooms->add<Sprite>("choice_img_house").at(0, 50).faded(0.4f);
    view.noRooms->add<Label>("개설된 방이 없습니다.\n첫 번째 방을 만들어 보세요!", style::strong(26, palette::kMuted))
        .at(0, -110);
}

}  // namespace

ChoiceChannelItem::ChoiceChannelItem() : Button("panel_dark_row") {
    Button::resize(kRowSize);
    pressScale = 1.015f;
    GameName_Sprite = add<Sprite>().at(kGameX, 1);
    lock_ = add<Sprite>("icon_lock").sized(34, 34).at(kNameX + 14, 3);
    room_name_label = add<Label>("", style::playerText(style::strong(25, palette::kCream, Align::Left)));
    privateMark_ = add<Label>("(비공개방)", style::strong(20, palette::kCream, Align::Left));
    seed_money_Sprite = add<Sprite>().at(kSeedX, 2);
    seed_money_label = add<Label>("", style::amount(24, Align::Left)).at(kSeedX + 24, 1).sized(kSeedWidth, 0);
    user_count_label = add<Label>("", style::amount(24)).at(kCountX, 15).sized(96, 0);
    const auto seats = add<Sprite>("choice_img_seats").tinted(palette::kBlack.withAlpha(0.45f)).at(kCountX, -15);
    // The same picture laid over its dark copy; fill() cuts it to the share of seats taken, so the
    // dark one shows through for the free seats.
    takenSeats_ = seats->add<Sprite>("choice_img_seats");
    // Added last to lie over the row's other parts, and 2 smaller each way than the row.
    no_touch_cover = add<Sprite>("rounded_white").sized(kRowSize - 2.f).tinted(palette::kBlack.withAlpha(0.35f));
    no_touch_cover.named("no_touch_cover");
}

void ChoiceChannelItem::fill(const RoomListData& room) {
    const bool full = isFull(room);
    const bool locked = room.passwordroom == kRoomLocked;
    no_touch_cover->show(full);
    // Any channel other than the two-card one gets the three-card picture.
    GameName_Sprite->setSprite(room.channel_name == userRoomChannel(true) ? "choice_img_2darov" : "choice_img_3darov");

    // The mark is a label of its own because the name is a player's, and so must not be read as markup.
    constexpr float kLockWidth = 36;
    // Room kept free for the mark. A locked room's name starts at -262 instead of -298 and gets
    // 404 - 36 - 100 = 268 of width instead of 404.
    constexpr float kMarkWidth = 100;
    room_name_label->setText(room.roomname);
    room_name_label.tinted(full ? kFullInk : palette::kCream)
        .at(kNameX + (locked ? kLockWidth : 0), 1)
        .sized(kNameWidth - (locked ? kLockWidth + kMarkWidth : 0), kRowSize.y - 16);
    lock_->show(locked);
    // Placed by the measured width of the name, so this must come after the name has been given
    // its text and size. A name 150 wide puts the mark 156 to the right of where the name starts.
    privateMark_.tinted(full ? kFullInk : rgb(0xc3ba29))
        .at(room_name_label->position + Vec2{room_name_label->bounds().max.x + 6, 0})
        ->show(locked);

    const bool forGold = room.type == kGoldRoom;
    // A type other than gold is shown as star chips, with the plain number instead of the Korean
    // units.
    seed_money_Sprite->setSprite(forGold ? "icon_money" : "icon_chip");
    seed_money_label->setText(forGold ? "[ffc028ff]" + convertHangul(room.seed)
                                      : fmt::format("[f98958ff]{}개", room.seed));

    const Color countInk = full ? kFullInk : rgb(0xa1c329);
    user_count_label.tinted(countInk)->setText(fmt::format("{}/{}", room.count, kRoomSeats));
    // The cast makes the division a fractional one; with integers a partly filled room would show
    // no seats taken. The clamp keeps the picture within its bounds for a count out of range,
    // while the text above shows the count as it came.
    takenSeats_.tinted(countInk)->part.max.x = static_cast<float>(std::clamp(room.count, 0, kRoomSeats)) / kRoomSeats;
}

// The view is only complete once both panels have been added, as each fills in its own handles.
RoomListView buildRoomList(const Ref<Node>& content) {
    RoomListView view;
    view.bar = addTopBar(content, "친구방");
    addHostPanel(content, view);
    addListPanel(content, view);
    return view;
}

}  // namespace darov
