#pragma once

#include "table/table_feature.h"

namespace darov::table {

/// The pile of chips and the two amounts under it. Chips are made when first needed and used again hand after hand.
class Pot : public TableFeature {
public:
    explicit Pot(Table& owner);

    void showTotalMoney() const;
    void showCallMoney() const;

    void showMovingChip(int seat, std::int64_t betMoney, bool sound);
    /// Lays out the pile of a hand that is already running.
    void showTotalChip(std::int64_t totalMoney);
    /// Slides the pile to a point of the table, top chip first.
    void sweepTo(Vec2 point) { run(sweep(point)); }
    void removeChips();
    /// The amounts too.
    void clear();

private:
    /// Returns the chips that stand for an amount, as many as the pool has left.
    std::span<const Ref<Sprite>> takeChips(std::int64_t amount);
    std::string chipPicture(int number);
    Vec2 scatter();
    Sequence sweep(Vec2 point);

    Ref<Node> layer_;
    std::vector<Ref<Sprite>> chipArray_;
    int chipCount_ = 0;
};

}  // namespace darov::table
