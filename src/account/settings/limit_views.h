#pragma once

#include "account/amount_input.h"
#include "account/settings/limit_rules.h"
#include "core/ui/pop_up.h"

// The pop-ups in which the limits are set.
namespace darov::settings {

struct PurchaseLimitView {
    Ref<PopUp> popUp;
    Ref<AmountInput> input;
    Ref<Button> ok;
};

using ChoiceRow = std::vector<Ref<Toggle>>;

struct LossLimitView {
    Ref<PopUp> popUp;
    /// In the order of kLossAmounts and kLossHours.
    ChoiceRow amounts;
    ChoiceRow hours;
    Ref<Button> ok;
};

struct SelfExclusionView {
    Ref<PopUp> popUp;
    Ref<TextInput> input;
    Ref<Button> ok;
    Ref<MessagePopUp> wrongSentence;
    Ref<MessagePopUp> confirmation;
    /// Cannot be closed: it shows until the application ends.
    Ref<PopUp> farewell;
};

PurchaseLimitView buildPurchaseLimitView(const Ref<Node>& popUps);
LossLimitView buildLossLimitView(const Ref<Node>& popUps);
SelfExclusionView buildSelfExclusionView(const Ref<Node>& popUps);

}  // namespace darov::settings
