/*
 * Builds the nodes of one seat and hands them back as a SeatView, a bundle of references through
 * which later code shows, fills and hides them. buildSeat makes a `marks` node at the seat's
 * middle card, shared by the betting marks and the result marks, while the panel, the glows and
 * the balloon hang directly on `space`. Nearly everything that belongs to a hand starts hidden.
 * The SeatView methods then switch the looks, and clearHand with clearStake returns the seat to
 * its bare state between hands.
 */
#include "table/view/seat_view.h"

#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "platform/scene/animator.h"
#include "table/rules/jokbo_grade.h"
#include "table/rules/seat_rules.h"
#include "table/view/layout.h"

namespace darov::table {
namespace {

constexpr Vec2 kPanelSize{158, 166};
// The player's own is wider, so that the longest nickname keeps a size that reads.
constexpr Vec2 kOwnPanelSize{208, 166};
// Shared by the loading spinner, the avatar, its frame and the timer, which must stay on one
// centre.
constexpr Vec2 kPortrait{0, 27};
constexpr Vec2 kOwnStakeAbovePanel{0, 121};
/// The all-in mark of a loser; above the pair-bonus plate when that shows too.
constexpr Vec2 kAllinLostPoint{0, 22};
// 36 higher than the plain point, which leaves room for the plate.
constexpr Vec2 kAllinLostAbovePairBonus{0, 58};

std::string numbered(const char* name, int slot) {
    return name + std::to_string(slot);
}

// The player's own slot counts as not on the right, so callers that treat it apart must test for
// it first.
bool isOnTheRight(int slot) {
    return slot > kOwnSlot;
}

void addPanel(SeatView& seat, const Ref<Node>& space, int slot) {
    const auto panel = space->add().at(panelPosition(slot)).atDepth(depth::kPanels).named(numbered("userObj", slot));
    seat.userObj = panel.hidden();
    // Enlarges the children too: the own panel, 208 wide, appears about 233 wide. buildHighLight
    // repeats this factor for its shades, so the two must change together.
    if (slot == kOwnSlot) panel.scaled(1.12f);

    const bool own = slot == kOwnSlot;
    const Vec2 size = panelSize(slot);
    seat.userBackSprite = panel->add<Sprite>(own ? "ingame_img_seat_own" : "ingame_img_seat");
    // Reaches 8 past the panel on each side: 174 by 182 around a panel of 158 by 166.
    seat.turnBorderObj =
        panel->add<Sprite>("frame_glow").sized(size + 16.f).named(numbered("turnBorder", slot)).hidden();
    seat.userProfileLoadingObj = addSpinner(panel, 44).at(kPortrait);
    seat.avatarTexture = panel->add<Sprite>().at(kPortrait).sized(86, 86).named(numbered("avatar", slot));
    seat.trophySprite = panel->add<Sprite>("ingame_img_picborder").at(kPortrait).named("border");
    seat.medalSprite = panel->add<Sprite>().at(55, -2).sized(50, 50).named(numbered("medal", slot));
    // The room for the name follows the panel: 190 for the player's own, 140 for the others.
    seat.nicknameText = panel->add<Label>("", style::playerText(style::strong(18)))
                            .at(0, -37)
                            .sized(size.x - 18, 0)
                            .named(numbered("nicknameText", slot));
    seat.moneyText =
        panel->add<Label>("", style::amount(18)).at(0, -62).sized(size.x - 22, 0).named(numbered("moneyText", slot));

    seat.kickSpriteObj = panel->add<Sprite>("ingame_img_kick").at(0, 4).named(numbered("kickMark", slot)).hidden();
    seat.bossSpriteObj = panel->add<Sprite>("ingame_icon_boss").at(-56, 60).named(numbered("boss", slot)).hidden();
    seat.freeChargeTextObj = panel->add<Sprite>("ingame_txt_freecharge").at(0, -4).hidden();
    // Smaller than the avatar's 86, so a rim of 4 stays in sight around the disc.
    seat.timer = addBadge(panel, kPortrait, 78, numbered("timer", slot));
}

// Offsets here count from the middle card, where `marks` stands, not from the panel.
void addBettingMarks(SeatView& seat, const Ref<Node>& marks, int slot) {
    const bool own = slot == kOwnSlot;
    const bool upperSeat = slot == 0 || slot == kSeatCount - 1;
    // Seats at the sides put their marks towards the middle of the table: 156 to the right for a
    // left seat, 156 to the left for a right one.
    const Vec2 beside = own ? Vec2{-66, 126} : Vec2{isOnTheRight(slot) ? -156 : 156, 0};

    seat.waitingTextObj = marks->add<Sprite>("panel_pill").sized(150, 40).named(numbered("waiting", slot)).hidden();
    seat.waitingSandWatchSpriteObj = seat.waitingTextObj->add<Sprite>("ingame_icon_sandwatch").at(-45, 0);
    seat.waitingTextObj->add<Label>("대기중", style::strong(21)).at(15, 0);

    seat.bettingSprite = marks->add<Sprite>().at(beside).named(numbered("bet", slot)).hidden();
    // The player's own lies above the panel, where neither the squeeze nor the cards ever reach.
    const Vec2 ownStake = (panelPosition(slot) - middleCardPosition[slot]) * kUnit + kOwnStakeAbovePanel;
    // `ownStake` starts from a distance in table units, so that part is multiplied by kUnit before
    // the offset above the panel is added; children of `marks` are not placed in table units.
    seat.bettingMoneyText = marks->add<Label>("", style::strong(own ? 22 : 18, rgb(0xffe9a0)))
                                .at(own ? ownStake : Vec2{0, -80})
                                .sized(own ? 132 : 176, 0)
                                .named(numbered("bettingMoneyText", slot));
    seat.allinBettingObj =
        marks->add<Sprite>("ingame_img_allin_betting").at(0, own ? -70 : -44).named(numbered("allin", slot)).hidden();
    // Upper seats have the side bet below the main one, the others above. An upper seat on the
    // left gets {156, -42}, a lower one {156, 42}.
    seat.sideBettingSpriteObj = marks->add<Sprite>("ingame_img_side")
                                    .at(beside + Vec2{0, upperSeat ? -42 : 42})
                                    .named(numbered("sideBet", slot))
                                    .hidden();

    seat.markBubbleBackSprite = marks->add<Sprite>().at(beside).scaled(isOnTheRight(slot) ? -1 : 1, 1).hidden();
    // The bubble is mirrored to point at its cards; what is in it is not.
    const auto upright = seat.markBubbleBackSprite->add().at(-14, 0).scaled(isOnTheRight(slot) ? -1 : 1, 1);
    // On the right the two scales of -1 cancel out, so the mark reads normally, while its offset
    // of -14 is mirrored to +14 along with the bubble.
    seat.cardSelectMarkObj = upright->add<Sprite>().named(numbered("selectMark", slot));
}

void addResultMarks(SeatView& seat, const Ref<Node>& marks, int slot) {
    const bool own = slot == kOwnSlot;
    // Lowers the result marks below the middle card and enlarges the player's own in one place.
    // Offsets inside it are scaled as well, so 10 counts as 12 for the own slot.
    const auto low = marks->add().at(0, own ? -66 : -44).scaled(own ? 1.2f : 1);

    seat.jokboBack = low->add<Sprite>("ingame_img_jokbobg").sized(184, 50).hidden();
    seat.jokboTextImg = seat.jokboBack->add<Sprite>().named(numbered("jokbo", slot));
    seat.allinSpriteObj =
        low->add<Sprite>("ingame_img_allin").at(kAllinLostPoint).named(numbered("allinLost", slot)).hidden();
    seat.ddangSpriteObj =
        low->add<Sprite>("ingame_img_daengbg").at(0, own ? 6 : -10).named(numbered("pairBonus", slot)).hidden();
    seat.ddangMoneyText = seat.ddangSpriteObj->add<Label>("", style::strong(20, rgb(0xff9c8c)))
                              .at(0, -19)
                              .sized(160, 0)
                              .named(numbered("ddangMoneyText", slot));
    seat.winnerBack =
        low->add<Sprite>("ingame_img_winner").at(0, own ? 10 : -6).named(numbered("winner", slot)).hidden();
    seat.winMoneyText = seat.winnerBack->add<Label>("", style::amount(21))
                            .at(0, -23)
                            .sized(164, 0)
                            .named(numbered("winMoneyText", slot));
    // Hangs on `marks` rather than `low`, so it sits on the middle card itself and keeps its size
    // in the own slot.
    seat.regameJoinSpriteObj = marks->add<Sprite>("ingame_img_enter").named(numbered("regameMark", slot)).hidden();
}

void addGlows(SeatView& seat, const Ref<Node>& space, int slot) {
    // Has the same origin as `marks` but a depth of its own, so that the lights are sorted apart
    // from the marks. The effects need no hidden() because an Effect is invisible until it plays.
    const auto under =
        space->add().at(middleCardPosition[slot]).atDepth(depth::kGlows).scaled(slot == kOwnSlot ? 1.35f : 1);

    seat.pairGlow = under->add<Effect>().named(numbered("pairGlow", slot));
    seat.pairGlow->addGlow({460, 380}, rgb(0x58b8ff));
    seat.pairGlow->addParticles(effects::starBurst(20, 380));

    seat.brightPairGlow = under->add<Effect>().named(numbered("brightPairGlow", slot));
    seat.brightPairGlow->addGlow({500, 420}, rgb(0xff7828));
    effects::addRays(seat.brightPairGlow, 380);
    seat.brightPairGlow->addParticles(effects::ring(460));
    seat.brightPairGlow->addParticles(effects::starBurst(36, 460));

    seat.winNormalPTCObj = under->add<Effect>().named(numbered("winGlow", slot));
    seat.winNormalPTCObj->addGlow({440, 380}, palette::kGold.withAlpha(0.8f));
    effects::addRays(seat.winNormalPTCObj, 420);
    seat.winNormalPTCObj->addParticles(effects::twinkle({300, 230}, 22));

    // In place of the usual glow: wider and warmer, with coins thrown up from behind the cards.
    seat.winBigPTCOBJ = under->add<Effect>().sized(320, 240).named(numbered("bigWin", slot));
    seat.winBigPTCOBJ->addGlow({620, 520}, rgb(0xffb020, 0.9f));
    effects::addRays(seat.winBigPTCOBJ, 600);
    seat.winBigPTCOBJ->addParticles(effects::ring());
    seat.winBigPTCOBJ->addParticles(effects::coins(2.2f));
    // Reads the effect's own size, 320 by 240, so the size has to be set before this line.
    seat.winBigPTCOBJ->addParticles(effects::twinkle(seat.winBigPTCOBJ->size, 30));
}

void addBalloon(SeatView& seat, const Ref<Node>& space, int slot) {
    const bool right = isOnTheRight(slot);
    // The pivot is the edge on the seat's side, so a balloon made wider grows towards the middle
    // of the table. The own slot takes the left form. No position is set here.
    seat.chatBackSprite = space->add<Sprite>(right ? "ingame_img_balloon_right" : "ingame_img_balloon_left")
                              .pivoted(right ? 1 : 0, 0.5f)
                              .atDepth(depth::kBalloons)
                              .named(numbered("balloon", slot))
                              .hidden();
    const TextStyle text = style::playerText(style::ink(slot == kOwnSlot ? 23 : 19, Align::Center, Font::Bold));
    seat.chatText = seat.chatBackSprite->add<Label>("", text).named(numbered("chatText", slot));
}

}  // namespace

// The side columns mirror each other about 6.4, the middle of the table: 0.87 and 11.93 are both
// 5.53 away. The height is taken from the slot's first card, so moving the cards moves the panel.
Vec2 panelPosition(int slot) {
    return {slot == kOwnSlot ? 4.8f : isOnTheRight(slot) ? 11.93f : 0.87f, firstCardPosition[slot].y};
}

Vec2 panelSize(int slot) {
    return slot == kOwnSlot ? kOwnPanelSize : kPanelSize;
}

// `slot` must lie between 0 and kSeatCount - 1, because it indexes the card positions directly.
SeatView buildSeat(const Ref<Node>& space, int slot) {
    SeatView seat;
    const auto marks = space->add().at(middleCardPosition[slot]).atDepth(depth::kMarks);
    addPanel(seat, space, slot);
    addBettingMarks(seat, marks, slot);
    addResultMarks(seat, marks, slot);
    addGlows(seat, space, slot);
    addBalloon(seat, space, slot);
    return seat;
}

// Changes the pictures without a show() for the bubble, which starts hidden and is hidden again by
// clearHand.
void SeatView::setChoiceMark(bool hasChosen) const {
    markBubbleBackSprite->setSprite(hasChosen ? "ingame_icon_bubble_orange" : "ingame_icon_bubble_blue");
    if (!hasChosen)
        return cardSelectMarkObj->playFrames({"ingame_icon_ani1", "ingame_icon_ani2", "ingame_icon_ani3"}, 4);
    // The frames stop first, or the next one would replace the tick.
    cardSelectMarkObj->stopFrames();
    cardSelectMarkObj->setSprite("ingame_icon_mark");
}

// Hiding a parent takes its children along, so the hand's name, the amounts won and the timer's
// number need no entry. A new mark that a hand puts up must join this list, or it stays on into
// the next hand.
void SeatView::clearHand() const {
    const std::initializer_list<Ref<Node>> marks{
        bossSpriteObj,      turnBorderObj, timer.disc,     freeChargeTextObj, waitingTextObj,  bettingSprite,
        jokboBack,          winnerBack,    allinSpriteObj, ddangSpriteObj,    allinBettingObj, markBubbleBackSprite,
        regameJoinSpriteObj};
    for (const auto& mark : marks) mark->hide();
    // Effects need stop() instead of hide(), because it halts their emitters too.
    for (const auto& effect : {brightPairGlow, pairGlow, winBigPTCOBJ, winNormalPTCObj}) effect->stop();
    cardSelectMarkObj->stopFrames();
}

// Sets the place on each call, so the one chosen in an earlier hand cannot linger. For a side seat
// the mark ends 22 below the middle card, or 14 above it with the bonus. The bonus plate itself is
// not shown here.
void SeatView::showAllinLost(bool withPairBonus) const {
    allinSpriteObj.at(withPairBonus ? kAllinLostAbovePairBonus : kAllinLostPoint)->show();
}

// The amount is emptied rather than hidden, so the next setText is enough to bring it back. The
// picture of the bet is left to clearHand.
void SeatView::clearStake() const {
    bettingMoneyText->setText("");
    sideBettingSpriteObj->hide();
}

// kOnePair itself already takes the second plate; lower grades keep the one that addResultMarks
// starts with.
std::string_view jokboPlate(int grade) {
    return grade >= JokboGrade::kOnePair ? "ingame_img_jokbobg2" : "ingame_img_jokbobg";
}

// Only composes the name, such as "ingame_txt_jokbo_5" for 5, and does not ask the catalogue for
// it.
std::string jokboText(int grade) {
    return "ingame_txt_jokbo_" + std::to_string(grade);
}

}  // namespace darov::table
