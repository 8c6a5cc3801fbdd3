/*
 * Asks the web host how many notices there are, then starts a separate sequence for each one,
 * which fetches its picture and shows it. The started flag and the pictures are held by
 * Darov::Instance(), not by this object. A failed page request counts as no notices.
 */
#include "lobby/daily_notices.h"

#include <fmt/core.h>

#include "core/state/darov.h"
#include "core/state/day_mark.h"
#include "core/state/deployment.h"
#include "lobby/daily_notice_view.h"
#include "platform/host/host.h"
#include "platform/host/text.h"
#include "platform/io/http.h"

namespace darov {
namespace {

constexpr double kTimeoutSeconds = 5;
constexpr std::array kDismissed{DayMark{"Event_1"}, DayMark{"Event_2"}};

}  // namespace

int noticeCount(std::string_view page) {
    // "num1" has four characters, so 6 skips two more: in num1":2 the digit 2 is read. The offset
    // counts decoded characters, not bytes.
    constexpr std::size_t kDigitOffset = 6;
    const std::u32string text = decodeUtf8(page);
    const std::size_t key = text.find(U"num1");
    if (key == std::u32string::npos || key + kDigitOffset >= text.size()) return 0;
    const char32_t digit = text[key + kDigitOffset];
    return digit == '1' || digit == '2' ? static_cast<int>(digit - '0') : 0;
}

void DailyNotices::start() {
    // The flag is set before the request goes out, so a failed request uses up the turn as well.
    if (!std::exchange(Darov::Instance().Event_Show, true)) run(GET_EventPopupCount());
}

Sequence DailyNotices::GET_EventPopupCount() {
    const std::string url = Deployment::Instance().webHost + "/zarvekdarov/Notice_Count_Config.jsp";
    const HttpResponse page = co_await httpPostJson(url, kTimeoutSeconds);
    const int count = page.ok ? noticeCount(page.body) : 0;
    for (int number = 1; number <= count; ++number) run(showNotice(number));
}

Sequence DailyNotices::showNotice(int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    // noticeCount returns 2 at most, so the index stays within the two marks.
    const DayMark dismissed = kDismissed[index];
    SharedImage& held = Darov::Instance().Event_Texture[index];
    if (dismissed.isToday() || held) co_return;

    const std::string url = fmt::format("{}/zarvekdarov/images/n{}.jpg", Deployment::Instance().webHost, number);
    held = co_await httpGetImage(url, kTimeoutSeconds);
    if (!held) co_return;

    const DailyNoticeView view = buildDailyNotice(shell_.popUps, number, held);
    // A notice is none of the lobby's numbered pop-ups: the back key means whatever is behind it.
    view.popUp->hearsBackKey = false;
    // The view and the mark are captured by value because this sequence, with its locals, has
    // ended by the time the button is tapped.
    view.close.onTap({fmt::format("Close_Event_PopUp_{}", number), [view, dismissed] {
                          if (view.notToday->isOn()) dismissed.setToday();
                          view.popUp->close();
                      }});
    view.popUp->moveIn();
}

}  // namespace darov
