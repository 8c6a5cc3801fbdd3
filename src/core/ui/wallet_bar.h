#pragma once

#include "platform/ui/button.h"

namespace darov {

/// A picture and a figure on a dark pill.
class Counter : public Button {
public:
    /// `plus` marks one that leads to the shop.
    Counter(std::string_view icon, float width, bool plus = false);

    Ref<Label> label;
};

/// The player's money, diamonds and star chips, and the way to the vault. Each is a shortcut: to its tab of the shop,
/// or to the vault in the own room. A scene with other rules binds the counters anew.
class WalletBar : public Node {
public:
    enum class Shortcut { Gold, Cash, StarChip, Balance };

    static constexpr float kWidth = 850;

    WalletBar();

    /// Shows the player's record. Not automatic: a prize is shown only when its animation has revealed it.
    void refresh() const;

    /// The scene's own steps before a shortcut is taken; returning false refuses it.
    std::function<bool(Shortcut)> beforeShortcut;

    Ref<Counter> gold;
    Ref<Counter> cash;
    Ref<Counter> starChip;
    Ref<Counter> balance;

private:
    bool allows(Shortcut shortcut) const { return !beforeShortcut || beforeShortcut(shortcut); }
    void goShop(Shortcut shortcut) const;
    void TouchBalance() const;
};

}  // namespace darov
