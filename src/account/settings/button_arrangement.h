#pragma once

#include "account/settings/settings_view.h"
#include "core/state/betting_order.h"

namespace darov::settings {

/// The order of the table's betting buttons, changed by dragging.
class ButtonArrangement {
public:
    explicit ButtonArrangement(const GameScreenPage& view);

    void saveButton() const;

private:
    void ClickReposition();
    void show(const BettingOrder& order) const;

    GameScreenPage view_;
};

}  // namespace darov::settings
