#pragma once

#include "core/ui/pop_up.h"

namespace darov {

struct DailyNoticeView {
    Ref<PopUp> popUp;
    Ref<Toggle> notToday;
    Ref<Button> close;
};

/// It lies under the lobby's other pop-ups, and the back key closes it once they are closed. Notice 1 covers notice 2.
DailyNoticeView buildDailyNotice(const Ref<PopUpLayer>& popUps, int number, const SharedImage& picture);

}  // namespace darov
