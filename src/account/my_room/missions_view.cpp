/*
 * Builds the summary row and the mission rows from one shared layout. Status, count and bar are
 * left for the missions code to fill. Mission rows start hidden until a mission is assigned to
 * them, while the summary row is visible and has its title and picture from the start.
 */
#include "account/my_room/missions_view.h"

#include "account/tab_strip.h"
#include "core/ui/theme.h"

namespace darov::my_room {
namespace {

constexpr Vec2 kRow{TabStrip::kPageSize.x, 70};

// `name` is the prefix for the parts' node names, so "mission0" yields "mission0Title",
// "mission0Bar" and so on.
MissionRow addRow(const Ref<Node>& page, std::string_view panel, const std::string& name, float y) {
    MissionRow row;
    const auto root = row.root = page->add<Sprite>(panel).sized(kRow).at(0, y);
    row.status = root->add<Label>("", style::strong(22)).named(name + "Status").at(-520, 1);
    row.title = root->add<Label>("", style::strong(25, palette::kCream, Align::Left))
                    .named(name + "Title")
                    .at(-452, 1)
                    .sized(400, 0);
    row.bar = root->add<ProgressBar>(Vec2{280, 24}).named(name + "Bar").at(104, 1);
    row.count = root->add<Label>("", style::strong(22)).named(name + "Count").at(300, 1).sized(96, 0);
    row.rewardPicture = root->add<Sprite>().named(name + "RewardPicture").at(400, 1);
    row.reward = root->add<Label>("", style::amount(24, Align::Left)).named(name + "Reward").at(430, 1).sized(140, 0);

    // Starts hidden and, at 0.35 opacity, dims a finished row without making it unreadable. Its
    // stamp has the same x of 104 as the bar and so lies over it.
    row.complete_Cover = root->add<Sprite>("rounded_white").sized(kRow - Vec2{4, 6}).at(0, 1).hidden();
    row.complete_Cover->color = palette::kBlack.withAlpha(0.35f);
    row.complete_Cover->add<Sprite>("myroom_img_complete").named(name + "Cover").at(104, 0);
    return row;
}

}  // namespace

MissionsView buildMissionsView(const Ref<Node>& page) {
    MissionsView view;
    view.summary = addRow(page, "myroom_img_summary", "missions", 195);
    view.summary.title->setText("오늘의 미션 모두 완료");
    // Nothing is promised for all five: the cup only marks the day's set.
    view.summary.rewardPicture.sized(48, 48)->setSprite("icon_trophy");
    for (int index = 0; MissionRow & row : view.rows) {
        // Rows are 70 high and 76 apart, which leaves gaps of 6: their y runs 109, 33, -43, -119,
        // -195.
        row = addRow(page, "panel_dark_row", "mission" + std::to_string(index), 109 - 76.f * index);
        row.root->hide();
        ++index;
    }
    return view;
}

}  // namespace darov::my_room
