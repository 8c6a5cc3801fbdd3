/*
 * Lists the eight hands with an example pair and a prize, taken from kRewards, and marks the row
 * that a round ended on. The constructor builds plates, labels and hidden lights in the table's
 * order, so a row number from rewardRow() fits both the table and rows_. setRewardAsset() rewrites
 * the prizes, ShowRewardLight() marks a row, and setRewardLabelColor() takes the colour away
 * again.
 */
#include "minigames/card_open/reward_board.h"

#include <fmt/core.h>

#include "core/text/money_text.h"
#include "core/ui/theme.h"

namespace darov::cardopen {
namespace {

constexpr Vec2 kSize{470, 468};
constexpr Vec2 kRowSize{426, 48};
// Leaves a gap of 2 between rows of height 48; the rows run from y 164 down to 164 - 7 * 50 =
// -186.
constexpr float kPitch = 50;
constexpr Color reward_color = rgb(0xd1c6b6);
constexpr Color reward_color_me = palette::kGold;

}  // namespace

RewardBoard::RewardBoard() {
    add<Sprite>("panel_dark").sized(kSize);
    heading_ = add<Sprite>("panel_title")
                   .sized(290, 54)
                   .at(0, kSize.y / 2 - 14)
                   ->add<Label>("", style::strong(23, palette::kGold))
                   .sized(190, 0);

    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Reward& reward = kRewards[index];
        const auto plate =
            add<Sprite>("panel_dark_row").sized(kRowSize).at(0, 164 - kPitch * static_cast<float>(index));
        plate->add<Sprite>(fmt::format("card_{}", reward.example[0])).sized(26, 39).at(-186, 1);
        plate->add<Sprite>(fmt::format("card_{}", reward.example[1])).sized(26, 39).at(-158, 1);

        Row& row = rows_[index];
        row.RewardTitle = plate->add<Label>(reward.title, style::strong(22, reward_color, Align::Left)).at(-130, 1);
        // This text lasts only in the row whose prize is 0, since setRewardAsset() skips it and
        // overwrites the others.
        row.RewardAsset = plate->add<Label>("[b]2배 재경기", style::strong(24, reward_color, Align::Right))
                              .named(fmt::format("RewardAsset{}", index))
                              .at(194, 1)
                              .sized(196, 0);
        for (std::size_t light = 0; light < row.RewardLight.size(); ++light)
            row.RewardLight[light] = add<Sprite>(fmt::format("cardopen_lights_{}", light + 1))
                                         .named(fmt::format("RewardLight{}", index))
                                         .at(plate->position + Vec2{0, 1})
                                         .atDepth(1)
                                         .hidden();
    }
    setRewardAsset(0);
}

// Starts from the table's amounts on every call, so calls do not add up. With a count of 2 the
// heading names 4 times the prize and the top row shows 40,000,000.
void RewardBoard::setRewardAsset(int regameCount) {
    heading_->setText(regameCount > 0 ? fmt::format("당첨금 {}배!", doubled(1, regameCount)) : "족보별 당첨금");
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const std::int64_t base = kRewards[index].rewardAsset;
        if (base > 0) rows_[index].RewardAsset->setText("[b]" + convertHangul(doubled(base, regameCount)));
    }
}

// The two sets of bulbs take turns as 0, 1, 0, 1, 0, half a second each, 2.5 s in all. The row
// must be below 8. The colour stays on after the lights are out.
Sequence RewardBoard::ShowRewardLight(std::size_t row) {
    constexpr std::size_t kPhases = 5;
    rows_[row].RewardTitle->color = rows_[row].RewardAsset->color = reward_color_me;
    for (std::size_t phase = 0; phase < kPhases; ++phase) {
        const Ref<Node> light = rows_[row].RewardLight[phase % 2];
        light->show();
        co_await wait(0.5);
        light->hide();
    }
}

// Leaves the lights alone; a running ShowRewardLight() hides its own.
void RewardBoard::setRewardLabelColor() {
    for (const Row& row : rows_) row.RewardTitle->color = row.RewardAsset->color = reward_color;
}

}  // namespace darov::cardopen
