/*
 * Lays out one notice pop-up around a loaded picture and returns the parts the caller must wire
 * up; it neither opens the pop-up nor handles a tap.
 */
#include "lobby/daily_notice_view.h"

#include <fmt/core.h>

namespace darov {

DailyNoticeView buildDailyNotice(const Ref<PopUpLayer>& popUps, int number, const SharedImage& picture) {
    constexpr Vec2 kRoom{760, 480};
    DailyNoticeView view;
    view.popUp = popUps->add<PopUp>(PopUpStyle{.closeButton = false, .panel = ""});
    view.popUp.named(fmt::format("Event_{}_GameObj", number)).atDepth(static_cast<float>(-number));
    const auto panel = view.popUp->body()->add<Sprite>("panel_dark").sized(kRoom.x + 48, 604);

    const Vec2 natural{picture->width, picture->height};
    // The smaller ratio fits the picture without distorting it: 1520 by 480 gives min(0.5, 1), so
    // it shows at 760 by 240.
    const auto area =
        panel->add<Sprite>().at(0, 38).sized(natural * std::min(kRoom.x / natural.x, kRoom.y / natural.y));
    area->setImage(picture);

    view.notToday = addCheckBox(panel, "오늘 하루 보지 않기", style::body(24)).at(-352, -248);
    view.notToday.named(fmt::format("Event_{}_Toggle", number));
    view.close = addButton(panel, "닫기", ButtonLook::Gold, {170, 58}).at(292, -248);
    return view;
}

}  // namespace darov
