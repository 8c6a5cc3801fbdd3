/*
 * Shows the pot as two amounts and a pile of chip sprites. The first chipCount_ entries of
 * chipArray_ are in use: takeChips hands out the ones after them, and removeChips hides them and
 * returns the count to zero for the next hand. A bet slides its chips in from the seat, while a
 * restored pot is laid down at once. A sweep moves and fades chips but leaves them counted, so
 * removeChips must still follow.
 */
#include "table/hand/pot.h"

#include <ranges>

#include <fmt/core.h>

#include "platform/host/host.h"
#include "table/table.h"

namespace darov::table {

Pot::Pot(Table& owner)
    : TableFeature(owner), layer_(table.view.space->add().inUnits(kUnit).atDepth(depth::kChips).named("chips")) {
    // takeChips returns a span into this vector, which a reallocation would leave dangling.
    chipArray_.reserve(kChipPoolSize);
}

void Pot::showTotalMoney() const {
    table.view.totalMoneyText->setText(moneyText(room.totalMoney));
}

void Pot::showCallMoney() const {
    table.view.callMoneyText->setText(moneyText(room.callMoney));
}

std::string Pot::chipPicture(int number) {
    if (room.isStarChipGame) return fmt::format("img_starchip_{}", number);
    const bool banknote = number >= 4 && number <= 6;
    // Numbers 4 to 6 have four pictures and the others two: number 5 gives img_chip_5_1 to
    // img_chip_5_4.
    return fmt::format("img_chip_{}_{}", number, ran.between(1, banknote ? 4 : 2));
}

std::span<const Ref<Sprite>> Pot::takeChips(std::int64_t amount) {
    const int first = chipCount_;
    const std::vector<ChipStack> stacks = splitIntoChips(amount, kChipPoolSize - chipCount_);
    // Chips are drawn in the pool's order, and the largest of a bet belong on top.
    for (const ChipStack& stack : stacks | std::views::reverse) {
        for (int i = 0; i < stack.count; ++i) {
            // A sprite is made only when those from earlier hands are used up.
            if (chipCount_ == std::ssize(chipArray_)) chipArray_.push_back(layer_->add<Sprite>());
            const Ref<Sprite>& chip = chipArray_[chipCount_++];
            chip->setSprite(chipPicture(stack.number));
            chip->show();
        }
    }
    return std::span(chipArray_).subspan(first, chipCount_ - first);
}

Vec2 Pot::scatter() {
    const auto below = [this](int limit) { return limit > 0 ? ran.between(0, limit - 1) : 0; };
    // The inner draw sets the limit of the outer one, so small values are the most frequent. The
    // result runs from 0 to 598.
    const auto across = static_cast<float>(below(below(600)));
    const auto down = [&](int rows) { return kPileRowStep * static_cast<float>(below(rows) - 15); };
    // Of ten draws, 8 and 9 give x from -0.6 to about 0.6, 0 to 2 give 0.54 to about 1.62, and 3
    // to 7 give -1.2 to about 1.19.
    const int side = below(10);
    if (side >= 8) return {0.002f * (across - 300), down(30)};
    if (side <= 2) return {0.0018f * (across + 300), down(31)};
    return {0.004f * (across - 300), down(29)};
}

void Pot::showMovingChip(int seat, std::int64_t betMoney, bool sound) {
    for (const Ref<Sprite>& chip : takeChips(betMoney)) {
        chip.at(chipPosition[slotOf(seat)]).faded(0);
        runAction(CCFadeIn::action(chip, 0.15f));
        runAction(CCEaseOut::action(CCMoveToLocal::action(chip, kPilePosition + scatter(), 0.6f), 5));
    }
    if (sound && betMoney > 0) table.sound.playMoney(betMoney);
}

void Pot::showTotalChip(std::int64_t totalMoney) {
    for (const Ref<Sprite>& chip : takeChips(totalMoney)) {
        const Vec2 steps{ran.between(-300, 299), ran.between(-15, 13)};
        chip.at(kPilePosition + steps * Vec2{0.004f, kPileRowStep}).faded(1);
    }
}

Sequence Pot::sweep(Vec2 point) {
    // Starts are spaced by the clock and not by frames: after a frame of 0.05 seconds about five
    // chips set off together.
    double due = host().time();
    for (int index = chipCount_ - 1; index >= 0; --index, due += 0.01) {
        while (host().time() < due) co_await nextFrame();
        runAction(CCEaseIn::action(CCMoveToLocal::action(chipArray_[index], point, 0.75f), 3));
        runAction(CCEaseIn::action(CCFadeOut::action(chipArray_[index], 0.75f), 3));
    }
}

void Pot::removeChips() {
    // A sweep still running would go on animating chips that are being put away.
    halt();
    while (chipCount_ > 0) chipArray_[--chipCount_]->hide();
}

void Pot::clear() {
    removeChips();
    table.view.totalMoneyText->setText(moneyText(0));
    table.view.callMoneyText->setText(moneyText(0));
}

}  // namespace darov::table
