#pragma once

#include "core/ui/pop_up.h"

namespace darov {

struct DailyNoticeView {
    Ref<PopUp> popUp;
    Ref<Toggle> notToday;
    Ref<Button> close;
};

/// It lies under the lobby's pop-ups and is not one of them, so the back key passes it by. Notice 1 covers notice 2.
DailyNoticeView buildDailyNotice(const Ref<Node>& stage, int number, const SharedImage& picture);

}  // namespace darov
