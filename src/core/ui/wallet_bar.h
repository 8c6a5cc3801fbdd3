#pragma once

#include "platform/ui/button.h"

namespace darov {

/// A picture and a figure on a dark pill.
class Counter : public Button {
public:
    /// `plus` marks one that leads to the shop.
    Counter(std::string_view icon, float width, bool plus = false);

    /// Room around the figure: the picture on the left, the plus on the right.
    float chrome() const;
    void resize(Vec2 newSize) override;

    Ref<Label> label;

private:
    Ref<Sprite> icon_;
    Ref<Sprite> plus_;
};

/// The player's money, diamonds and star chips, and the way to the vault. Each is a shortcut: to its tab of the shop,
/// or to the vault in the own room. A scene with other rules binds the counters anew.
///
/// It spans the header's width: a wider window gives its counters more room. Their pills are shared out so that the
/// largest amounts fit in one size of figure, and the figures always share one size.
class WalletBar : public Node {
public:
    enum class Shortcut { Gold, Cash, StarChip, Balance };

    /// In a window of the design's shape.
    static constexpr float kWidth = 850;
    static constexpr float kLargestFigure = 22;

    WalletBar();

    /// Shows the player's record. Not automatic: a prize is shown only when its animation has revealed it.
    void refresh() const;

    void resize(Vec2 newSize) override;

    /// The scene's own steps before a shortcut is taken; returning false refuses it.
    std::function<bool(Shortcut)> beforeShortcut;

    Ref<Counter> gold;
    Ref<Counter> cash;
    Ref<Counter> starChip;
    Ref<Counter> balance;

protected:
    void advance(float seconds) override;

private:
    std::array<Ref<Counter>, 4> counters() const { return {gold, cash, starChip, balance}; }
    bool allows(Shortcut shortcut) const { return !beforeShortcut || beforeShortcut(shortcut); }
    void goShop(Shortcut shortcut) const;
    void TouchBalance() const;
};

}  // namespace darov
