/*
 * Fetches the lobby's banner settings and the first banner's picture into the shared Darov state.
 * LoadingManager starts both sequences side by side, and neither depends on the other's result.
 */
#include "startup/banner_prefetch.h"

#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "platform/host/log.h"
#include "platform/host/text.h"
#include "platform/io/http.h"

namespace darov {
namespace {

constexpr double kTimeoutSeconds = 5;
/// From the start of a key such as "num1" to its one-letter value.
constexpr std::size_t kValueOffset = 6;

}  // namespace

Sequence getBannerCount() {
    const std::string url = Deployment::Instance().webHost + "/zarvekdarov/Banner_Count_Config.jsp";
    const HttpResponse page = co_await httpPostJson(url, kTimeoutSeconds);
    if (page.ok) co_return readBannerConfiguration(page.body);

    logWarning("WWW Error: {}", page.error);
    Darov::Instance().banner_count = 0;
}

Sequence loadImage_1() {
    if (Darov::Instance().banner[0]) co_return;
    const std::string url = Deployment::Instance().webHost + "/zarvekdarov/images/1.png";
    if (const SharedImage picture = co_await httpGetImage(url, kTimeoutSeconds)) Darov::Instance().banner[0] = picture;
}

void readBannerConfiguration(std::string_view page) {
    Darov& darov = Darov::Instance();
    const std::u32string text = decodeUtf8(page);
    darov.banner_count = 0;
    int count = 0;
    for (char32_t digit = '1'; bool& opensPage : darov.bannerTouch) {
        // digit moves on at every pass, even when the key is missing, so "num2" always belongs to
        // the second flag.
        const std::size_t key = text.find(std::u32string(U"num") + digit++);
        if (key == text.npos) continue;
        // A page that breaks off here leaves the count at 0, even if earlier flags were read.
        if (key + kValueOffset >= text.size()) return;

        const char32_t value = text[key + kValueOffset];
        // Any other letter leaves the flag as it was and is not counted.
        if (value != 't' && value != 'f') continue;
        opensPage = value == 't';
        ++count;
    }
    darov.banner_count = count;
}

}  // namespace darov
