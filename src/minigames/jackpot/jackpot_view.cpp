#include "minigames/jackpot/jackpot_view.h"

#include <fmt/core.h>

#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

// The ranking leaves the bottom of the screen to the ticker.
constexpr float kTabY = 115;
constexpr Vec2 kTabSize{248, 56};
constexpr Vec2 kPanelSize{1232, 402};
constexpr float kPanelY = -111;
constexpr Vec2 kRowSize{1176, 70};
constexpr float kRowPitch = 74;
constexpr float kFirstRowY = 37;

void addPot(const Ref<Node>& content, JackpotView& view) {
    const auto sign = content->add().at(0, 210);
    for (const float side : {-1.f, 1.f}) {
        const auto hoard = sign->add().at(side * 520, 0);
        effects::addRays(hoard, 300);
        hoard->add<Sprite>("jackpot_hoard").scaled(side, 1);
        hoard->add<Particles>(effects::twinkle({170, 100}, 4))->play();
    }
    sign->add<Sprite>("jackpot_sign");
    sign->add<Sprite>()->playFrames({"jackpot_bulbs_1", "jackpot_bulbs_2"}, 2.5f);
    view.header = sign->add<Label>("", style::strong(22)).named("potGame").at(-274, -20);
    view.pot = sign->add<Label>("", style::amount(52, Align::Right)).named("pot").at(356, 0).sized(490, 0);
}

void addTabs(const Ref<Node>& content, JackpotView& view) {
    constexpr std::array kLarge{std::pair{"역대 순위", -486.f}, std::pair{"주간 순위", -231.f},
                                std::pair{"잭팟 안내", 21.f}};
    for (const auto& [caption, x] : kLarge) content->add<Sprite>("tab_off").sized(kTabSize).at(x, kTabY);
    view.highlight = content->add<Sprite>("tab_on").sized(kTabSize).at(kLarge[0].second, kTabY);
    for (std::size_t index = 0; index < kLarge.size(); ++index) {
        view.largeTabs[index] = content->add<Button>().sized(kTabSize).at(kLarge[index].second, kTabY);
        view.largeTabs[index]->addCaption(kLarge[index].first, {.size = 24, .font = Font::Heavy});
    }

    constexpr std::array kSmall{std::pair{"2장 다로브", 298.f}, std::pair{"3장 다로브", 464.f},
                                std::pair{"전체", 190.f}};
    for (std::size_t index = 0; index < kSmall.size(); ++index)
        view.smallTabs[index] =
            addRadioButton(content, kSmall[index].first, style::strong(22)).at(kSmall[index].second, kTabY + 2);
    Toggle::group({view.smallTabs.begin(), view.smallTabs.end()});
}

Ref<Node> addRow(const Ref<Node>& parent, std::size_t index) {
    return parent->add<Sprite>("panel_dark_row")
        .sized(kRowSize)
        .at(0, kFirstRowY - kRowPitch * static_cast<float>(index))
        .named(fmt::format("row{}", index + 1));
}

void addRanking(const Ref<Node>& content, JackpotView& view) {
    view.ranking = content->add();
    for (std::size_t index = 0; index < view.rows.size(); ++index) {
        const auto plate = addRow(view.ranking, index);
        const auto addLabel = [&](const char* name, const TextStyle& text, float x, float width) {
            return plate->add<Label>("", text).named(fmt::format("{}{}", name, index + 1)).at(x, 1).sized(width, 0);
        };
        if (index == 0) plate->add<Sprite>("jackpot_first_row").sized(kRowSize - 2.f).at(0, 1);
        view.rows[index] = {
            .icon = plate->add<Sprite>().named(fmt::format("rankIcon{}", index + 1)),
            .nickname =
                addLabel("nickname", style::playerText(style::strong(30, palette::kCream, Align::Left)), -462, 370),
            .game = addLabel("game", style::strong(24), 10, 170),
            .amount = addLabel("amount", style::amount(32, Align::Right), 556, 440)};
    }
}

Ref<Node> addExplanation(const Ref<Node>& content) {
    constexpr std::array kSteps{
        std::pair{"icon_gold", "2장 다로브와 3장 다로브에 [ffc028]잭팟 머니[-]가 따로 쌓입니다."},
        std::pair{"icon_bell", "잭팟 머니가 [ffc028]500억[-]에 이르면 잭팟이 열립니다."},
        std::pair{"icon_crown", "잭팟이 열려 있을 때 [ffc028]38광땡[-]으로 이기면 당첨!"},
        std::pair{"icon_trophy", "높은 채널일수록 잭팟 머니에서 받는 몫이 커집니다."},
    };
    constexpr std::array kPercentByChannel{1, 2, 5, 10, 30};

    const auto panel = content->add().named("explanation").hidden();
    for (std::size_t index = 0; index < kSteps.size(); ++index) {
        const auto plate = panel->add().at(0, kFirstRowY - 6 - 66 * static_cast<float>(index));
        plate->add<Sprite>(kSteps[index].first).sized(54, 54).at(-531, 0);
        plate->add<Label>(kSteps[index].second, style::body(26, Align::Left)).at(-484, 0);
    }
    for (std::size_t index = 0; index < kPercentByChannel.size(); ++index) {
        const auto plate =
            panel->add<Sprite>("panel_dark_row").sized(216, 76).at(228 * (static_cast<float>(index) - 2), -260);
        plate->add<Label>(fmt::format("{}채널", index + 1), style::strong(24)).at(-50, 1);
        plate->add<Label>(fmt::format("{}%", kPercentByChannel[index]), style::amount(38)).at(44, 1);
    }

    const auto hand = panel->add().at(400, -84);
    effects::addRays(hand, 330);
    hand->add<Sprite>("card_3").sized(128, 195).at(-56, 0).turned(10);
    hand->add<Sprite>("card_8").sized(128, 195).at(56, 0).turned(-10);
    return panel;
}

}  // namespace

JackpotView buildJackpot(const Ref<Node>& content) {
    JackpotView view;
    view.bar = addTopBar(content, "잭팟");
    addPot(content, view);
    addTabs(content, view);
    content->add<Sprite>("panel_dark").sized(kPanelSize).at(0, kPanelY);
    addRanking(content, view);
    view.explanation = addExplanation(content);
    return view;
}

}  // namespace darov
