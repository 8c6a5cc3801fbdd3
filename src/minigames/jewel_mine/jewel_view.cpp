/*
 * Builds the nodes of the mine and returns handles to those that change later. Mining and finished
 * are separate groups over one shared plate, so the manager can swap them by showing one and
 * hiding the other. Nothing here decides which is seen: texts start empty, the miners start
 * transparent, and the event badge and the hint start hidden. Pop-ups hang on a node of their own,
 * apart from the content. Miner::start and Miner::stop are the exception to pure building, pairing
 * a fade with the animation.
 */
#include "minigames/jewel_mine/jewel_view.h"

#include "core/text/money_text.h"
#include "core/ui/effects.h"
#include "minigames/jewel_mine/jewels.h"
#include "minigames/shared/puppet.h"

namespace darov {
namespace {

// Centre of the dark plate. The clock and the jewel's name and value are all placed relative to
// it, so moving it moves them together.
constexpr Vec2 kPlate{0, 186};
// Centre of the reminder's panel; the hint's arrow and note take their x from it.
constexpr Vec2 kSwitch{-452, 202};
// The manager stops one miner and starts the other at once, so the two fades of this length
// overlap.
constexpr float kHandOverSeconds = 0.2f;

/// `side` is -1 for the one on the left.
Miner addMiner(const Ref<Node>& parent, const std::string& name, float side) {
    const Puppet puppet = addPuppet(parent, name);
    // The left miner gets x -262 and a positive scale, the right one x 262 and a negative scale,
    // which mirrors him so that both strike towards the middle. Both are transparent until
    // start().
    puppet.root.at(side * 262, -196).scaled(-side * 1.05f, 1.05f).faded(0);
    puppet.right.hand->add<Sprite>("puppet_prop_pickaxe");
    puppet.left.leg.turned(-14);
    puppet.right.leg.turned(16);

    const auto chips = puppet.root->add<Particles>(ParticleStyle{.picture = "jewel_chip",
                                                                 .burst = 9,
                                                                 .life = {0.5f, 0.8f},
                                                                 .angle = {40, 150},
                                                                 .speed = {180, 380},
                                                                 .gravity = {0, -1100},
                                                                 .size = {9, 20},
                                                                 .spin = {-400, 400},
                                                                 .additive = false});
    // The sparks are children of the chips and share their spot. Scaled by 1.05, the offset of 176
    // puts the left miner's burst at about x -77 and the right one's at about 77, on either side
    // of the rock's centre.
    const auto sparks = chips.at(176, 72)->add<Particles>(effects::starBurst(7, 260));

    // Wind up slowly, strike fast, recoil.
    const auto swing = [](const Ref<Node>& joint, float rest, float raised, float struck) {
        // The joint is raised at 0.48 seconds, struck at 0.62 and back at rest at 1. The first and
        // last keys are equal, so the loop closes without a jump: the body turns -6, 13, -17, -6.
        return Track{
            joint, Property::Turn, {{0, rest}, {0.48f, raised}, {Miner::kStroke, struck, Ease::InCubic}, {1, rest}}};
    };
    const auto animator = puppet.root->add<Animator>();
    animator->addState("dig", {.loop = true,
                               .tracks = {swing(puppet.body, -6, 13, -17), swing(puppet.head, -4, 6, -8),
                                          swing(puppet.right.arm, 84, 132, 74), swing(puppet.right.forearm, 30, 32, 30),
                                          swing(puppet.right.hand, 14, 16, 2), swing(puppet.left.arm, -26, -70, -6),
                                          swing(puppet.left.forearm, 70, 50, 84)},
                               .events = {{Miner::kStroke, [chips, sparks] {
                                               // Fired from the animation's own time, so the burst
                                               // cannot drift from the blow over many loops.
                                               chips->play();
                                               sparks->play();
                                           }}}});
    return {puppet.root, animator};
}

void addMining(JewelView& view, const Ref<Node>& parent) {
    view.mining = parent->add().named("mining");
    view.mining->add<Sprite>("jewel_img_ore").at(0, -96);
    // The left miner must come first, because the manager takes index 0 for him.
    view.miners = {addMiner(view.mining, "miner_left", -1), addMiner(view.mining, "miner_right", 1)};

    view.mining->add<Label>("채굴 완료까지 남은 시간", style::strong(21, palette::kMuted)).at(kPlate + Vec2{0, 28});
    view.mining->add<Sprite>("icon_clock").sized(44, 44).at(kPlate + Vec2{-96, -16});
    // Left-aligned, so the text keeps its starting point while the digits change.
    view.clock = view.mining->add<Label>("", style::amount(44, Align::Left)).at(kPlate + Vec2{-72, -16}).named("clock");
}

void addJewel(JewelView& view, const Ref<Node>& parent) {
    constexpr float kJewelY = 0;
    view.finished = parent->add().named("finished");
    effects::addRays(view.finished, 600).at(0, kJewelY).faded(0.75f);
    view.finished->add<Sprite>("jewel_pedestal").at(0, -154);
    view.finished->add<Particles>(effects::twinkle({380, 280})).at(0, kJewelY)->play();

    // The jewel, its name and its value hang on the parent, not on the finished group, because
    // they are shown by other rules: the jewel by its grade, the texts by whether mining is over.
    view.jewel = parent->add<Sprite>().named("jewel");
    // Drifts between y -4 and 10, so the jewel seems to float over the pedestal.
    oscillate(view.jewel, Property::Y, kJewelY - 4, kJewelY + 10, 2.8f);
    view.name = parent->add<Label>("", style::strong(34)).at(kPlate + Vec2{0, 22}).named("jewelName");
    view.value = parent->add<Label>("", style::amount(30)).at(kPlate + Vec2{0, -22}).named("jewelValue");
}

JewelAlarmView addAlarm(const Ref<Node>& parent) {
    JewelAlarmView alarm;
    alarm.hint = addShade(*parent, palette::kBlack.withAlpha(0.72f)).atDepth(60).hidden();
    // Stands at x -356, close to the switch at -452 + 84 = -368, and bobs between y 124 and 138,
    // below the panel's centre at 202.
    const auto arrow = alarm.hint->add<Sprite>("icon_arrow").turned(90).at(kSwitch.x + 96, 0);
    oscillate(arrow, Property::Y, 124, 138, 0.9f);
    alarm.hint->add<Sprite>("panel_paper")
        .sized(440, 150)
        .at(kSwitch.x + 60, 18)
        ->add<Label>("[d80000]채굴 알림[-]을 켜 두면\n채굴이 끝났을 때 알려 드려요!", style::ink(25));

    // Above the hint, which leaves it lit and within reach.
    const auto panel = parent->add<Sprite>("panel_dark").sized(320, 76).at(kSwitch).atDepth(61);
    panel->add<Sprite>("icon_bell").sized(42, 42).at(-112, 0);
    panel->add<Label>("채굴 알림", style::strong(23, palette::kCream, Align::Left)).at(-82, 0);
    // Both faces lie on the same spot, so exactly one should be shown at a time;
    // JewelAlarm::showFace sees to that.
    alarm.offFace = panel->add<Button>("switch_off").at(84, 0);
    alarm.onFace = panel->add<Button>("switch_on").at(84, 0);
    return alarm;
}

Ref<PopUp> addGradePopUp(const Ref<Node>& popUps, bool event) {
    constexpr float kPitch = 74;
    constexpr std::array<float, 5> kColumns{-250, -50, 110, 220, 330};
    const auto popUp =
        popUps->add<PopUp>(PopUpStyle{.title = event ? "이벤트 보석 등급표" : "보석 등급표", .size = {880, 590}});
    // The heading and the rows share these columns, which keeps the table aligned. Each call needs
    // exactly five texts.
    const auto addCells = [&](const Ref<Node>& row, const std::array<std::string, 5>& cells, const TextStyle& text) {
        for (std::size_t i = 0; i < cells.size(); ++i) row->add<Label>(cells[i], text).at(kColumns[i], 1);
    };

    addCells(popUp->body()->add<Sprite>("panel_paper_inset").sized(808, 48).at(0, 216),
             {"보석", event ? "[d80000]교환금 2배" : "교환금", "일반강화", "특별강화", "방어강화"},
             style::ink(21, Align::Center, Font::Bold));
    for (int grade = 1; grade <= kBestJewel; ++grade) {
        const auto cost = [grade](EnchantMethod method) {
            // The best grade has no costs and shows a dash in all three columns.
            const auto chips = enchantCost(grade, method);
            return chips ? "[003dc9]" + convertCount(*chips) : "-";
        };
        const auto row = popUp->body()->add<Sprite>("panel_paper_row").sized(808, kPitch - 4);
        // Grade 1 lands at y 150 and grade 6 at -220. Rows are 70 high at a pitch of 74, which
        // leaves a gap of 4.
        row.at(0, 224 - kPitch * static_cast<float>(grade));
        row->add<Sprite>(jewelPicture(grade)).sized(60, 60).at(-356, 1);
        addCells(row,
                 {"[b]" + getJewelName(grade), "[b][d80000]" + getJewelReward(grade, event),
                  cost(EnchantMethod::Normal), cost(EnchantMethod::Special), cost(EnchantMethod::Defence)},
                 style::ink(23));
    }
    return popUp;
}

}  // namespace

void Miner::start() const {
    root->fadeTo(1, kHandOverSeconds);
    animator->play("dig");
}

// May also be called on a miner who is idle: he is faded to 0 already and stays unseen.
void Miner::stop() const {
    root->fadeTo(0, kHandOverSeconds);
    animator->stop();
}

// The plate is added before the mining group and the jewel, whose texts lie on it. The event flag
// shapes only the grade table here; the badge stays hidden until the manager shows it.
JewelView buildJewelMine(const Ref<Node>& content, const Ref<Node>& popUps, bool event) {
    JewelView view{.frame = addGameFrame(content, "보석 채굴")};
    content->add<Particles>(effects::twinkle({1240, 520}, 3))->play();
    content->add<Sprite>("panel_dark").sized(360, 122).at(kPlate);
    addMining(view, content);
    addJewel(view, content);

    view.exchange = addGlowingButton(content, "교환하기", ButtonLook::Green, {240, 72}, {-140, -260});
    view.enchant = addGlowingButton(content, "강화하기", ButtonLook::Gold, {240, 72}, {140, -260});
    view.grades = addIconButton(content, "jewel_icon_grades", "보석 등급표", 96).at(548, 194);
    view.eventBadge = content->add<Sprite>("jewel_event").at(190, 132).scaled(0.8f).named("eventBadge").hidden();
    oscillate(view.eventBadge, Property::Turn, -14, 2, 1.8f);
    view.alarm = addAlarm(content);

    view.oneButtonPopUp = popUps->add<MessagePopUp>();
    view.twoButtonPopUp = popUps->add<MessagePopUp>(MessageStyle{.cancel = "취소"});
    view.twoButtonPopUp->moveOutSeconds = kQuestionCloseSeconds;
    view.gradePopUp = addGradePopUp(popUps, event);
    view.howToPopUp = addHowToPopUp(
        popUps, {{"jewel_img_ore", "보석이 없으면 [003dc9]30분[-] 동안 채굴하여 에메랄드를 얻습니다."},
                 {"icon_gold", "보석은 등급에 맞는 [d80000]게임머니[-]로 교환할 수 있으며 수신함으로 지급됩니다."},
                 {"jewel_icon_normal", "[003dc9]일반강화[-] : 스타칩으로 한 등급 올립니다. 실패하면 보석이 깨집니다."},
                 {"jewel_icon_special", "[003dc9]특별강화[-] : 일반강화보다 성공할 확률이 높습니다."},
                 {"jewel_icon_defence", "[003dc9]방어강화[-] : 실패해도 보석이 깨지지 않습니다."}});
    return view;
}

}  // namespace darov
