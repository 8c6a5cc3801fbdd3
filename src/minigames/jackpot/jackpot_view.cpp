/*
 * Lays out the pot sign, the two groups of tabs and the panel below them. The ranking and the
 * explanation occupy the same panel, and the manager shows one of them at a time. Texts that
 * change are created empty and filled through the returned handles. The manager indexes the tabs
 * and rows by number, so their array order matters as much as their position.
 */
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
// Leaves a gap of 4 between rows. Five rows have their centres from 37 down to -259, with the
// third at -111, the middle of the panel.
constexpr float kRowPitch = 74;
constexpr float kFirstRowY = 37;

void addPot(const Ref<Node>& content, JackpotView& view) {
    const auto sign = content->add().at(0, 210);
    // The side serves as both position and horizontal scale, so the second hoard is the mirror
    // image of the first. Only the picture is flipped, not its rays or sparkles.
    for (const float side : {-1.f, 1.f}) {
        const auto hoard = sign->add().at(side * 520, 0);
        effects::addRays(hoard, 300);
        hoard->add<Sprite>("jackpot_hoard").scaled(side, 1);
        hoard->add<Particles>(effects::twinkle({170, 100}, 4))->play();
    }
    sign->add<Sprite>("jackpot_sign");
    sign->add<Sprite>()->playFrames({"jackpot_bulbs_1", "jackpot_bulbs_2"}, 2.5f);
    view.header = sign->add<Label>("", style::strong(22)).named("potGame").at(-274, -20);
    // Aligned right, so that the number grows to the left and its last digit stays in place while
    // it counts up.
    view.pot = sign->add<Label>("", style::amount(52, Align::Right)).named("pot").at(356, 0).sized(490, 0);
}

void addTabs(const Ref<Node>& content, JackpotView& view) {
    constexpr std::array kLarge{std::pair{"역대 순위", -486.f}, std::pair{"주간 순위", -231.f},
                                std::pair{"잭팟 안내", 21.f}};
    // The order of adding is the order of layers: closed plates, then the sliding highlight, then
    // buttons that have a caption but no picture. The highlight can thus pass over the plates
    // without covering a caption.
    for (const auto& [caption, x] : kLarge) content->add<Sprite>("tab_off").sized(kTabSize).at(x, kTabY);
    view.highlight = content->add<Sprite>("tab_on").sized(kTabSize).at(kLarge[0].second, kTabY);
    for (std::size_t index = 0; index < kLarge.size(); ++index) {
        view.largeTabs[index] = content->add<Button>().sized(kTabSize).at(kLarge[index].second, kTabY);
        view.largeTabs[index]->addCaption(kLarge[index].first, {.size = 24, .font = Font::Heavy});
    }

    // Listed in the order of SmallTab and not of the screen: the third entry, at x = 190, is the
    // leftmost button.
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
        // Added before the labels so that it lies beneath them, and 2 smaller than the row so that
        // it stays within its edge.
        if (index == 0) plate->add<Sprite>("jackpot_first_row").sized(kRowSize - 2.f).at(0, 1);
        // The icon gets neither picture nor position here, because both depend on the large tab
        // and are set whenever the rows are filled.
        view.rows[index] = {
            .icon = plate->add<Sprite>().named(fmt::format("rankIcon{}", index + 1)),
            .nickname =
                addLabel("nickname", style::playerText(style::strong(30, palette::kCream, Align::Left)), -462, 370),
            .game = addLabel("game", style::strong(24), 10, 170),
            .amount = addLabel("amount", style::amount(32, Align::Right), 556, 440)};
    }
}

Ref<Node> addExplanation(const Ref<Node>& content) {
    // Only what the game itself shows: when a pot opens and what it pays are the server's.
    constexpr std::array kSteps{
        std::pair{"icon_gold", "2장 다로브와 3장 다로브에 [ffc028]잭팟 머니[-]가 따로 쌓입니다."},
        std::pair{"icon_bell", "잭팟이 열리면 게임방의 [ffc028]잭팟 표시[-]에 불이 켜집니다."},
        std::pair{"icon_crown", "잭팟에 당첨되면 [ffc028]모든 회원[-]에게 당첨 소식이 알려집니다."},
        std::pair{"icon_trophy", "큰 잭팟을 받은 회원은 [ffc028]역대 순위[-]와 [ffc028]주간 순위[-]에 오릅니다."},
    };
    constexpr float kStepPitch = 84;

    // Hidden at first, because the screen opens on a ranking.
    const auto panel = content->add().named("explanation").hidden();
    for (std::size_t index = 0; index < kSteps.size(); ++index) {
        // Centres the four steps on the panel: one and a half pitches above its middle is y = 15,
        // and the rest follow at -69, -153 and -237.
        const auto plate = panel->add().at(0, kPanelY + 1.5f * kStepPitch - kStepPitch * static_cast<float>(index));
        plate->add<Sprite>(kSteps[index].first).sized(54, 54).at(-531, 0);
        plate->add<Label>(kSteps[index].second, style::body(26, Align::Left)).at(-484, 0);
    }

    // A pot of its own for each game.
    constexpr std::array kGames{std::pair{"[F98958FF]2장 다로브", -1.f}, std::pair{"[DDB75FFF]3장 다로브", 1.f}};
    for (const auto& [game, side] : kGames) {
        // The pots stand 98 to either side of x = 404, at 306 and 502, to the right of the steps'
        // text.
        const auto pot = panel->add().at(404 + side * 98, kPanelY + 24);
        effects::addRays(pot, 200);
        pot->add<Sprite>("jackpot_hoard").scaled(side * 0.85f, 0.85f);
        pot->add<Sprite>("panel_dark_row").sized(172, 50).at(0, -96);
        pot->add<Label>(game, style::strong(24)).at(0, -95);
    }
    return panel;
}

}  // namespace

JackpotView buildJackpot(const Ref<Node>& content) {
    JackpotView view;
    view.bar = addTopBar(content, "잭팟");
    addPot(content, view);
    addTabs(content, view);
    // Added ahead of the ranking and the explanation, as the common background of both.
    content->add<Sprite>("panel_dark").sized(kPanelSize).at(0, kPanelY);
    addRanking(content, view);
    view.explanation = addExplanation(content);
    return view;
}

}  // namespace darov
