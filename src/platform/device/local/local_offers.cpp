/*
 * Shows a sheet with a single offer and answers with the points when it is completed or with 0
 * when it is closed, so the receiver hears of both.
 */
#include "platform/device/local/local_offers.h"

#include <fmt/core.h>

namespace darov {

void LocalOffers::show(Callback<int> earned) {
    // The detail text takes points as the sheet opens, while the reward is read at the tap.
    sheet_.show({
        .title = "무료 충전소",
        .icon = "icon_gift",
        .headline = "오늘의 체험 미션",
        .detail = fmt::format("{} 포인트", points),
        .note = "체험용 미션입니다. 참여하면 바로 완료됩니다.",
        .dismiss = {"CloseOffers", "닫기", [this, earned] { answer(earned, 0); }},
        .confirm = SheetChoice{"CompleteOffer", "참여하기", [this, earned] { answer(earned, points); }},
    });
}

}  // namespace darov
