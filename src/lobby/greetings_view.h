#pragma once

#include "core/ui/pop_up.h"

namespace darov {

struct GreetingsView {
    Ref<PopUp> comeBack;
    Ref<Button> comeBackOk;
    /// The footnote of these two holds the figure.
    Ref<MessagePopUp> freeCharge;
    Ref<MessagePopUp> existBalance;
};

GreetingsView buildGreetings(const Ref<PopUpLayer>& popUps);

}  // namespace darov
